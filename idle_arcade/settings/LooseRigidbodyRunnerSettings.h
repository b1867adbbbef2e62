#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/Settings.h"

#include <string>

namespace OrvikSDK::Modules::IdleArcade {

// The joystick runner: the game states (comma-separated ids) that switch it on and off, and the
// speed of the default speed controller.
class LooseRigidbodyRunnerSettings : public OrvikCore::Game::Settings<LooseRigidbodyRunnerSettings> {
public:
    std::string activateOnState = "Play";
    std::string deactivateOnState = "End";
    float speed = 10;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
