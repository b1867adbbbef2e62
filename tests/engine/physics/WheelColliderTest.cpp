/*
 * Drops and drives a car on four wheel colliders to check its suspension, motor, brakes and
 * steering, then checks that a wheel's fields survive loading and cloning. SetUp lays the floor,
 * MakeCar adds a car and its wheels, Drive sets the controls and Seconds runs the engine. The
 * controls stay as set until the next Drive. MakeCar appends to the wheel list, so a test that
 * builds another car has to clear the list first.
 */
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/data/DataTestSupport.h"

namespace Eng {
namespace {

// A box car on four wheels above a wide floor whose top is at y = 0. The wheels' rays start
// inside the car's own box, which they must not take for ground.
class WheelColliderTest : public ::testing::Test {
protected:
    Engine engine;
    Rigidbody* car = nullptr;
    std::vector<WheelCollider*> wheels;  // front left, front right, rear left, rear right

    void SetUp() override {
        SceneObject* floor = SceneObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
    }
    // The height is that of the body's centre and also of the wheel mounts, which sit at local y =
    // 0. A wheel reaches at most 0.3 + 0.4 = 0.7 below its mount. At target 0.5 the car rests at
    // 0.4 + 0.15 = 0.55, the height the driving tests start from.
    void MakeCar(float mass, float height, float targetPosition = 0.5f) {
        SceneObject* body = SceneObject::Create("Car");
        body->transform()->SetPosition({0, height, 0});
        car = body->AddComponent<Rigidbody>();
        car->mass = mass;
        // Half of this is 0.8 by 1.3, so the mounts at 0.7 and 1.2 lie within the box.
        body->AddComponent<BoxCollider>()->size = {1.6f, 0.4f, 2.6f};
        for (const Vector3 at : {Vector3{-0.7f, 0, 1.2f}, Vector3{0.7f, 0, 1.2f}, Vector3{-0.7f, 0, -1.2f},
                                 Vector3{0.7f, 0, -1.2f}}) {
            SceneObject* w = SceneObject::Create("Wheel", body->transform());
            w->transform()->SetLocalPosition(at);
            WheelCollider* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = 0.4f;
            wheel->suspensionDistance = 0.3f;
            wheel->suspensionSpring.targetPosition = targetPosition;
            wheels.push_back(wheel);
        }
    }
    void Seconds(float s) {
        // Rounds because the division in floats may land just below a whole number, and a plain
        // cast would then lose a step; 1.5 s gives 75 steps.
        for (int i = 0; i < static_cast<int>(std::lround(s / 0.02f)); ++i) engine.Step(0.02);
    }
    void Drive(float motor, float brake = 0, float frontSteer = 0) {
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->motorTorque = motor;
            wheels[i]->brakeTorque = brake;
            // The first two wheels in the list are the front ones, so this depends on the order in
            // which MakeCar adds them.
            wheels[i]->steerAngle = i < 2 ? frontSteer : 0.0f;
        }
    }
};

TEST_F(WheelColliderTest, ACarDroppedOnTheFloorSettlesWithItsSuspensionAtTheTargetPosition) {
    struct Case {
        float mass;
        float target;
    };
    // A light car on the stock (stiff) spring must settle as well as a heavy one.
    for (const Case c : {Case{1000, 0.5f}, Case{10, 0.5f}, Case{1500, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << ", target " << c.target);
        // The list still holds the wheels of the previous car, which would otherwise be checked in
        // place of the new ones.
        wheels.clear();
        // From 1.2 the wheels' reach of 0.7 ends 0.5 above the floor, so one step of falling
        // cannot bring them to the ground.
        MakeCar(c.mass, 1.2f, c.target);
        engine.Step(0.02);
        EXPECT_FALSE(wheels[0]->isGrounded());  // still falling
        WheelHit hit;
        EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
        // With no ground under it the suspension hangs at its full length.
        EXPECT_FLOAT_EQ(wheels[0]->suspensionLength(), 0.3f);

        Seconds(4);
        // The target is the share of the travel that is pressed in at rest: 0.5 leaves 0.15 of
        // 0.3, and 0.2 leaves 0.24.
        const float restLength = 0.3f * (1.0f - c.target);
        for (WheelCollider* w : wheels) {
            ASSERT_TRUE(w->GetGroundHit(hit));
            EXPECT_NEAR(w->suspensionLength(), restLength, 2e-3f);
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
            EXPECT_EQ(hit.collider->name(), "Floor");
            // Each wheel carries a quarter of the weight, for 1000 kg about 2452 N, give or take
            // 10 N.
            EXPECT_NEAR(hit.force, c.mass * 9.81f / 4, c.mass * 0.01f);
            EXPECT_FLOAT_EQ(w->sprungMass(), c.mass / 4);
        }
        EXPECT_NEAR(car->position().y, 0.4f + restLength, 2e-3f);
        EXPECT_NEAR(car->velocity.magnitude(), 0.0f, 1e-2f);
        EXPECT_NEAR(Quaternion::Angle(car->rotation(), Quaternion::identity), 0.0f, 0.1f);
        // All cases share one engine and drop their car at the same spot, so this one has to be
        // out of the way first.
        car->sceneObject()->SetActive(false);
    }
}

TEST_F(WheelColliderTest, MotorTorqueDrivesTheCarForwardAndBrakesStopItWithoutReversing) {
    MakeCar(1000, 0.55f);
    // Lets the suspension come to rest, so that the drive starts from a standstill.
    Seconds(1);
    // 4 x 200 N m on 0.4 m wheels: 2000 N on 1000 kg, 2 m/s² for 2 s.
    Drive(200);
    Seconds(2);
    EXPECT_NEAR(car->velocity.z, 4.0f, 0.2f);
    // Starting from rest, half of 2 m/s² times 2 s squared is 4 m.
    EXPECT_NEAR(car->position().z, 4.0f, 0.3f);
    EXPECT_NEAR(car->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(car->position().y, 0.55f, 0.02f);
    // Rolling without slip, 4 m/s over a circumference of about 2.51 m is some 95 turns a minute.
    EXPECT_NEAR(wheels[0]->rpm(), car->velocity.z / (2 * Mathf::PI * 0.4f) * 60, 1.0f);

    Drive(0, 3000);
    Seconds(1.5f);
    EXPECT_NEAR(car->velocity.magnitude(), 0.0f, 1e-2f);
    const float stoppedAt = car->position().z;
    // The brakes are still on. A brake force that overshot would push the car backwards, and a
    // weak hold would let it creep; both would change z.
    Seconds(1);
    EXPECT_NEAR(car->position().z, stoppedAt, 1e-3f);
}

TEST_F(WheelColliderTest, SteeredFrontWheelsTurnTheCarTheWayTheyPoint) {
    MakeCar(1000, 0.55f);
    Seconds(1);
    // All four wheels pull, but just the front pair is steered, by 20 degrees.
    Drive(200, 0, 20);
    Seconds(3);
    // A positive steer angle turns right: heading and path swing towards +x.
    const Vector3 heading = car->transform()->forward();
    EXPECT_GT(heading.x, 0.2f);
    EXPECT_GT(car->position().x, 0.3f);
    EXPECT_GT(car->position().z, 1.0f);
    EXPECT_NEAR(heading.y, 0.0f, 0.05f);  // it stays on its wheels
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    // The ground hit must report the direction of the steered wheel, which is the car's heading
    // turned by 20 degrees about its own up axis. A dot product of 1 means the two agree.
    const Vector3 wheelHeading = Quaternion::AngleAxis(20, car->transform()->up()) * heading;
    EXPECT_NEAR(Vector3::Dot(hit.forwardDir, wheelHeading), 1.0f, 1e-3f);
}

// Kept apart from the driving fixture because it needs documents and not a floor or a car.
class WheelColliderDocumentTest : public DataTest::EngineAssetsFixture {};

TEST_F(WheelColliderDocumentTest, AWheelKeepsItsSuspensionAndGripWhenLoadedAndCloned) {
    // The spring is an object nested inside the wheel's fields, so this also covers reading and
    // copying a value with fields of its own.
    Write("templates/Cart", R"({"objects": [{"name": "Cart", "components": [{"type": "Rigidbody"}], "children": [
        {"name": "Wheel", "components": [{"type": "WheelCollider", "fields": {
            "center": [0, 0.1, 0], "radius": 0.35, "suspensionDistance": 0.2, "forwardFriction": 0.8,
            "sidewaysFriction": 1.2,
            "suspensionSpring": {"spring": 20000, "damper": 3000, "targetPosition": 0.25}}}]}]}]})");
    DataTest::ExpectLoadedAndCloned("templates/Cart", {
        DataTest::Check<WheelCollider>("Wheel", [](WheelCollider& w, SceneObject&) {
            EXPECT_EQ(w.center, Vector3(0, 0.1f, 0));
            EXPECT_FLOAT_EQ(w.radius, 0.35f);
            EXPECT_FLOAT_EQ(w.suspensionDistance, 0.2f);
            EXPECT_FLOAT_EQ(w.forwardFriction, 0.8f);
            EXPECT_FLOAT_EQ(w.sidewaysFriction, 1.2f);
            EXPECT_FLOAT_EQ(w.suspensionSpring.spring, 20000);
            EXPECT_FLOAT_EQ(w.suspensionSpring.damper, 3000);
            EXPECT_FLOAT_EQ(w.suspensionSpring.targetPosition, 0.25f);
        }),
    });
}

}  // namespace
}  // namespace Eng
