/*
 * Registers the joystick runner's settings type and passes its state lists and default speed to
 * the visitor by name.
 */
#include "idle_arcade/settings/LooseRigidbodyRunnerSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(LooseRigidbodyRunnerSettings);

void LooseRigidbodyRunnerSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("activateOnState", activateOnState);
    v.Field("deactivateOnState", deactivateOnState);
    v.Field("speed", speed);
}

}  // namespace OrvikSDK::Modules::IdleArcade
