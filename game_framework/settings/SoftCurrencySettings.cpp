/*
 * Hands the money settings to a field visitor; the scatter group is a single field of the outer
 * list and names its own members.
 */
#include "game_framework/settings/SoftCurrencySettings.h"

namespace OrvikCore::Game {

void SoftCurrencySettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enableSoftCurrency", enableSoftCurrency);
    // The config is built without a common value, so the amount is 0 until the asset or a run-time
    // override sets it.
    v.Field("startAmount", startAmount);
    v.Field("splitEarnedAndCollected", splitEarnedAndCollected);
    v.Field("blueprint3D", blueprint3D);
    v.Field("variantsMaxCapacity", variantsMaxCapacity);
    v.Field("enableMagnet", enableMagnet);
    v.Field("scatter", scatter);
}

void SoftCurrencySettings::Scatter::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("maxCount", maxCount);
    v.Field("radius", radius);
    v.Field("force", force);
    v.Field("forceAbsY", forceAbsY);
    v.Field("torque", torque);
    v.Field("vfx", vfx);
}

}  // namespace OrvikCore::Game
