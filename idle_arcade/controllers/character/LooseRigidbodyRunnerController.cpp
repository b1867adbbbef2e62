/*
 * Turns the joystick's last reported direction into rotation and horizontal velocity of the body
 * on each physics step, while the controller is active and the runner is not killed. Construct
 * hands the settings' state lists to the base class, which switches the controller on and off.
 * FixedTick reads the stored direction, and the joystick start and stop calls change the body's
 * constraints around it. Both releasing the joystick and deactivation zero the direction, so a
 * later step does not go on with an old one.
 */
#include "idle_arcade/controllers/character/LooseRigidbodyRunnerController.h"

#include "engine/di/Container.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "idle_arcade/api/ILooseRigidbodyRunner.h"
#include "idle_arcade/api/ILooseRunnerSpeedController.h"
#include "idle_arcade/settings/LooseRigidbodyRunnerSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

using Eng::RigidbodyConstraints;
using Eng::Vector3;

namespace {

// "Play,End" -> {"Play", "End"}; empty names are left out.
std::vector<std::string> StateIds(std::string_view list) {
    std::vector<std::string> ids;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (const std::string_view id = list.substr(0, comma); !id.empty()) ids.emplace_back(id);
        // Needed before the prefix is cut: npos + 1 wraps to 0, so the last name would be read
        // forever. For "Play,,End" the passes give "Play", an empty name that is skipped, then
        // "End" and this break.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace

void LooseRigidbodyRunnerController::Inject(Eng::Di::Injector& in) {
    ControllerSwitchableByState::Inject(in);
    in(runner)(speedController);
}

void LooseRigidbodyRunnerController::Construct() {
    ControllerSwitchableByState::Construct();
    const LooseRigidbodyRunnerSettings& settings = LooseRigidbodyRunnerSettings::def();
    AddActivationStates(StateIds(settings.activateOnState));
    AddDeactivationStates(StateIds(settings.deactivateOnState));
}

void LooseRigidbodyRunnerController::DeactivateInternal() { _direction = Vector3(); }

// Runs every physics step: it allocates nothing.
void LooseRigidbodyRunnerController::FixedTick() {
    if (!isActive() || runner->killed()) return;
    Eng::Rigidbody* body = runner->rigidbody();
    if (!body) return;
    const float dt = Eng::Time::fixedDeltaTime();
    if (_direction.sqrMagnitude() < kNoDirectionSqr) {
        // With a step of 0.02 s the factor is 0.1, so a tenth of the velocity goes each step, the
        // vertical part included. The clamp stops steps longer than 0.2 s from overshooting into
        // reverse.
        body->velocity = Vector3::Lerp(body->velocity, Vector3(), Eng::Mathf::Clamp01(dt * kDamping));
        return;
    }
    const float speed = speedController->speed();
    Eng::Transform* t = body->transform();
    t->SetRotation(Eng::Quaternion::Slerp(t->rotation(), Eng::Quaternion::LookRotation(_direction), dt * kTurning));
    // The body's own vertical velocity is kept so that falling goes on. The direction is not
    // normalized: its length scales the speed, so (0.3, 0, 0.4) at speed 4 moves at 2.
    body->velocity = Vector3(speed * _direction.x, body->velocity.y, speed * _direction.z);
    runner->Moving(_direction.magnitude());
}

void LooseRigidbodyRunnerController::JoystickStartUsing() {
    if (Eng::Rigidbody* body = runner->rigidbody()) body->constraints = RigidbodyConstraints::FreezeRotation;
    runner->StartMoving();
}

void LooseRigidbodyRunnerController::JoystickStopUsing() {
    // Y stays free, so a released body can still fall; X and Z stay frozen until
    // JoystickStartUsing sets the constraints again.
    if (Eng::Rigidbody* body = runner->rigidbody())
        body->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                            RigidbodyConstraints::FreezePositionZ;
    runner->StopMoving();
    _direction = Vector3();
}

}  // namespace OrvikSDK::Modules::IdleArcade
