#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game_framework/popups/PopUpsController.h"
#include "idle_arcade/controllers/character/InteractionController.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/interact/InteractSpot.h"
#include "idle_arcade/views/popups/InteractPopUp.h"
#include "tests/idle_arcade/support/TestInteractItem.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;
using IdleArcadeTest::TestInteractItem;

// The player stands at (0, 0, 2) in RoomA with a sensor of radius 1.5; items are made out of reach
// and brought in while the player runs, so the loop meets them when it stops.
class InteractionLoopTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world->player().rigidbody()->useGravity = false;
        popUps = world->sceneContainer().Resolve<OrvikCore::Game::PopUpsController>();
        loop = world->playerContainer().Resolve<InteractionController>();
    }
    // A new item out of reach; every use is logged as "name@seconds since the stop".
    TestInteractItem& Item(const std::string& name, int priority, float timeout, bool instant = false,
                           bool continued = false, bool repeatable = false) {
        TestInteractItem& item = TestInteractItem::Make(name, Vector3(0, 20, 0), priority);
        item.SetUp(timeout, instant, continued, repeatable);
        item.onInteract = [this, name](TestInteractItem&) {
            uses.push_back(name + "@" +
                           std::to_string(std::lround((Eng::Time::time() - stoppedAt) * 10) / 10.0).substr(0, 3));
        };
        return item;
    }
    static void Place(TestInteractItem& item, const Vector3& position) { item.transform()->SetPosition(position); }
    // The player runs (the items placed meanwhile enter its sensor), then stops.
    void RunAndStop() {
        world->player().Moving(1);
        frames(2);
        Stop();
    }
    void Stop() {
        stoppedAt = Eng::Time::time();
        world->player().Moving(0);
    }
    int ShownPopUps() const {
        int n = 0;
        for (const auto& ref : popUps->active()) n += dynamic_cast<InteractPopUp*>(ref.Get()) != nullptr;
        return n;
    }

    OrvikCore::Game::PopUpsController* popUps = nullptr;
    InteractionController* loop = nullptr;
    std::vector<std::string> uses;
    float stoppedAt = 0;
};

struct FilterCase {
    const char* what;
    // Per item: priority, timeout, instant.
    std::vector<std::tuple<int, float, bool>> items;
    std::vector<std::string> used;  // after 3 s
};

// The highest priority wins, then the first instant item; a batch fills for its longest timeout,
// or the module's 1 s when none has one.
TEST_F(InteractionLoopTest, OnlyTheHighestPriorityIsUsedAndABatchFillsForItsLongestTimeout) {
    const std::vector<FilterCase> cases = {
        {"a desk and a storage", {{2000, -1, false}, {1000, -1, false}}, {"i0@1.0"}},
        {"two timeouts fill together", {{1000, 0.5f, false}, {1000, 2, false}}, {"i0@2.0", "i1@2.0"}},
        {"the instant one alone, at once", {{1000, -1, false}, {1000, -1, true}}, {"i1@0.0"}},
        {"the default timeout", {{500, -1, false}}, {"i0@1.0"}},
        {"a lower instant item loses", {{2000, 0.5f, false}, {1000, -1, true}}, {"i0@0.5"}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        uses.clear();
        std::vector<TestInteractItem*> made;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            auto [priority, timeout, instant] = c.items[i];
            made.push_back(&Item("i" + std::to_string(i), priority, timeout, instant));
        }
        // Disabled while they come into reach, so that they meet the loop only when the player stops.
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i]->SetEnabled(false);
            Place(*made[i], Vector3(0.8f - 0.4f * static_cast<float>(i), 0, 2.8f));
        }
        frames(2);
        for (TestInteractItem* item : made) item->SetEnabled(true);
        Stop();
        frames.Seconds(3);
        std::sort(uses.begin(), uses.end());  // a batch is used in detection order, which physics leaves open
        EXPECT_EQ(uses, c.used);
        EXPECT_EQ(ShownPopUps(), 0) << "every pop-up went back to its pool";
        for (TestInteractItem* item : made) Eng::Object::Destroy(item->sceneObject());
        world->player().Moving(1);  // ends the hubs for the next case
        frames(1);
    }
}

TEST_F(InteractionLoopTest, AFillShowsAPopUpPerItemThatFillsAndMovingCancelsIt) {
    TestInteractItem& a = Item("a", 1000, 2);
    TestInteractItem& b = Item("b", 1000, 2);
    int shown = 0, hidden = 0;
    for (TestInteractItem* item : {&a, &b}) {
        item->onShowPopUp.On([&] { ++shown; });
        item->onHidePopUp.On([&] { ++hidden; });
    }
    Place(a, Vector3(0.8f, 0, 2.5f));
    Place(b, Vector3(-0.8f, 0, 2.5f));
    RunAndStop();
    frames.Seconds(1);
    ASSERT_EQ(ShownPopUps(), 2);
    ASSERT_EQ(loop->interactionHubs().size(), 1u);
    for (const auto& pair : loop->interactionHubs()[0]->interactPairs()) EXPECT_NEAR(pair.popUp->fillAmount(), 0.5f, 0.03f);
    EXPECT_EQ(shown, 2);

    world->player().Moving(1);
    EXPECT_TRUE(loop->interactionHubs().empty());
    frames.Seconds(0.5);
    world->player().Moving(0);  // nothing new in reach: both are still there, so both start again
    frames.Seconds(0.5);
    world->player().Moving(1);
    frames.Seconds(3);
    EXPECT_EQ(a.interacts + b.interacts, 0) << "moving during a fill uses nothing";
    EXPECT_EQ(hidden, 4);
    EXPECT_EQ(ShownPopUps(), 0);
}

// Used after the fill, then again after 0.3 s of real time and a new fill, until it may no longer
// be used or the character moves.
TEST_F(InteractionLoopTest, ARepeatableItemIsUsedAgainEveryPauseAndFillUntilItMayNotOrThePlayerMoves) {
    TestInteractItem& pile = Item("pile", 1000, 0.5f, false, false, true);
    Place(pile, Vector3(0.8f, 0, 2.5f));
    RunAndStop();
    frames.Seconds(2.2);
    EXPECT_EQ(uses, (std::vector<std::string>{"pile@0.5", "pile@1.3", "pile@2.1"}));

    pile.canInteract = false;
    frames.Seconds(2);
    EXPECT_EQ(uses.size(), 4u) << "the use in the pending fill is the last";

    pile.canInteract = true;
    uses.clear();
    world->player().Moving(1);
    frames(2);
    Stop();
    frames.Seconds(1.4);
    world->player().Moving(1);
    frames.Seconds(2);
    EXPECT_EQ(uses, (std::vector<std::string>{"pile@0.5", "pile@1.3"}));
}

// Two hubs with a repeatable item each: every repeat uses each item once.
TEST_F(InteractionLoopTest, WithTwoHubsEachRepeatableItemIsUsedOncePerRepeat) {
    TestInteractItem& first = Item("first", 1000, 0.5f, false, false, true);
    TestInteractItem& second = Item("second", 1000, 0.5f, false, false, true);
    Place(first, Vector3(0.8f, 0, 2.5f));
    RunAndStop();
    frames.Seconds(0.2);
    Place(second, Vector3(-0.8f, 0, 2.5f));  // enters the sensor of the standing player: a hub of its own
    frames.Seconds(3);
    ASSERT_EQ(loop->interactionHubs().size(), 2u);
    EXPECT_EQ(first.interacts, 4) << "at 0.5, 1.3, 2.1, 2.9";
    EXPECT_EQ(second.interacts, 4) << "about 0.2 s later each time";
}

TEST_F(InteractionLoopTest, AContinuedItemIsStoppedOncePerUseWhenThePlayerMoves) {
    TestInteractItem& desk = Item("desk", 2000, 0.5f, false, true, true);
    Place(desk, Vector3(0.8f, 0, 2.5f));
    RunAndStop();
    frames.Seconds(1.4);
    ASSERT_EQ(desk.interacts, 2);
    EXPECT_EQ(desk.stops, 0);
    world->player().Moving(1);
    EXPECT_EQ(desk.stops, 2);
    world->player().Moving(1);
    EXPECT_EQ(desk.stops, 2) << "the next start has nothing left to stop";
}

// On the run an instant item is used the moment it touches the sensor; a standing player uses it
// once, not once per contact subscription.
TEST_F(InteractionLoopTest, AnInstantItemTouchingTheSensorIsUsedAtOnceAndOnlyOnce) {
    TestInteractItem& visitor = Item("visitor", 500, -1, true);
    world->player().Moving(1);
    frames(1);
    stoppedAt = Eng::Time::time();
    Place(visitor, Vector3(0.8f, 0, 2.5f));
    frames(2);
    EXPECT_EQ(visitor.interacts, 1);
    EXPECT_EQ(ShownPopUps(), 0);

    Place(visitor, Vector3(0, 20, 0));
    frames(2);
    Stop();
    frames(2);
    visitor.interacts = 0;
    Place(visitor, Vector3(0.8f, 0, 2.5f));
    frames(2);
    EXPECT_EQ(visitor.interacts, 1) << "a standing player";
}

TEST_F(InteractionLoopTest, IgnoredCollidersAndForeignCollidersOfAnItemWithSpotsOfferNothing) {
    TestInteractItem& ignored = Item("ignored", 1000, 0.2f);
    ignored.sceneObject()->AddComponent<InteractionIgnore>();
    TestInteractItem& spotted = Item("spotted", 1000, 0.2f);
    spotted.UseSpotsWithoutSpots();  // its own box is no spot of it
    Place(ignored, Vector3(0.8f, 0, 2.5f));
    Place(spotted, Vector3(-0.8f, 0, 2.5f));
    RunAndStop();
    frames.Seconds(1);
    EXPECT_EQ(ignored.interacts + spotted.interacts, 0);
    EXPECT_EQ(InteractionController::ItemOf(ignored.GetComponent<Eng::BoxCollider>()), nullptr);
    EXPECT_EQ(InteractionController::ItemOf(spotted.GetComponent<Eng::BoxCollider>()), nullptr);
}

}  // namespace
