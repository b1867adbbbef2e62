/*
 * Checks the life of one upgrade: its level, milestone, price, value and lock, and what of them
 * reaches the save file. The tests build a config from curves, make a model over the fixture's
 * store, call TryUpgrade and compare the counters with the curves worked out by hand. The saved
 * document holds only level and milestone; price and value follow from the level, so a new store
 * with the same config brings them back. TryUpgrade takes no money, since paying lies outside the
 * model.
 */
#include "game_framework/upgrades/UpgradePropertyModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/game_framework/saves/SaveTestSupport.h"
#include "tests/game_framework/upgrades/UpgradesTestSupport.h"

using namespace OrvikCore::Game;
using UpgradesTest::Curve;
using UpgradesTest::MakeConfig;

namespace {

// Records the codes that onChange sends, in order: in these tests 1 comes with the milestone, 2
// with the level and 3 with the lock. The handler captures this, so the object must not be copied
// or moved, and must outlive the model's later changes.
struct Codes {
    explicit Codes(UpgradePropertyModel& model) {
        model.onChange.On([this](std::uint32_t code) { heard.push_back(code); });
    }
    std::vector<std::uint32_t> heard;
};

using UpgradePropertyModelTest = SaveTest::StoreFixture;

TEST_F(UpgradePropertyModelTest, AFreshModelStandsAtLevelOne) {
    auto config = MakeConfig("speed", Curve(100, 25, GameBalanceFormula::Plus), Curve(2, 1, GameBalanceFormula::Plus));
    config->valueConfig.provideMeasuringUnits = true;
    config->valueConfig.measuringUnit = "m/s";
    UpgradePropertyModel model(store, config);
    EXPECT_EQ(model.id(), "speed");
    EXPECT_EQ(model.level(), 1);
    EXPECT_EQ(model.milestone(), 0);
    EXPECT_EQ(model.maxMilestone(), -1);
    EXPECT_FALSE(model.hasMilestone());
    EXPECT_EQ(model.price(), 100);
    EXPECT_EQ(model.value(), 2);
    // Nothing lies below level 1, so the previous value is 0 and its delta is the whole 2.
    EXPECT_EQ(model.prevValue(), 0);
    EXPECT_EQ(model.prevValueDelta(), model.value());
    EXPECT_EQ(model.nextValue(), 3);
    EXPECT_EQ(model.nextValueDelta(), 1);
    EXPECT_EQ(model.valueMeasuringUnit(), std::optional<std::string>("m/s"));
    EXPECT_FALSE(model.isMaxLevel());
    EXPECT_FALSE(FileExists()) << "reading writes nothing";
}

TEST_F(UpgradePropertyModelTest, PurchasesRaiseTheLevelAndThePriceAndAreSavedUnderTheId) {
    auto config = MakeConfig("speed", Curve(100, 25, GameBalanceFormula::Plus), Curve(1.5, 0.5, GameBalanceFormula::Plus));
    {
        UpgradePropertyModel model(store, config);
        Codes codes(model);
        EXPECT_TRUE(model.TryUpgrade());
        EXPECT_TRUE(model.TryUpgrade());
        // Each level rise sends 2 and then 1, even without milestones.
        EXPECT_EQ(codes.heard, (std::vector<std::uint32_t>{2, 1, 2, 1}));
        EXPECT_EQ(model.level(), 3);
        // Level 3 is two steps up: the price is 100 + 2 * 25 = 150 and the value 1.5 + 2 * 0.5 =
        // 2.5.
        EXPECT_EQ(model.price(), 150);
        EXPECT_EQ(model.value(), 2.5);
        EXPECT_EQ(model.valueInt(), 2);
    }
    EXPECT_EQ(Document()["speed"],
              (nlohmann::json{{"__type", "[A]UpgradePropertySaveData"}, {"value", {{"_level", 3}, {"_milestone", 0}}}}));
    // The next run reads the level back and derives the price from it.
    UpgradePropertyModel reopened(NewStore(), config);
    EXPECT_EQ(reopened.level(), 3);
    EXPECT_EQ(reopened.price(), 150);
}

TEST_F(UpgradePropertyModelTest, TheMaximumLevelRefusesPurchases) {
    auto config = MakeConfig("cap", Curve(10, 10, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    config->maxLevel = 3;
    UpgradePropertyModel model(store, config);
    model.TryUpgrade();
    model.TryUpgrade();
    ASSERT_EQ(model.level(), 3);
    EXPECT_TRUE(model.isMaxLevel());
    EXPECT_EQ(model.nextValue(), model.value());
    EXPECT_EQ(model.nextValueDelta(), 0);
    // Attached after the two purchases, so it hears only what the refused one would send, which is
    // nothing.
    Codes codes(model);
    Eng::LogCapture log;
    EXPECT_FALSE(model.TryUpgrade());
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Reached max level for cap."});
    EXPECT_TRUE(codes.heard.empty());
    EXPECT_EQ(model.level(), 3);
}

TEST_F(UpgradePropertyModelTest, NoMaximumAtZeroOrBelow) {
    for (const int maxLevel : {-1, 0}) {
        SCOPED_TRACE(maxLevel);
        // Both rounds share one store, so the id carries the limit; under a single id the second
        // round would start from the saved level 6.
        auto config = MakeConfig("free" + std::to_string(maxLevel), Curve(1, 1, GameBalanceFormula::Plus),
                                 Curve(1, 1, GameBalanceFormula::Plus));
        config->maxLevel = maxLevel;
        UpgradePropertyModel model(store, config);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(model.TryUpgrade());
        EXPECT_FALSE(model.isMaxLevel());
        EXPECT_EQ(model.level(), 6);
    }
}

TEST_F(UpgradePropertyModelTest, MilestonesFillALevelBeforeItRises) {
    auto config = MakeConfig("hands", Curve(50, 10, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    config->milestoneConfig = Curve(2, 1, GameBalanceFormula::Plus);  // 2 at level 1, 3 at level 2
    UpgradePropertyModel model(store, config);
    Codes codes(model);
    EXPECT_TRUE(model.hasMilestone());
    EXPECT_EQ(model.maxMilestone(), 2);
    // With 2 milestones at level 1 a rise takes three purchases: two fill the milestones, the
    // third lifts the level and sets the milestone back to 0.
    model.TryUpgrade();
    model.TryUpgrade();
    EXPECT_EQ(model.milestone(), 2);
    EXPECT_TRUE(model.isMaxMilestone());
    EXPECT_EQ(model.level(), 1);
    EXPECT_EQ(model.price(), 50) << "a milestone keeps the price";
    EXPECT_EQ(codes.heard, (std::vector<std::uint32_t>{1, 1}));
    model.TryUpgrade();
    EXPECT_EQ(codes.heard, (std::vector<std::uint32_t>{1, 1, 2, 1}));
    EXPECT_EQ(model.level(), 2);
    EXPECT_EQ(model.milestone(), 0);
    EXPECT_EQ(model.maxMilestone(), 3);
    EXPECT_EQ(model.price(), 60);
    EXPECT_EQ(Document()["hands"]["value"], (nlohmann::json{{"_level", 2}, {"_milestone", 0}}));

    // A milestone within a level survives a restart too.
    model.TryUpgrade();
    UpgradePropertyModel reopened(NewStore(), config);
    EXPECT_EQ(reopened.level(), 2);
    EXPECT_EQ(reopened.milestone(), 1);
    EXPECT_EQ(reopened.maxMilestone(), 3);
}

TEST_F(UpgradePropertyModelTest, AMilestoneCurveOfZeroMakesEveryPurchaseALevel) {
    auto config = MakeConfig("zero", Curve(5, 5, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    // Here a milestone curve is set but yields 0, so there is nothing to fill and the codes match
    // those of a config without milestones.
    config->milestoneConfig = GameBalancePropertyConfig{};
    UpgradePropertyModel model(store, config);
    Codes codes(model);
    model.TryUpgrade();
    model.TryUpgrade();
    EXPECT_EQ(model.level(), 3);
    EXPECT_EQ(codes.heard, (std::vector<std::uint32_t>{2, 1, 2, 1}));
}

TEST_F(UpgradePropertyModelTest, TheLockIsAnnouncedOncePerChangeAndNotSaved) {
    auto config = MakeConfig("lock", Curve(1, 1, GameBalanceFormula::Plus), Curve(1, 1, GameBalanceFormula::Plus));
    UpgradePropertyModel model(store, config);
    Codes codes(model);
    model.SetLocked(true);
    // Repeating the same state is silent. Code 3 tells that the lock changed, not which way, so a
    // listener has to read the state.
    model.SetLocked(true);
    model.SetLocked(false);
    EXPECT_EQ(codes.heard, (std::vector<std::uint32_t>{3, 3}));
    EXPECT_FALSE(FileExists());
}

}  // namespace
