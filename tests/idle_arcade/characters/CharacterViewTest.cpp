/*
 * Drives a character view through its movement calls and checks the animator calls, the moving
 * flag and the start and stop signals that come out. SetUp makes a fresh instance from a template,
 * hooks two counters to its signals and empties the animator's log, so a test compares just what
 * its own calls produced. The last test steps frames instead, so that a timed move can finish
 * before position and facing are read.
 */
#include "idle_arcade/views/characters/CharacterView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Call = Eng::Animator::Call;
using MovingType = CharacterView::MovingType;

const int kRun = Eng::Animator::StringToHash("RunSpeed");
const int kWalk = Eng::Animator::StringToHash("WalkSpeed");

// A character with an animator whose speed parameters are "RunSpeed" and "WalkSpeed".
class CharacterViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        IdleArcadeTest::MountTestAssets();
        Eng::SceneObject* prefab = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/Character");
        ASSERT_NE(prefab, nullptr);
        view = Eng::Instantiate(prefab)->GetComponent<MainCharacterView>();
        animator = view->animator();
        ASSERT_NE(animator, nullptr);
        view->onStartMoving.On([this] { ++starts; });
        view->onStopMoving.On([this] { ++stops; });
        // Whatever the view logged while it was being created is dropped, so calls() is empty when
        // a test begins.
        animator->ClearCalls();
    }

    Eng::Engine engine;
    MainCharacterView* view = nullptr;
    Eng::Animator* animator = nullptr;
    int starts = 0;
    int stops = 0;
};

TEST_F(CharacterViewTest, MovingSetsTheParameterOfItsGaitAndSignalsAtEveryCall) {
    struct Case {
        MovingType type;
        float speed;
        Call call;
        bool moving;
    };
    // 1.7 comes out as 1.0 and -0.2 as 0.0: the speed is clamped to 0..1 before it reaches the
    // animator, and the view counts as moving when the clamped value is above zero.
    const std::vector<Case> cases = {
        {MovingType::Running, 0.5f, {Call::Kind::SetFloat, kRun, 0.5f}, true},
        {MovingType::Running, 1.7f, {Call::Kind::SetFloat, kRun, 1.0f}, true},
        {MovingType::Running, -0.2f, {Call::Kind::SetFloat, kRun, 0.0f}, false},
        {MovingType::Walking, 0.3f, {Call::Kind::SetFloat, kWalk, 0.3f}, true},
        {MovingType::Walking, 0.0f, {Call::Kind::SetFloat, kWalk, 0.0f}, false},
    };
    for (const Case& c : cases) {
        view->movingType(c.type);
        // Cleared after the gait is set, because a change of gait logs two resets of its own that
        // would spoil the exact comparison below.
        animator->ClearCalls();
        starts = stops = 0;
        view->Moving(c.speed);
        view->Moving(c.speed);
        EXPECT_EQ(animator->calls(), (std::vector<Call>{c.call, c.call})) << c.speed;
        EXPECT_EQ(view->isMoving(), c.moving) << c.speed;
        EXPECT_EQ(starts, c.moving ? 2 : 0) << "every call signals, repeats included";
        EXPECT_EQ(stops, c.moving ? 0 : 2);
    }
}

TEST_F(CharacterViewTest, ANewGaitResetsBothSpeedsAndTheSameGaitChangesNothing) {
    view->movingType(MovingType::Running);
    EXPECT_TRUE(animator->calls().empty()) << "it was running already";
    view->movingType(MovingType::Walking);
    // The comparison covers order as well as content: RunSpeed is reset first, then WalkSpeed.
    EXPECT_EQ(animator->calls(), (std::vector<Call>{{Call::Kind::SetFloat, kRun, 0}, {Call::Kind::SetFloat, kWalk, 0}}));
    EXPECT_EQ(view->movingType(), MovingType::Walking);
}

TEST_F(CharacterViewTest, ThePlayerStartsAndStopsWhenTheJoystickDoes) {
    view->Moving(0.8f);
    // Moving(0.8f) has signalled a start already; without this reset the count after StartMoving
    // would be 2.
    starts = stops = 0;
    animator->ClearCalls();
    view->StopMoving();
    EXPECT_FALSE(view->isMoving());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(animator->calls(), (std::vector<Call>{{Call::Kind::SetFloat, kRun, 0}, {Call::Kind::SetFloat, kWalk, 0}}));
    animator->ClearCalls();
    view->StartMoving();
    EXPECT_TRUE(view->isMoving());
    EXPECT_EQ(starts, 1);
    // StartMoving raises the flag and the signal but leaves the animator alone; the speed
    // parameter is set by Moving.
    EXPECT_TRUE(animator->calls().empty());
    view->SetRainBills();
    EXPECT_TRUE(animator->IsTriggerSet(Eng::Animator::StringToHash("RainBills")));
    EXPECT_EQ(MainCharacterView::RainBillsTrigger(), Eng::Animator::StringToHash("RainBills"));
}

TEST_F(CharacterViewTest, AStandOnPointMoveEndsOnThePointFacingTheWayItWasGiven) {
    TestSupport::FrameDriver frames(0.02);
    const Eng::Vector3 point(2, 0, 3);
    view->MoveToStandOnPointAndLookInDirection(point, Eng::Vector3(1, 0, 0), 0.5f, Eng::Ease::OutQuad);
    // The move lasts 0.5 s, so 0.6 s of frames leaves a little time to spare.
    frames.Seconds(0.6);
    EXPECT_TRUE(TestSupport::Near(view->transform()->position(), point));
    EXPECT_TRUE(TestSupport::Near(view->transform()->forward(), Eng::Vector3(1, 0, 0), 1e-3f));

    // Seen from the start (2, 0, 3), the target (2, 5, -4) lies at (0, 5, -7); without the height
    // that is (0, 0, -7), hence the forward of (0, 0, -1) below.
    view->MoveToStandOnPointAndLookAtPosition(Eng::Vector3(2, 0, 0), Eng::Vector3(2, 5, -4), 0.5f, Eng::Ease::Linear);
    frames.Seconds(0.6);
    EXPECT_TRUE(TestSupport::Near(view->transform()->position(), Eng::Vector3(2, 0, 0)));
    // It faces the point at floor height, from where it set off.
    EXPECT_TRUE(TestSupport::Near(view->transform()->forward(), Eng::Vector3(0, 0, -1), 1e-3f));
}

}  // namespace
