#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/text/EnumNames.h"

namespace OrvikCore::Game {

// GameCoreSettings.controls: how play starts and which controls the scene installer binds.
struct ControlsSettings {
    enum class InteractToPlay { Down = 0, Drag = 1, Up = 2 };
    InteractToPlay interactToPlay = InteractToPlay::Down;
    bool enableJoystick = false;
    bool enableSlideControl = false;
    void Fields(Eng::FieldVisitor& v);
};

ENG_ENUM_NAMES(ControlsSettings::InteractToPlay, Down, Drag, Up)

}  // namespace OrvikCore::Game
