/*
 * Registers the gradual-paying settings type and passes its tunables to the field visitor by name.
 */
#include "idle_arcade/settings/GraduallyPayingSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(GraduallyPayingSettings);

void GraduallyPayingSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("timeout", timeout);
    v.Field("minRate", minRate);
    v.Field("maxDuration", maxDuration);
}

}  // namespace OrvikSDK::Modules::IdleArcade
