#pragma once

#include "engine/di/Interfaces.h"
#include "engine/di/Kernel.h"
#include "engine/math/Vector3.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"

namespace OrvikSDK::Modules::IdleArcade {

class ILooseRigidbodyRunner;
class ILooseRunnerSpeedController;

// Moves the player's body along the joystick's world direction every physics step while the game
// state has it on. Released, the joystick freezes the body's horizontal position at once.
class LooseRigidbodyRunnerController : public OrvikCore::Game::ControllerSwitchableByState,
                                       public Eng::Di::IFixedTickable {
public:
    using Interfaces = Eng::Di::Interfaces<ControllerSwitchableByState::Interfaces>;

    // A direction shorter than this counts as none.
    static constexpr float kNoDirectionSqr = 1e-10f;
    // Per second: how fast an idle body comes to rest, how fast a moving one turns.
    static constexpr float kDamping = 5;
    static constexpr float kTurning = 10;

    ILooseRigidbodyRunner* runner = nullptr;
    ILooseRunnerSpeedController* speedController = nullptr;

    void Construct() override;
    void FixedTick() override;
    // The joystick's world direction, followed from the next physics step.
    void UpdateJoystickDirection(Eng::Vector3 direction) { _direction = direction; }
    void JoystickStartUsing();
    void JoystickStopUsing();

    const Eng::Vector3& direction() const { return _direction; }

protected:
    void Inject(Eng::Di::Injector& in) override;
    void DeactivateInternal() override;

private:
    Eng::Vector3 _direction;
};

}  // namespace OrvikSDK::Modules::IdleArcade
