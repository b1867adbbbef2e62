/*
 * Follows visitors through the real level: from the door round the bench to a wait spot, and
 * through a full room, a switched-off spawner, a mini game, a pick-up and a drop. The tests steer
 * by the shared visitor settings, the hall's signals and the spawner, and read the outcome from
 * the collection, the positions and the recorded signals. Walks and countdowns advance with
 * frames, so tests wait for a condition or a span of time. Where a check follows a dispatch
 * directly, the effect has to come within that dispatch.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/pathfinding/PathAgent.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"
#include "tests/idle_arcade/support/TestScene.h"
#include "tests/idle_arcade/visitors/VisitorsFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

class VisitorsInTheLevelTest : public IdleArcadeTest::VisitorsFixture {};

// The bench in the middle of the hall, which the entry path goes round.
bool InsideTheBench(const Vector3& p) { return std::abs(p.x) < 1.5f && std::abs(p.z - 5.0f) < 0.3f; }

TEST_F(VisitorsInTheLevelTest, AVisitorWalksInRoundTheBenchAndSettlesAtTheClosestFreeSpot) {
    ASSERT_TRUE(frames.Until([&] { return visitor(0) != nullptr; })) << "the first batch comes when the room is ready";
    VisitorCharacterModel* first = visitor(0);
    EXPECT_EQ(first->view->sceneObject()->name(), "VisitorCharacter1");
    // Accepts a z from 0 to 1.
    EXPECT_NEAR(PositionOf(first).z, 0.5f, 0.5f) << "it appears at the door";
    EXPECT_EQ(heard, std::vector<std::string>{"Spawn VisitorCharacter1"});

    bool crossedTheBench = false;
    ASSERT_TRUE(frames.Until(
        [&] {
            // Sampled each time the condition is tried and kept once true, so cutting through the
            // bench anywhere on the way is caught. The bench spans x -1.5 to 1.5 and z 4.7 to 5.3:
            // (1, 0, 5.2) is inside, (1.6, 0, 5) is not.
            crossedTheBench = crossedTheBench || InsideTheBench(PositionOf(first));
            return Heard("ReachedWaitSpot VisitorCharacter1");
        },
        1500));
    EXPECT_FALSE(crossedTheBench);
    // Comparing the whole list also proves that nothing was signalled twice and that no second
    // visitor came, as the next batch is 1000 s away.
    EXPECT_EQ(heard, (std::vector<std::string>{"Spawn VisitorCharacter1", "Enter VisitorCharacter1",
                                               "ReachedWaitSpot VisitorCharacter1"}));
    ASSERT_TRUE(first->waitSpot);
    EXPECT_EQ(first->waitSpot->visitorModel, first);
    // Asks for an empty handle, which is more than a routine that has merely finished.
    EXPECT_EQ(first->activeRoutine(), Eng::RoutineHandle{}) << "the walk cleared itself";

    // The signal comes before the final pose is reached, so the exact position and facing are
    // checked after this pause.
    frames.Seconds(0.4);  // the settle
    TestSupport::ExpectNear(PositionOf(first), first->waitSpot->transform()->position(), 1e-3f);
    TestSupport::ExpectNear(first->view->transform()->forward(), Vector3(0, 0, -1), 1e-3f);
}

TEST_F(VisitorsInTheLevelTest, WithTheCapReachedTheCountdownStandsStillAndResumesWhenOneIsProcessed) {
    // The cap applies to the waiting visitors, not to all models: below, a third one comes while
    // the first two are still in the collection.
    VisitorSettings::def().maxAmountWaitVisitors = 2;
    VisitorSettings::def().spawnTimeMinMax = {0.5f, 0.5f};
    ASSERT_TRUE(frames.Until([&] { return collection().models.size() == 2; }));
    const float standing = spawner().timer();
    EXPECT_GT(standing, 0.0f);
    frames.Seconds(3);
    EXPECT_EQ(collection().models.size(), 2u);
    // Exact equality of floats is meant: not one frame may have been subtracted.
    EXPECT_EQ(spawner().timer(), standing) << "the countdown stands still while the room is full";

    hallHub().Get<Visitors::AddedToProcessing>()->Dispatch(visitor(0));
    EXPECT_EQ(collection().waiting.size(), 1u);
    // The two checks close in on the moment the countdown ends. If it stood at 0.5 s, they look
    // after 0.4 s, when there must still be two visitors, and after 0.6 s, when there must be
    // three.
    frames.Seconds(standing - 0.1f);
    EXPECT_EQ(collection().models.size(), 2u) << "it resumes from where it stood";
    frames.Seconds(0.2f);
    EXPECT_EQ(collection().models.size(), 3u);
}

TEST_F(VisitorsInTheLevelTest, SwitchedOffItSpawnsNothingOnItsOwnButSpawnAndDispatchStillDoes) {
    VisitorSettings::def().spawnTimeMinMax = {0.5f, 0.5f};
    ASSERT_TRUE(frames.Until([&] { return collection().models.size() == 1; }));
    // Stops the countdown alone; the direct calls further down still spawn, and do so without a
    // frame passing.
    spawner().enabled = false;
    const float standing = spawner().timer();
    frames.Seconds(2);
    EXPECT_EQ(collection().models.size(), 1u);
    EXPECT_EQ(spawner().timer(), standing);

    spawner().SpawnAndDispatch();
    // ASSERT, because visitor(1) would be null otherwise and the next line goes through it.
    ASSERT_EQ(collection().models.size(), 2u);
    EXPECT_EQ(visitor(1)->view->sceneObject()->name(), "VisitorCharacter2");
    EXPECT_TRUE(Heard("Spawn VisitorCharacter2"));
    EXPECT_TRUE(spawner().Spawn() != nullptr);
    EXPECT_EQ(visitor(2)->view->sceneObject()->name(), "VisitorCharacter3") << "a silent spawn takes a number too";
}

TEST_F(VisitorsInTheLevelTest, AMiniGameStopsTheSpawnerAndPlayStartsItAgain) {
    VisitorSettings::def().spawnTimeMinMax = {0.5f, 0.5f};
    world->Play();
    ASSERT_TRUE(frames.Until([&] { return collection().models.size() == 1; }));
    world->sceneContainer().Resolve<IdleArcadeTest::TestStateMachine>()->SetState<IdleArcadeTest::MiniGame>();
    // Checked with no frame in between: the state change itself switches the spawner off. The 2 s
    // that follow would hold about four intervals of 0.5 s.
    EXPECT_FALSE(spawner().isActive());
    frames.Seconds(2);
    EXPECT_EQ(collection().models.size(), 1u);

    world->Play();
    EXPECT_TRUE(spawner().isActive());
    ASSERT_TRUE(frames.Until([&] { return collection().models.size() == 2; }, 40));
}

TEST_F(VisitorsInTheLevelTest, BatchesHoldAtLeastTheLowerAndFewerThanTheUpperAmount) {
    VisitorSettings::def().spawnTimeMinMax = {0.2f, 0.2f};
    VisitorSettings::def().spawnAmountAtOnceMinMax = {1, 3};
    // High enough not to hold anything back: 8 s at 0.2 s give at most about 40 batches of two, or
    // 80 visitors.
    VisitorSettings::def().maxAmountWaitVisitors = 1000;
    std::vector<int> batches;
    std::uint64_t lastFrame = 0;
    hallHub().Get<Visitors::Spawn>()->On([&](VisitorCharacterModel*) {
        // A batch's visitors come a frame apart (no delay between them); batches 0.2 s apart.
        const std::uint64_t frame = Eng::Time::frameCount();
        // The empty check comes first because the list needs an entry before back() can be used,
        // and lastFrame means nothing yet. After that the gap decides: signals on frames 100, 101
        // and 110 make a batch of 2 and a batch of 1.
        if (batches.empty() || frame - lastFrame > 3) batches.push_back(0);
        ++batches.back();
        lastFrame = frame;
    });
    frames.Seconds(8);
    // About half of the 40 batches that fit in 8 s, which leaves room for the frames a batch
    // itself takes.
    ASSERT_GE(batches.size(), 20u);
    int ones = 0, twos = 0;
    for (int size : batches) {
        EXPECT_TRUE(size == 1 || size == 2) << size;
        ones += size == 1;
        twos += size == 2;
    }
    // Both sizes have to turn up. If they are equally likely, 20 batches all of one size have a
    // chance of about one in 500,000.
    EXPECT_GT(ones, 0);
    EXPECT_GT(twos, 0);
}

TEST_F(VisitorsInTheLevelTest, APickedUpVisitorStopsOnItsWayAndNeverReachesItsSpot) {
    ASSERT_TRUE(frames.Until([&] { return Heard("Enter VisitorCharacter1"); }, 1500));
    VisitorCharacterModel* first = visitor(0);
    // Lets the visitor set out from the end of the entry path, so that it is stopped in mid-walk.
    frames(5);
    ASSERT_TRUE(first->hasActiveRoutine()) << "on its way to a spot";

    hallHub().Get<Visitors::Interact>()->Dispatch(nullptr, first);
    EXPECT_FALSE(first->hasActiveRoutine());
    // The agent has a switch of its own, so it is checked besides the routine. Both must be off as
    // soon as Dispatch returns.
    EXPECT_FALSE(first->view->pathAgent()->canMove);
    const Vector3 stopped = PositionOf(first);
    frames.Seconds(3);
    EXPECT_FALSE(Heard("ReachedWaitSpot VisitorCharacter1"));
    TestSupport::ExpectNear(PositionOf(first), stopped, 1e-4f);
    EXPECT_EQ(first->waitSpot->visitorModel, first) << "the spot is freed by the stack that takes the visitor";
}

TEST_F(VisitorsInTheLevelTest, ADroppedVisitorLandsNearbyWalksInAgainAndQueues) {
    ASSERT_TRUE(frames.Until([&] { return Heard("ReachedWaitSpot VisitorCharacter1"); }, 1500));
    VisitorCharacterModel* first = visitor(0);
    hallHub().Get<Visitors::Interact>()->Dispatch(nullptr, first);
    // As a stack would: the spot freed, the visitor lifted onto a shoulder, here one out of the
    // player's reach (who would pick the visitor up again).
    first->ReleaseWaitSpot();
    Eng::Transform* shoulder = Eng::SceneObject::Create("Carrier")->transform();
    shoulder->SetPosition(Vector3(3.5f, 0, 1.5f));
    // The parent is set without keeping the world position, and the local position is then given
    // outright. With the carrier at (3.5, 0, 1.5), the visitor hangs at (3.5, 2.2, 1.5).
    first->view->transform()->SetParent(shoulder, false);
    first->view->transform()->SetLocalPosition(Vector3(0, 2.2f, 0));
    const Vector3 dropped = PositionOf(first);
    // Without this, the wait for ReachedWaitSpot below would succeed at once on the line left from
    // the first arrival.
    heard.clear();

    hallHub().Get<Visitors::Drop>()->Dispatch(first);
    const Vector3 landed = PositionOf(first);
    EXPECT_NE(first->view->transform()->parent(), shoulder) << "off the shoulder";
    // From (3.5, 2.2, 1.5) the landing point has to be on the floor, with x from 3 to 4 and z from
    // 1 to 2.
    EXPECT_EQ(landed.y, 0.0f);
    EXPECT_LE(std::abs(landed.x - dropped.x), 0.5f);
    EXPECT_LE(std::abs(landed.z - dropped.z), 0.5f);
    EXPECT_TRUE(first->hasActiveRoutine());
    EXPECT_TRUE(first->view->pathAgent()->canMove);

    ASSERT_TRUE(frames.Until([&] { return Heard("ReachedWaitSpot VisitorCharacter1"); }, 1500));
    // Enter comes again, so the visitor takes the entry walk anew; there is no second Spawn, as it
    // is still the same visitor.
    EXPECT_EQ(heard, (std::vector<std::string>{"Enter VisitorCharacter1", "ReachedWaitSpot VisitorCharacter1"}));
}

}  // namespace
