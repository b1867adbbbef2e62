/*
 * Turns two stored driver inputs into wheel torque and steering angle. The setters only clamp and
 * store; nothing reaches the wheels until the next PhysicsStep.
 */
#include "game_framework/vehicles/SimpleWheeledVehicleController.h"

#include <algorithm>

#include "engine/physics/WheelCollider.h"

namespace OrvikCore::Game {

void SimpleWheeledVehicleController::SetAccelerator(float value) { _accelerator = std::clamp(value, -1.0f, 1.0f); }

void SimpleWheeledVehicleController::SetSteering(float value) { _steering = std::clamp(value, -1.0f, 1.0f); }

void SimpleWheeledVehicleController::PhysicsStep() {
    for (const AxleInfo& axle : axleInfos) {
        Eng::WheelCollider* wheels[] = {axle.leftWheel.Get(), axle.rightWheel.Get()};
        for (Eng::WheelCollider* wheel : wheels) {
            if (!wheel) continue;
            if (axle.steering) wheel->steerAngle = maxSteeringAngle * _steering;
            // Written at zero input too, so releasing the accelerator clears the last torque; a
            // maximum of 400 at input -0.5 gives -200.
            if (axle.motor) wheel->motorTorque = maxMotorTorque * _accelerator;
        }
    }
}

}  // namespace OrvikCore::Game
