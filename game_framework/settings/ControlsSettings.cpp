/*
 * Names the control settings for the visitor: how play starts and the two control switches.
 */
#include "game_framework/settings/ControlsSettings.h"

namespace OrvikCore::Game {

void ControlsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("interactToPlay", interactToPlay);
    v.Field("enableJoystick", enableJoystick);
    v.Field("enableSlideControl", enableSlideControl);
}

}  // namespace OrvikCore::Game
