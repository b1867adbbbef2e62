/*
 * Feeds accelerator and steering inputs to a vehicle with a steering front axle and a driven rear
 * axle, then reads the four wheel colliders back after a physics step. Inputs are clamped to -1..1
 * and scaled by the vehicle's maximum torque and angle. The cases share one vehicle, so a step
 * must overwrite what the previous one left.
 */
#include "game_framework/vehicles/SimpleWheeledVehicleController.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneObject.h"

using OrvikCore::Game::AxleInfo;
using OrvikCore::Game::SimpleWheeledVehicleController;

namespace {

TEST(SimpleWheeledVehicleController, SteeringAxlesTurnAndMotorAxlesDriveWithTheClampedInputs) {
    Eng::Engine engine;
    auto wheel = [](const char* name) { return Eng::SceneObject::Create(name)->AddComponent<Eng::WheelCollider>(); };
    Eng::WheelCollider* frontLeft = wheel("FL");
    Eng::WheelCollider* frontRight = wheel("FR");
    Eng::WheelCollider* rearLeft = wheel("RL");
    Eng::WheelCollider* rearRight = wheel("RR");
    SimpleWheeledVehicleController vehicle;
    vehicle.axleInfos = {AxleInfo{frontLeft, frontRight, false, true}, AxleInfo{rearLeft, rearRight, true, false}};
    vehicle.maxMotorTorque = 400;
    vehicle.maxSteeringAngle = 30;

    struct Case {
        float accelerator, steering;
        float torque, angle;
    };
    // Half throttle gives 0.5 × 400 = 200 and the steering gives -0.5 × 30 = -15; the inputs 3 and
    // 2 clamp to 1, giving 400 and 30.
    for (const Case& c : {Case{0.5f, -0.5f, 200, -15}, Case{3, 2, 400, 30}, Case{-7, -1.5f, -400, -30}}) {
        vehicle.SetAccelerator(c.accelerator);
        vehicle.SetSteering(c.steering);
        vehicle.PhysicsStep();
        for (Eng::WheelCollider* front : {frontLeft, frontRight}) {
            EXPECT_FLOAT_EQ(front->steerAngle, c.angle);
            EXPECT_FLOAT_EQ(front->motorTorque, 0);
        }
        for (Eng::WheelCollider* rear : {rearLeft, rearRight}) {
            EXPECT_FLOAT_EQ(rear->motorTorque, c.torque);
            EXPECT_FLOAT_EQ(rear->steerAngle, 0);
        }
        EXPECT_LE(std::abs(vehicle.accelerator()), 1.0f);
    }
}

}  // namespace
