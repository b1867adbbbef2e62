/*
 * Drives the soft currency model through its public calls and checks the amounts it reports, the
 * signals it raises and the JSON left in the save file. The table-driven tests build a fresh model
 * for each row, so a row's result rests only on the start amount put in beforehand. Models built
 * on the fixture's store show when a change reaches the file, while those built without one check
 * the arithmetic and the refusals alone.
 */
#include "game_framework/softcurrency/SoftCurrencyCollectModel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;

namespace {

// What the model told its listeners.
struct Heard {
    // The callbacks hold this object's address, so a Heard must stay where it was built for as
    // long as the model may signal.
    explicit Heard(SoftCurrencyCollectModel& model) {
        model.onChange.On([this](std::uint32_t code) { codes.push_back(code); });
        model.onUse.On([this](double taken) { uses.push_back(taken); });
    }
    std::vector<std::uint32_t> codes;
    std::vector<double> uses;
};

class SoftCurrencyCollectModelTest : public SaveTest::StoreFixture {
protected:
    // The money as the file holds it.
    nlohmann::json Stored() { return Document()["SoftCurrencyAmount"]; }
};

TEST_F(SoftCurrencyCollectModelTest, EarnCollectAndUseInBothModes) {
    struct Case {
        const char* name;
        bool split;
        double start;
        std::function<void(SoftCurrencyCollectModel&)> act;
        // Without the split all four read one balance. With it, earned and collected are kept
        // apart and total is their sum, as in 50 + 20 = 70.
        double earned, collected, collectedDuringLevel, total;
        // Codes in the order heard: 1 after an Earn or Collect whose flag is true, 0 after Use.
        // The uses list holds what was really taken, so asking for 30 from a balance of 20 records
        // 20.
        std::vector<std::uint32_t> codes;
        std::vector<double> uses;
    };
    using M = SoftCurrencyCollectModel;
    const std::vector<Case> cases = {
        {"earn", false, 100, [](M& m) { m.Earn(5, true); }, 105, 105, 105, 105, {1}, {}},
        {"earn without a change signal", false, 100, [](M& m) { m.Earn(5, false); }, 105, 105, 105, 105, {}, {}},
        {"use within the balance", false, 100, [](M& m) { m.Use(30); }, 70, 70, 70, 70, {0}, {30}},
        {"use beyond the balance takes what there is", false, 20, [](M& m) { m.Use(30); }, 0, 0, 0, 0, {0}, {20}},
        {"a negative earning stops at 0", false, 20, [](M& m) { m.Earn(-50, true); }, 0, 0, 0, 0, {1}, {}},
        {"collect is earn when not split", false, 10, [](M& m) { m.Collect(10, true); }, 20, 20, 20, 20, {1}, {}},
        {"split: collected apart from earned",
         true,
         50,
         [](M& m) {
             m.Collect(10, true);
             m.Collect(10, true);
         },
         50,
         20,
         20,
         70,
         {1, 1},
         {}},
        {"split: earn leaves the collected money",
         true,
         50,
         [](M& m) {
             m.Collect(4, false);
             m.Earn(6, true);
         },
         56,
         4,
         4,
         60,
         {1},
         {}},
        {"split: use spends only earned money",
         true,
         5,
         [](M& m) {
             // The 40 collected are out of Use's reach: of the 30 asked only the 5 earned are
             // taken, and the total stays at 40.
             m.Collect(40, true);
             m.Use(30);
         },
         0,
         40,
         40,
         40,
         {1, 0},
         {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be in the store before Initialize is given the key: the stored amount wins over
        // the 0 passed there.
        store->Save<double>("SoftCurrencyAmount", c.start);
        SoftCurrencyCollectModel model(store);
        model.Initialize(0, "SoftCurrencyAmount", c.split);
        // Attached after Initialize, so the lists hold only what the row's own calls raise.
        Heard heard(model);
        c.act(model);
        EXPECT_EQ(model.earned(), c.earned);
        EXPECT_EQ(model.collected(), c.collected);
        EXPECT_EQ(model.collectedDuringLevel(), c.collectedDuringLevel);
        EXPECT_EQ(model.total(), c.total);
        EXPECT_EQ(heard.codes, c.codes);
        EXPECT_EQ(heard.uses, c.uses);
        // This key holds the earned amount alone. In the first split row it stays at 50 although
        // 20 more were collected.
        EXPECT_EQ(Stored(), (nlohmann::json{{"__type", "double"}, {"value", c.earned}})) << "saved at once";
    }
}

TEST_F(SoftCurrencyCollectModelTest, TheMultipliedLevelMoneyRoundsMidpointsToEven) {
    struct Case {
        double collected;
        float multiplier;
        double expected;
    };
    // 25 x 1.5 = 37.5 goes up to 38 and 35 x 1.5 = 52.5 goes down to 52, both to the even
    // neighbour. Rounding halves upwards would give 53 for the second. The 1.25 row is no midpoint
    // and simply goes to 1.
    for (const Case& c : std::vector<Case>{{25, 1.5f, 38}, {35, 1.5f, 52}, {7, 1, 7}, {3, 2.5f, 8}, {1, 1.25f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.collected << " x " << c.multiplier);
        SoftCurrencyCollectModel model;
        model.Initialize(0, "", true);
        model.Collect(c.collected, false);
        model.SetMultiplier(c.multiplier);
        EXPECT_EQ(model.collectedDuringLevelWithMultiplier(), c.expected);
    }
}

TEST_F(SoftCurrencyCollectModelTest, AMultiplierBelowOneIsRefused) {
    SoftCurrencyCollectModel model;
    // Starting from 2 tells a refused value apart from one clamped to 1.
    model.SetMultiplier(2);
    Eng::LogCapture log;
    model.SetMultiplier(0.5f);
    EXPECT_EQ(model.multiplier, 2.0f);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"Multiplier can't be less 1."});
}

TEST_F(SoftCurrencyCollectModelTest, WithoutAKeyTheMoneyStaysInMemory) {
    SoftCurrencyCollectModel model;
    // Nothing is stored to read, so the 12 given here is the starting balance, and earning 3 makes
    // 15.
    model.Initialize(12, "", false);
    model.Earn(3, true);
    EXPECT_EQ(model.earned(), 15);
    EXPECT_FALSE(FileExists());
}

TEST_F(SoftCurrencyCollectModelTest, WhileSavingIsOffChangesWaitForSave) {
    SoftCurrencyCollectModel model(store);
    model.Initialize(10, "SoftCurrencyAmount", false);
    model.Earn(5, true);
    model.allowToSave(false);
    model.Earn(20, true);
    EXPECT_EQ(model.earned(), 35);
    // The first Earn wrote 10 + 5 = 15. The 20 earned since then exist only in memory.
    EXPECT_EQ(Stored()["value"], 15.0);
    model.allowToSave(true);
    model.Save();
    EXPECT_EQ(Stored()["value"], 35.0);
}

TEST_F(SoftCurrencyCollectModelTest, ThePlayersMoneyIsADoubleUnderItsKeyDefaultingToTheStartAmount) {
    GameCoreSettings::def().softCurrency.startAmount.SetRuntimeValue(250);
    PlayerSoftCurrencyCollectModel fresh(store);
    EXPECT_EQ(fresh.earned(), 250);
    EXPECT_FALSE(FileExists()) << "reading writes nothing";
    fresh.Earn(5, true);
    // Whole amounts stay whole in the file: 255, written as a double.
    EXPECT_EQ(Stored(), (nlohmann::json{{"__type", "double"}, {"value", 255.0}}));
    // The JSON comparison above treats 255 and 255.0 as equal, so the number's type needs a check
    // of its own.
    EXPECT_TRUE(Stored()["value"].is_number_float());
    EXPECT_EQ(PlayerSoftCurrencyCollectModel(NewStore()).earned(), 255) << "read back by a new store";
}

}  // namespace
