/*
 * The balance curves are checked from the inside out: first the bare formulas by level, then the
 * rounding rules, then the two combined in a property config, and last the same config read from
 * JSON upgrade assets. A value is computed by the formula from a start, a step and a level, and
 * the rounding rule is then applied to it. Formulas are strict, as an unknown one throws or makes
 * the asset fail to load, while an unknown rounding rule leaves the value unchanged.
 */
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "game_framework/balance/GameBalancePropertyConfig.h"
#include "game_framework/balance/GameBalanceValueCalculator.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"
#include "tests/game_framework/upgrades/UpgradesTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace OrvikCore::Game;

namespace {

using F = GameBalanceFormula;
using Round = GameBalancePropertyConfig::Round;
using UpgradesTest::Curve;

TEST(GameBalanceValueCalculator, FormulasByLevel) {
    struct Case {
        const char* name;
        F formula;
        double base, step;
        int baseLevel, target;
        double expected;
    };
    // Plus at level 5 is 100 + 25 * 4 = 200, and the exponent at level 3 is 10 * 1.5 * 1.5 = 22.5.
    // The percent formulas take their share from the base, so three levels of 10 percent on 200
    // add 3 * 20 = 60. Level 0 gives 0 in the rows that ask for it, even when it is also the base
    // level.
    const std::vector<Case> cases = {
        {"exponent at the base level", F::Exponent, 10, 1.5, 1, 1, 10},
        {"exponent two levels up", F::Exponent, 10, 1.5, 1, 3, 22.5},
        {"plus", F::Plus, 100, 25, 1, 5, 200},
        {"plus at level 0", F::Plus, 100, 25, 1, 0, 0},
        {"plus at level 1", F::Plus, 100, 25, 1, 1, 100},
        {"minus goes below zero", F::Minus, 10, 2, 1, 7, -2},
        {"percent plus is linear, not compound", F::PercentPlus, 200, 10, 1, 4, 260},
        {"percent minus", F::PercentMinus, 200, 10, 1, 4, 140},
        {"below the base level gives the base", F::Plus, 100, 25, 3, 2, 100},
        {"at the base level gives the base", F::Exponent, 7, 3, 3, 3, 7},
        {"percent counts from the base level", F::PercentPlus, 100, 50, 3, 5, 200},
        // Exponent and Plus count from level 1 whatever the base level.
        {"plus past a base level above 1", F::Plus, 100, 25, 3, 5, 200},
        {"target 0 wins over a base level of 0", F::Minus, 10, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::Calculate(c.formula, c.base, c.step, c.baseLevel, c.target),
                         c.expected);
    }
}

TEST(GameBalanceValueCalculator, AnUnknownFormulaThrowsAtEveryLevel) {
    // Levels 0 and 1 are included because known formulas have fixed results there. The formula has
    // to be checked before any such shortcut, or a bad value would go unnoticed at low levels.
    for (const int target : {0, 1, 2, 10}) {
        SCOPED_TRACE(target);
        try {
            GameBalanceValueCalculator::Calculate(static_cast<F>(9), 10, 2, 1, target);
            // Without this line a call that returns normally would let the test pass.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "formula");
        }
    }
}

TEST(GameBalanceValueCalculator, PercentHelpersLinearAndCompound) {
    using D = GameBalanceValueCalculator::DirectionType;
    // The arguments are target level, base, base level, percent and direction. Percent is linear,
    // 200 + 3 * 20 = 260, while PercentPrev compounds each level on the previous one, 200 * 1.1 *
    // 1.1 * 1.1 = 266.2. A target below the base level gives the base.
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::Percent(4, 200, 1, 10, D::Increment), 260);
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::Percent(4, 200, 1, 10, D::Decrement), 140);
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::PercentPrev(4, 200, 1, 10, D::Increment), 266.2);
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::PercentPrev(3, 200, 1, 10, D::Decrement), 162);
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::PercentPrev(1, 200, 3, 10, D::Increment), 200);
}

TEST(GameBalancePropertyConfig, RoundingBandsAndHalfToEven) {
    struct Case {
        Round round;
        double value;
        double expected;
    };
    // A rule picks a unit by the size of the value, divides by it, rounds a half to the even
    // neighbour and multiplies back. For Nearest5_10 the unit is still 5 at exactly 100 and
    // becomes 10 above that, so 97.5 gives 100 and 105 gives 100. Halves go to the even side for
    // negative values too: -25 in tens is -2.5, which becomes -2 and so -20.
    const std::vector<Case> cases = {
        {Round::None, 22.5, 22.5},
        {Round::Nearest1, 22.5, 22},
        {Round::Nearest1, 23.5, 24},
        {Round::Nearest5, 22.5, 20},  // 4.5 to the even 4
        {Round::Nearest5_10, 100, 100},
        {Round::Nearest5_10, 97.5, 100},  // 19.5 to 20
        {Round::Nearest5_10, 92.5, 90},   // 18.5 to 18
        {Round::Nearest5_10, 100.5, 100},
        {Round::Nearest5_10, 105, 100},  // 10.5 to 10
        {Round::Nearest5_10_50, 1000, 1000},
        {Round::Nearest5_10_50, 1004, 1000},
        {Round::Nearest5_10_50, 1030, 1050},
        {Round::Nearest5_10_50_100, 100, 100},
        {Round::Nearest5_10_50_100, 98, 100},
        {Round::Nearest5_10_50_100, 100.5, 100},
        {Round::Nearest5_10_50_100, 5000, 5000},
        {Round::Nearest5_10_50_100, 10000, 10000},
        {Round::Nearest5_10_50_100, 12345, 12300},
        {Round::Nearest5_10_50_100, 12350, 12400},  // 123.5 to 124
        {Round::Nearest5_50_100, 1000, 1000},
        {Round::Nearest5_50_100, 975, 1000},
        {Round::Nearest5_50_100, 1050, 1000},  // 10.5 to 10
        {Round::Nearest5_50_500, 10000, 10000},
        {Round::Nearest5_50_500, 10250, 10000},  // 20.5 to 20
        {Round::Nearest5_50_500_5000, 10001, 10000},
        {Round::Nearest5_50_500_5000, 17500, 20000},  // 3.5 to 4
        {Round::Nearest10, 25, 20},
        {Round::Nearest50, 125, 100},
        {Round::Nearest100, 250, 200},
        {Round::Nearest500, 1250, 1000},
        {Round::Nearest1000, 2500, 2000},
        {Round::Nearest10, -25, -20},
        {static_cast<Round>(15), 22.5, 22.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.round)) + " of " + std::to_string(c.value));
        GameBalancePropertyConfig config;
        config.round = c.round;
        EXPECT_DOUBLE_EQ(config.RoundValue(c.value), c.expected);
    }
}

TEST(GameBalancePropertyConfig, CurvesRoundTheFormulaFromLevelOne) {
    GameBalancePropertyConfig curve = Curve(10, 1.5, F::Exponent, Round::Nearest1);
    EXPECT_EQ(curve.Calculate(1), 10);
    EXPECT_EQ(curve.Calculate(3), 22);
    curve.round = Round::Nearest5;
    // The raw value at level 3 is 22.5, which is 4.5 fives and goes to the even 4, so the result
    // is 20.
    EXPECT_EQ(curve.Calculate(3), 20);
    curve.round = Round::None;
    // The conversion to int drops the fraction by itself when no rounding rule is set.
    EXPECT_EQ(curve.CalculateToInt(3), 22);
    EXPECT_EQ(curve.CalculateToFloat(3), 22.5f);
    const GameBalancePropertyConfig minus = Curve(10, 2, F::Minus);
    EXPECT_EQ(minus.CalculateToInt(7), -2);
    EXPECT_EQ(Curve(-0.5, 1, F::Minus).CalculateToInt(1), 0) << "toward zero";
    // The value is 1 - 2.7 = -1.7, so rounding down or to the nearest would give -2 here.
    EXPECT_EQ(Curve(1, 2.7, F::Minus).CalculateToInt(2), -1) << "toward zero";
}

// Curves live inside upgrade assets: formulas by name or number, any other formula refused as the
// asset loads, any rounding number accepted.
class BalanceAssetsTest : public ::testing::Test {
protected:
    // The member dir is constructed before the constructor body runs, so its path is ready to be
    // mounted.
    BalanceAssetsTest() { Eng::Assets::Mount("balance", dir.path()); }
    // The body of a destructor runs before the members are destroyed, so the mount lets go of the
    // path while dir still exists.
    ~BalanceAssetsTest() override { Eng::Assets::Mount("balance", {}); }
    // The stream is a temporary that closes at the end of the statement, so the text is fully
    // written before a later Load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / (name + ".json")) << text; }
    TestSupport::TempDir dir;
};

TEST_F(BalanceAssetsTest, AnAssetsFormulaIsCheckedWhenItLoads) {
    // The two configs cover both spellings of a formula, by name and by number, and the second one
    // also carries a rounding number that matches no rule.
    Write("Good", R"({"id": "speed", "priceConfig": {"start": 10, "step": 2, "formula": "Plus", "round": 10},
                      "valueConfig": {"start": 1, "step": 3, "formula": 3, "round": 77}})");
    Write("Bad", R"({"id": "speed", "valueConfig": {"start": 1, "step": 3, "formula": 9}})");
    auto good = Eng::Assets::Load<UpgradePropertyDataConfig>("balance/Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->priceConfig.formula, F::Plus);
    EXPECT_EQ(good->priceConfig.Calculate(3), 15);  // 14 to the nearest 5, of 2.8 to 3
    EXPECT_EQ(good->valueConfig.formula, F::PercentPlus);
    EXPECT_DOUBLE_EQ(good->valueConfig.Calculate(2), 1.03) << "an unknown rounding rule rounds nothing";
    // A section that the JSON leaves out stays an empty optional and does not stop the asset from
    // loading.
    EXPECT_FALSE(good->milestoneConfig.has_value());

    // The capture starts after the good asset has loaded, so the single error counted below
    // belongs to the bad one.
    Eng::LogCapture log;
    EXPECT_EQ(Eng::Assets::Load<UpgradePropertyDataConfig>("balance/Bad"), nullptr);
    ASSERT_EQ(log.Messages(Eng::LogType::Error).size(), 1u);
    EXPECT_NE(log.Messages(Eng::LogType::Error)[0].find("formula"), std::string::npos);
}

}  // namespace
