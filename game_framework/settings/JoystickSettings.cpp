/*
 * Passes each joystick setting to a field visitor under its member name and registers the type
 * with the engine.
 */
#include "game_framework/settings/JoystickSettings.h"

namespace OrvikCore::Game {

// The Settings base takes the class name from TypeRegistry to build the asset path, here
// "Settings/JoystickSettings", so renaming the class moves the path.
ENG_REGISTER_TYPE(JoystickSettings);

void JoystickSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("useLastDirection", useLastDirection);
    v.Field("defaultDirection", defaultDirection);
    v.Field("clampAngles", clampAngles);
    v.Field("origin", origin);
    v.Field("angleMinMax", angleMinMax);
    v.Field("activateAtStart", activateAtStart);
    v.Field("activateOnState", activateOnState);
    v.Field("deactivateOnState", deactivateOnState);
    v.Field("radius", radius);
    v.Field("offsetToEnable", offsetToEnable);
    v.Field("followWhenOutside", followWhenOutside);
    v.Field("rotateScreenToWorld", rotateScreenToWorld);
    v.Field("stiffness", stiffness);
}

}  // namespace OrvikCore::Game
