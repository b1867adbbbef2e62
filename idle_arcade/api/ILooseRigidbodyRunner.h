#pragma once

namespace Eng {
class Rigidbody;
}

namespace OrvikSDK::Modules::IdleArcade {

// The body the joystick runner moves.
class ILooseRigidbodyRunner {
public:
    virtual ~ILooseRigidbodyRunner() = default;
    // While set, the runner leaves the body alone.
    virtual bool killed() const = 0;
    virtual Eng::Rigidbody* rigidbody() = 0;
    virtual void StartMoving() = 0;
    // With the joystick's deflection, 0 to 1.
    virtual void Moving(float normalizedSpeed) = 0;
    virtual void StopMoving() = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
