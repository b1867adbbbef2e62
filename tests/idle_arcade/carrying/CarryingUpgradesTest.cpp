/*
 * Checks how bought upgrade levels reach the carrying code: the hands' capacity and the box's
 * take-out delay. Upgrade() finds a level's model in the scene's controller, TryUpgrade() buys,
 * and FillFromTheBox() then measures the effect as the number and timing of products arriving in
 * the hands. Capacity follows a purchase at once, whereas a delay is fixed for a take-out already
 * running. Missing providers or upgrades must leave the fixed values in force.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Context.h"
#include "engine/time/Time.h"
#include "game_framework/providers/UpgradeIntValueProvider.h"
#include "game_framework/upgrades/UpgradesController.h"
#include "tests/idle_arcade/carrying/CarryingFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using OrvikCore::Game::UpgradePropertyModel;

// The test level's hands read their capacity from the "HandsCapacity" upgrade (3, 4, 5 ...), and
// its endless "PistolBox" its take-out delay from "PistolBoxSpeed" (0.2 s, 0.15 s, 0.1 s).
class CarryingUpgradesTest : public IdleArcadeTest::CarryingFixture {
protected:
    // Throws on an unknown id, so a mistyped name ends the test with a clear message instead of a
    // null dereference.
    UpgradePropertyModel& Upgrade(const std::string& id) const {
        for (const auto& model : world->sceneContainer().Resolve<OrvikCore::Game::UpgradesController>()->models())
            if (model->id() == id) return *model;
        throw std::logic_error("no upgrade " + id);
    }
    // Takes products from the box until the hands are full; the times the products reached them.
    std::vector<double> FillFromTheBox() {
        std::vector<double> arrivals;
        // The handler writes to a local vector by reference, which is why it is removed with Off()
        // before the function returns.
        auto on = hands().onChange.On([&] { arrivals.push_back(Eng::Time::timeAsDouble()); });
        Interact(box());
        // The wait is capped at 300 frames and its result is ignored, so callers check the number
        // of arrivals themselves.
        frames.Until([&] { return !hands().HasSpace(); }, 300);
        // Keeps the interaction running a little after the hands are full, so a product taken
        // beyond the capacity would show up as an extra arrival.
        frames.Seconds(0.5);
        Stop(box());
        hands().onChange.Off(on);
        return arrivals;
    }
};

TEST_F(CarryingUpgradesTest, BuyingTheHandsUpgradeRaisesTheCapacityAtOnceAndAcrossARestart) {
    ASSERT_TRUE(hands().useValueProviderForCapacity());
    auto* provider = dynamic_cast<OrvikCore::Game::UpgradeIntValueProvider*>(hands().capacityProvider());
    ASSERT_NE(provider, nullptr) << "the designer's provider on the hands";
    // Compares addresses: the provider must hold the very model that Upgrade() buys on, or a
    // purchase would not reach the hands.
    EXPECT_EQ(provider->model(), &Upgrade("HandsCapacity"));
    EXPECT_EQ(hands().capacity(), 3);
    EXPECT_EQ(FillFromTheBox().size(), 3u);

    ASSERT_TRUE(Upgrade("HandsCapacity").TryUpgrade());
    EXPECT_EQ(hands().capacity(), 4);
    EXPECT_TRUE(hands().HasSpace()) << "the bought place is free at once";
    EXPECT_EQ(FillFromTheBox().size(), 1u) << "the next take fills it";
    EXPECT_EQ(hands().products().size(), 4u);

    // Game code switches to a fixed capacity and back.
    hands().useValueProviderForCapacity(false);
    // The fixed value is separate from the provider's. It is still 3 after the purchase made 4,
    // and setting it to 1 does not disturb the 4 that returns with the flag.
    EXPECT_EQ(hands().capacity(), 3);
    hands().SetStaticCapacity(1);
    EXPECT_EQ(hands().capacity(), 1);
    hands().useValueProviderForCapacity(true);
    EXPECT_EQ(hands().capacity(), 4);

    // Rebuilds the level, so the 4 read next has to come from the stored upgrade level and not
    // from the earlier hands object.
    Restart();
    EXPECT_EQ(hands().capacity(), 4) << "the bought level is saved";
}

TEST_F(CarryingUpgradesTest, WithoutAProviderTheFlagLeavesTheFixedCapacity) {
    // The flag for using a provider stays on while the provider is gone; capacity() must then fall
    // back to the fixed 3.
    hands().SetCapacityProvider(nullptr);
    EXPECT_EQ(hands().capacity(), 3);
    EXPECT_EQ(FillFromTheBox().size(), 3u);
}

TEST_F(CarryingUpgradesTest, TheBoxsTakeOutDelayFollowsItsUpgradeLevelAndAFixedDelayStays) {
    ASSERT_TRUE(box().IsDynamicGettingOutDelay());
    ASSERT_FALSE(pile().IsDynamicGettingOutDelay());
    struct Row {
        int level;
        float delay;
    };
    // Levels build on each other within one world: row 1 buys nothing, and rows 2 and 3 buy one
    // level each. The pile's delay is checked in each row to show that the box's upgrade does not
    // touch it.
    for (const Row row : {Row{1, 0.2f}, Row{2, 0.15f}, Row{3, 0.1f}}) {
        SCOPED_TRACE(row.level);
        while (Upgrade("PistolBoxSpeed").level() < row.level) ASSERT_TRUE(Upgrade("PistolBoxSpeed").TryUpgrade());
        EXPECT_FLOAT_EQ(box().gettingOutDelay(), row.delay);
        EXPECT_FLOAT_EQ(pile().gettingOutDelay(), 0.2f);
        const std::vector<double> arrivals = FillFromTheBox();
        ASSERT_EQ(arrivals.size(), 3u);
        EXPECT_NEAR(arrivals[1] - arrivals[0], row.delay, 0.021);
        EXPECT_NEAR(arrivals[2] - arrivals[1], row.delay, 0.021);
        // Empties the hands so that the next row again has room for three arrivals.
        hands().DropAll();
        frames(2);
    }
}

// The routine reads the delay once as it starts: a level bought during a take-out counts from the
// next one.
TEST_F(CarryingUpgradesTest, ALevelBoughtDuringATakeOutCountsFromTheNextTakeOut) {
    std::vector<double> arrivals;
    hands().onChange.On([&] { arrivals.push_back(Eng::Time::timeAsDouble()); });
    Interact(box());
    // Waits for the first arrival, so that the purchase falls inside a running take-out.
    ASSERT_TRUE(frames.Until([&] { return arrivals.size() == 1; }));
    ASSERT_TRUE(Upgrade("PistolBoxSpeed").TryUpgrade());
    ASSERT_TRUE(frames.Until([&] { return arrivals.size() == 3; }));
    // At level 2 the delay would be 0.15 s, which misses 0.2 by 0.05 and so lies well outside the
    // tolerance.
    EXPECT_NEAR(arrivals[2] - arrivals[1], 0.2, 0.021);
}

// A designer who sets the delay dynamic but names no upgrade is told, and the fixed delay holds.
TEST_F(CarryingUpgradesTest, ADynamicDelayWithoutItsUpgradeIsLoggedAndKeepsTheFixedDelay) {
    const Eng::SceneObject* t = Eng::Assets::LoadTemplate("tests/idle_arcade/templates/PileWithoutDelayUpgrade");
    auto* pile = Eng::Instantiate(t->GetComponent<LimitedProductStorage>(), world->room("RoomA")->transform());
    // Capture starts before the injection, because the error is expected while dependencies are
    // injected, not when the copy is instantiated.
    Eng::LogCapture log;
    world->room("RoomA")->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer()->InjectSceneObject(
        *pile->sceneObject());
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"ProductStorage PileWithoutDelayUpgrade(Clone) has no getting out delay upgrade."});
    EXPECT_TRUE(pile->IsDynamicGettingOutDelay());
    EXPECT_FLOAT_EQ(pile->gettingOutDelay(), 0.3f);
}

}  // namespace
