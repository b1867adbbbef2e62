/*
 * Moves the player with the calls a joystick makes and checks the velocity, position, animation
 * and signals that follow. A direction stays in force until another one replaces it, the joystick
 * is released or play ends, so tests set it once and then step frames. Where the exact velocity
 * matters they call FixedTick by hand and read the body before friction has acted. The later tests
 * walk the player towards the next room, with its barrier open or closed, and count the
 * allocations of a step.
 */
#include "idle_arcade/controllers/character/LooseRigidbodyRunnerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/SaveStore.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomParticipant.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/TestScene.h"
#include "tests/idle_arcade/support/WorldFixture.h"
#include "tests/support/AllocationCounts.h"
#include "tests/support/CountingNew.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

// The player moved as the joystick presenter moves it: start using, directions, stop using.
class JoystickRunnerTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        // The base SetUp has to run first, since world and its player are read right after it.
        WorldFixture::SetUp();
        body = world->player().rigidbody();
        ASSERT_NE(body, nullptr);
    }
    Vector3 position() const { return body->transform()->position(); }
    // Leaves out the height, so that settling on the floor does not count as movement.
    static float Horizontal(const Vector3& v) { return Vector3(v.x, 0, v.z).magnitude(); }
    // Opens the room as the game does, through the controller, and waits until it can be entered.
    // It returns void because ASSERT_TRUE can be used only in a function that does.
    void OpenRoomB() {
        world->roomsOpening().SetRoomActive(*world->room("RoomB")->dataConfig());
        frames.Seconds(1.5);  // the drop-in and the barrier's slide
        ASSERT_TRUE(world->room("RoomB")->isReady());
    }

    Eng::Rigidbody* body = nullptr;
};

TEST_F(JoystickRunnerTest, TheRunnerMovesOnlyInPlayAtTheRunningSpeedAlongTheJoystick) {
    const IdleArcadeSettings& settings = IdleArcadeSettings::def();
    // The two speeds must differ, or a check of the velocity could not tell running from walking.
    ASSERT_GT(settings.runningSpeed, settings.walkingSpeed);
    ASSERT_GT(settings.walkingSpeed, 0);
    LooseRigidbodyRunnerController& runner = world->runner();
    const Vector3 start = position();
    runner.JoystickStartUsing();
    runner.UpdateJoystickDirection(Vector3(1, 0, 0));
    frames.Seconds(0.5);
    EXPECT_NEAR(Horizontal(position() - start), 0, 1e-4) << "the game has not started playing";

    // No new joystick call follows: the direction given before play takes effect as soon as the
    // runner is active.
    world->Play();
    ASSERT_TRUE(runner.isActive());
    frames(5);
    runner.FixedTick();  // what a physics step sets, before the floor's friction acts on it
    EXPECT_NEAR(body->velocity.x, settings.runningSpeed, 1e-4);
    EXPECT_NEAR(body->velocity.z, 0, 1e-4);
    // The floor takes 0.6 × g × the step off each step's velocity.
    const float x = position().x;
    frames.Seconds(0.5);
    // Friction keeps the distance slightly below speed × time, and the slack of 3 percent takes
    // that in.
    EXPECT_NEAR(position().x - x, settings.runningSpeed * 0.5f, settings.runningSpeed * 0.5f * 0.03f);
    EXPECT_TRUE(world->player().isMoving());

    // Half a deflection: half the speed, the animation at half its running speed.
    runner.UpdateJoystickDirection(Vector3(0, 0, 0.5f));
    // Thirty frames give the body time to turn from the x axis to the z axis; a dot product above
    // 0.99 below means it is within about 8 degrees of its way.
    frames(30);
    runner.FixedTick();
    EXPECT_NEAR(body->velocity.z, settings.runningSpeed * 0.5f, 1e-4);
    EXPECT_NEAR(body->velocity.x, 0, 1e-4);
    Eng::Animator* animator = world->player().animator();
    EXPECT_FLOAT_EQ(animator->GetFloat(Eng::Animator::StringToHash("RunSpeed")), 0.5f);
    EXPECT_GT(Vector3::Dot(body->transform()->forward(), Vector3(0, 0, 1)), 0.99f) << "it turns to its way";
}

TEST_F(JoystickRunnerTest, ACarryingPlayerWalksAtTheWalkingSpeed) {
    LooseRigidbodyRunnerController& runner = world->runner();
    world->Play();
    runner.JoystickStartUsing();
    runner.UpdateJoystickDirection(Vector3(0, 0, 1));
    // The gait is set by hand while the player carries nothing, which shows that the runner's
    // speed follows the view's gait.
    world->player().movingType(CharacterView::MovingType::Walking);
    frames(3);
    runner.FixedTick();
    EXPECT_NEAR(body->velocity.z, IdleArcadeSettings::def().walkingSpeed, 1e-4);
    // The parameter holds the joystick's deflection, not the speed in units: a full push gives 1
    // in either gait.
    EXPECT_FLOAT_EQ(world->player().animator()->GetFloat(Eng::Animator::StringToHash("WalkSpeed")), 1.0f);
    EXPECT_EQ(world->player().animator()->GetFloat(Eng::Animator::StringToHash("RunSpeed")), 0.0f);
}

TEST_F(JoystickRunnerTest, ReleasingTheJoystickFreezesHorizontalMotionAtOnce) {
    world->Play();
    world->runner().JoystickStartUsing();
    world->runner().UpdateJoystickDirection(Vector3(0, 0, 1));
    frames.Seconds(0.3);
    int stops = 0;
    // Hooked up once the player is already running, so that only the release is counted.
    world->player().onStopMoving.On([&] { ++stops; });

    world->runner().JoystickStopUsing();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(world->player().isMoving());
    EXPECT_EQ(world->player().animator()->GetFloat(Eng::Animator::StringToHash("RunSpeed")), 0.0f)
        << "the stop resets the animation, not the physics step";
    const Vector3 released = position();
    // Ten frames would show even a small leftover velocity, as the tolerance is just 1e-5.
    frames(10);
    EXPECT_NEAR(position().x, released.x, 1e-5);
    EXPECT_NEAR(position().z, released.z, 1e-5);
    EXPECT_EQ(world->runner().direction(), Vector3());
}

TEST_F(JoystickRunnerTest, AJoystickHeldAtItsCentreBringsTheBodyToRestWithoutMoving) {
    LooseRigidbodyRunnerController& runner = world->runner();
    world->Play();
    runner.JoystickStartUsing();
    runner.UpdateJoystickDirection(Vector3(0, 0, 1));
    frames(5);
    int starts = 0;
    // Added after the pushed frames, whose steps signal a start each; from here on a centred
    // joystick must signal none.
    world->player().onStartMoving.On([&] { ++starts; });
    runner.UpdateJoystickDirection(Vector3());
    const float before = body->velocity.z;
    // 0.02 × 5 is 0.1, so one step keeps nine tenths of the velocity: 4 would become 3.6.
    runner.FixedTick();
    // Towards zero by clamp01(fixed step × 5).
    EXPECT_NEAR(body->velocity.z, before * (1 - 0.02f * 5), 1e-4);
    // At one step a frame, 0.9 to the power of 60 is about 0.002, so a velocity of 5 falls below
    // 0.01 even without the help of friction.
    frames(60);
    EXPECT_NEAR(body->velocity.z, 0, 0.01f);
    EXPECT_EQ(starts, 0);
}

TEST_F(JoystickRunnerTest, TheEndOfPlayStopsTheRunner) {
    world->Play();
    world->runner().JoystickStartUsing();
    world->runner().UpdateJoystickDirection(Vector3(0, 0, 1));
    // The joystick is still held here: leaving play has to clear the direction by itself, without
    // JoystickStopUsing.
    world->sceneContainer().Resolve<IdleArcadeTest::TestStateMachine>()->SetState<IdleArcadeTest::End>();
    EXPECT_FALSE(world->runner().isActive());
    EXPECT_EQ(world->runner().direction(), Vector3());
}

TEST_F(JoystickRunnerTest, AScriptedJoystickWalksThePlayerFromTheStartRoomIntoTheOpenedRoom) {
    // Opened before the walk, because the barrier of a closed room would hold the player back.
    OpenRoomB();
    Room* a = world->room("RoomA");
    Room* b = world->room("RoomB");
    auto* participant = world->player().GetComponent<TriggerOnRoomParticipant>();
    ASSERT_EQ(participant->room(), a) << "placed at the start room's spawn spot";
    std::vector<std::string> sceneHeard;
    // Listens on the scene's hub, so this also shows that the change of room gets beyond the
    // room's own hub.
    world->sceneContainer().Resolve<OrvikSignals::SignalHub>()->Get<IASgnl::MainCharacterSignals::ChangeRoom>()->On(
        [&](Room* room) { sceneHeard.push_back(room->id()); });

    world->Play();
    world->runner().JoystickStartUsing();
    world->runner().UpdateJoystickDirection(Vector3(0, 0, 1));
    // Waits for a position rather than a fixed time, so the test does not depend on the running
    // speed. At z > 15 the player is well past the z < 10 within which the closed barrier keeps
    // it.
    ASSERT_TRUE(frames.Until([&] { return position().z > 15; }, 400)) << "stuck at z = " << position().z;
    world->runner().JoystickStopUsing();
    frames(5);

    EXPECT_EQ(participant->room(), b);
    ASSERT_FALSE(sceneHeard.empty());
    // Only the last room heard is compared, so earlier changes on the way do no harm.
    EXPECT_EQ(sceneHeard.back(), "RoomB");
    EXPECT_EQ(world->platform().saveStore->Load<std::string>("MainCharacterRoomSpawnSpot", ""), "RoomB");
}

// The same push as in the walk above but without OpenRoomB, so the barrier is still in place.
TEST_F(JoystickRunnerTest, TheBarrierOfTheClosedRoomStopsThePlayer) {
    world->Play();
    world->runner().JoystickStartUsing();
    world->runner().UpdateJoystickDirection(Vector3(0, 0, 1));
    frames.Seconds(3);
    EXPECT_LT(position().z, 10);
    EXPECT_EQ(world->player().GetComponent<TriggerOnRoomParticipant>()->room(), world->room("RoomA"));
}

// The runner calls Moving every physics step while the player moves, and the start-moving
// listeners run every time: none of it may allocate.
TEST_F(JoystickRunnerTest, APhysicsStepOfTheMovingPlayerAllocatesNothing) {
    // Without a working counter the difference below would be zero whatever the step did, so the
    // test is skipped instead of passing.
    if (!TestSupport::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted in this build";
    LooseRigidbodyRunnerController& runner = world->runner();
    world->Play();
    int starts = 0;
    world->player().onStartMoving.On([&] { ++starts; });
    runner.JoystickStartUsing();
    // A full push off the axes: 0.36 + 0.64 = 1, so the length is 1.
    runner.UpdateJoystickDirection(Vector3(0.6f, 0, 0.8f));
    for (int i = 0; i < 300; ++i) runner.FixedTick();  // warm: the animator's log is full
    const long before = TestSupport::threadAllocationCount;
    for (int i = 0; i < 100; ++i) runner.FixedTick();
    EXPECT_EQ(TestSupport::threadAllocationCount - before, 0);
    // No frames run in this test, so the 300 warming steps and the 100 measured ones are all there
    // are. UpdateJoystickDirection adds no signal of its own.
    EXPECT_EQ(starts, 1 + 400) << "the start of the joystick, then every step";
}

}  // namespace
