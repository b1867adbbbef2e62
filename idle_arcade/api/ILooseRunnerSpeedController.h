#pragma once

namespace OrvikSDK::Modules::IdleArcade {

// How fast the joystick runner moves its body, read at every physics step.
class ILooseRunnerSpeedController {
public:
    virtual ~ILooseRunnerSpeedController() = default;
    // World units per second.
    virtual float speed() const = 0;
    virtual void OnStartMove() = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
