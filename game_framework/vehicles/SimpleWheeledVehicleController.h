#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace Eng {
class WheelCollider;
}

namespace OrvikCore::Game {

// One axle of a vehicle: its two wheels, and whether the motor drives them and the steering
// turns them.
struct AxleInfo {
    Eng::Ref<Eng::WheelCollider> leftWheel;
    Eng::Ref<Eng::WheelCollider> rightWheel;
    bool motor = false;
    bool steering = false;
};

// Drives wheel colliders from an accelerator and a steering value, each in [-1, 1]. Its owner
// calls PhysicsStep every physics step.
class SimpleWheeledVehicleController {
public:
    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 0.0f;
    float maxSteeringAngle = 0.0f;

    float accelerator() const { return _accelerator; }
    void SetAccelerator(float value);
    float steering() const { return _steering; }
    void SetSteering(float value);

    // Steering axles turn both wheels by maxSteeringAngle x steering; motor axles drive both
    // with maxMotorTorque x accelerator.
    void PhysicsStep();

private:
    float _accelerator = 0.0f;
    float _steering = 0.0f;
};

}  // namespace OrvikCore::Game
