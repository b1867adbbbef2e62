/*
 * Holds the joystick's tuning as one shared asset, read through def() of the Settings base. The
 * initializers are the code defaults that a reader gets when the asset is missing.
 */
#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game_framework/settings/Settings.h"

#include <string>

namespace OrvikCore::Game {

class JoystickSettings : public Settings<JoystickSettings> {
public:
    enum class Stiffness { None = 0, Semi = 1, Full = 2 };

    bool useLastDirection = true;
    Eng::Vector2 defaultDirection{0, -1};
    bool clampAngles = false;
    Eng::Vector2 origin{0, 1};
    // x is the lower and y the upper bound in degrees; the default pair spans a full circle.
    Eng::Vector2 angleMinMax{-180, 180};
    bool activateAtStart = true;
    std::string activateOnState;
    std::string deactivateOnState;
    float radius = 40;
    float offsetToEnable = 5;
    bool followWhenOutside = true;
    // A quarter turn about X, which carries the Y axis onto the Z axis.
    Eng::Vector3 rotateScreenToWorld{90, 0, 0};
    Stiffness stiffness = Stiffness::None;

    void Fields(Eng::FieldVisitor& v);
};

ENG_ENUM_NAMES(JoystickSettings::Stiffness, None, Semi, Full)

}  // namespace OrvikCore::Game
