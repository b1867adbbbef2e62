/*
 * Registers the interaction settings type and passes its two timings and the drop switch to the
 * visitor by name.
 */
#include "idle_arcade/settings/InteractSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(InteractSettings);

void InteractSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("interactTimeout", interactTimeout);
    v.Field("repeatTimeout", repeatTimeout);
    v.Field("enableDropAll", enableDropAll);
}

}  // namespace OrvikSDK::Modules::IdleArcade
