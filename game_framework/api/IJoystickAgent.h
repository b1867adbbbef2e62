#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace OrvikCore::Game {

// Whatever follows the virtual joystick: on-screen graphics, the runner that moves the player.
// The joystick presenter takes every binding of IJoystickAgent in its context, so an implementer
// lists IJoystickAgent among its bound interfaces next to the kind it is:
//     using Interfaces = Eng::Di::Interfaces<IJoystickAgent, IJoystickWorldAgent>;
class IJoystickAgent {
public:
    virtual ~IJoystickAgent() = default;
    virtual void JoystickStartUsing() = 0;
    virtual void JoystickStopUsing() = 0;
};

// Follows the floating joystick on screen: its base where the finger went down, its deflection.
class IJoystickScreenAgent : public virtual IJoystickAgent {
public:
    virtual void UpdateJoystickPosition(Eng::Vector2 position) = 0;
    virtual void UpdateJoystickDirection(Eng::Vector2 direction) = 0;
};

// Follows the joystick's direction in the world.
class IJoystickWorldAgent : public virtual IJoystickAgent {
public:
    virtual void UpdateJoystickDirection(Eng::Vector3 direction) = 0;
};

// A joystick fixed on screen: it takes only the presses that go down inside its area.
class IFixedJoystickScreenAgent : public virtual IJoystickAgent {
public:
    virtual std::string id() const = 0;
    virtual bool IsPointerInside(Eng::Vector2 position) const = 0;
    virtual void UpdateJoystickDirection(Eng::Vector2 direction) = 0;
};

// Follows the world direction of the fixed screen joystick with the same id, and only that one.
class IFixedJoystickWorldAgent : public virtual IJoystickAgent {
public:
    virtual std::string id() const = 0;
    virtual void UpdateJoystickDirection(Eng::Vector3 direction) = 0;
};

}  // namespace OrvikCore::Game
