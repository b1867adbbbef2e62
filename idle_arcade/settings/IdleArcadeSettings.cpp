/*
 * Registers the module's general settings and passes them to the field visitor. The strings are
 * the names the values go by in the data, so changing one parts the member from values kept under
 * the old name.
 */
#include "idle_arcade/settings/IdleArcadeSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(IdleArcadeSettings);

void IdleArcadeSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("softCurrencyIconCodeText", softCurrencyIconCodeText);
    v.Field("processingIcon", processingIcon);
    v.Field("popUpAppearDuration", popUpAppearDuration);
    v.Field("popUpAppearEase", popUpAppearEase);
    v.Field("popUpDisappearDuration", popUpDisappearDuration);
    v.Field("popUpDisappearEase", popUpDisappearEase);
    v.Field("popUpMinRepeatInterval", popUpMinRepeatInterval);
    // Both speeds start at 0, unlike the pop-up timings, so usable values have to come from the
    // data.
    v.Field("runningSpeed", runningSpeed);
    v.Field("walkingSpeed", walkingSpeed);
    v.Field("discPointer", discPointer);
    v.Field("aboveArrow", aboveArrow);
    // Null until the visitor fills it.
    v.Field("defaultPaymentConfig", defaultPaymentConfig);
}

}  // namespace OrvikSDK::Modules::IdleArcade
