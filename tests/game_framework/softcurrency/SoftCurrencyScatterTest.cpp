/*
 * Checks how a scatter cuts an amount into pieces and throws them out from a point. The fixture's
 * constructor sets the scatter options, each test calls Run to get a working container, and the
 * Scatter helper then resolves the controller and gathers what its callback delivers. The first
 * two tests seed Random before they scatter, so a failing split or throw can be repeated.
 */
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "game_framework/softcurrency/SoftCurrencyScatterController.h"
#include "tests/game_framework/softcurrency/SoftCurrencyTestSupport.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

class SoftCurrencyScatterTest : public MoneyTest::MoneyFixture {
protected:
    SoftCurrencyScatterTest() {
        SoftCurrencySettings::Scatter& scatter = Settings().softCurrency.scatter;
        scatter.enable = true;
        scatter.radius = 0.5f;
        scatter.force = {2, 4, 2};
        scatter.forceAbsY = true;
        scatter.torque = 1;
    }
    std::vector<int> Scatter(int amount, int maxCount) {
        // Set after Run has built the container, so the limit must not be read any earlier than
        // the Resolve below.
        Settings().softCurrency.scatter.maxCount = maxCount;
        std::vector<int> capacities;
        Resolve<SoftCurrencyScatterController>()->Scatter({0, 1, 0}, amount, [&](SoftCurrencyView* piece) {
            capacities.push_back(piece->capacity);
            // Pieces pile up over repeated calls, while capacities starts empty on each one.
            pieces.push_back(piece);
        });
        return capacities;
    }
    std::vector<SoftCurrencyView*> pieces;
};

TEST_F(SoftCurrencyScatterTest, TheAmountIsSplitIntoNearlyEqualPiecesThatAddUpExactly) {
    Run();
    struct Case {
        int amount, maxCount, smallest, largest;
    };
    // 10 over 5: 2 each, give or take 1; 100 over 10: 10 each, give or take 5.
    for (const Case& c : std::vector<Case>{{10, 5, 1, 3}, {3, 5, 1, 1}, {100, 10, 1, 15}, {7, 0, 1, 1}, {1, 1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " over " << c.maxCount);
        for (int seed = 1; seed <= 20; ++seed) {
            Eng::Random::InitState(seed);
            const std::vector<int> capacities = Scatter(c.amount, c.maxCount);
            // With 7 over 0 the bounds 1 and 1 and this sum together demand seven pieces of one,
            // so a limit of zero still pays out everything.
            EXPECT_EQ(std::accumulate(capacities.begin(), capacities.end(), 0), c.amount);
            for (int capacity : capacities) {
                EXPECT_GE(capacity, c.smallest);
                EXPECT_LE(capacity, c.largest);
            }
        }
    }
    // Three units cannot fill five pieces, so the count drops to three instead of handing out
    // empty ones.
    EXPECT_EQ(Scatter(3, 5), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(Scatter(0, 5).empty());
}

TEST_F(SoftCurrencyScatterTest, ScatteredPiecesFlyOutPickableAroundThePoint) {
    Run();
    Eng::Random::InitState(3);
    Scatter(12, 4);
    for (SoftCurrencyView* piece : pieces) {
        EXPECT_TRUE(piece->pickable);
        EXPECT_FALSE(piece->rigidbody()->isKinematic);
        // No frame is stepped after the scatter, so this is still the spawn place: x and z within
        // the radius of 0.5, y exactly that of the point.
        const Vector3 at = piece->transform()->position();
        EXPECT_LE(std::abs(at.x), 0.5f);
        EXPECT_LE(std::abs(at.z), 0.5f);
        EXPECT_EQ(at.y, 1.0f);
        EXPECT_GE(piece->rigidbody()->velocity.y, 0.0f) << "thrown upwards";
    }
}

TEST_F(SoftCurrencyScatterTest, APieceWithoutABodyStopsTheScatter) {
    Write("money/Flat", R"({"objects": [{"name": "Flat", "components": [{"type": "BillScView"}]}]})");
    Settings().softCurrency.blueprint3D = Eng::AssetRef("money/Flat");
    // This blueprint lists no looks, so the thresholds are emptied to match; a mismatch would log
    // an error of its own and spoil the exact log check.
    Settings().softCurrency.variantsMaxCapacity = {};
    Run();
    Eng::LogCapture log;
    EXPECT_TRUE(Scatter(5, 5).empty());
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{
                  "To use scatter soft currency 3d object should have rigidbody component with useGravity enabled."});
    // The first of the five pieces was spawned before its body was looked for, and its callback
    // never ran.
    EXPECT_EQ(pool()->NumActive(), 1u) << "the piece already spawned stays";
}

}  // namespace
