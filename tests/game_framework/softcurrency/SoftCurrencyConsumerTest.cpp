/*
 * Checks that the pieces a consumer carries follow its money: filled from the balance when it is
 * made, thinned out when it spends. Most tests set the money and pieces of a TillConsumer by hand
 * and call OnUse themselves, while the player's test spends through the money model and expects
 * the carrier to follow. The last one covers the controller's list of consumers. Each test calls
 * Run before making consumers, and a stored balance has to be saved before that.
 */
#include "game_framework/softcurrency/SoftCurrencyConsumer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"
#include "game_framework/softcurrency/SoftCurrencyConsumersController.h"
#include "tests/game_framework/softcurrency/SoftCurrencyTestSupport.h"

using namespace OrvikCore::Game;
using MoneyTest::TillConsumer;

namespace {

using SoftCurrencyConsumerTest = MoneyTest::MoneyFixture;

// The money a carrier shows is the sum of its pieces' capacities, not their number: pieces of 3, 3
// and 1 make 7, and an empty carrier makes 0.
int SumOf(const SoftCurrencyCarrierContainer& carrier) {
    int sum = 0;
    for (const auto& piece : carrier.items()) sum += piece->capacity;
    return sum;
}

TEST_F(SoftCurrencyConsumerTest, ACarrierIsFilledWithPiecesOfOneToThreeThatAddUpToItsWholeMoney) {
    Run();
    struct Case {
        double money;
        int shown;
    };
    // A fractional amount (a damaged save) shows its whole part; below one unit shows nothing.
    for (const Case& c : std::vector<Case>{{7, 7}, {1, 1}, {30, 30}, {7.5, 7}, {0.5, 0}}) {
        SCOPED_TRACE(c.money);
        // Times ten, so that 7 and 7.5 get different seeds, 70 and 75, and each row's split can be
        // repeated.
        Eng::Random::InitState(static_cast<int>(c.money * 10));
        auto* till = Consumer<TillConsumer>("Till", PickUpType::Carrier, {}, -1, c.money);
        SoftCurrencyCarrierContainer* carrier = till->carrierContainer();
        EXPECT_EQ(SumOf(*carrier), c.shown);
        for (const auto& piece : carrier->items()) {
            EXPECT_GE(piece->capacity, 1);
            EXPECT_LE(piece->capacity, 3);
            // A carried piece must not be picked a second time, and being kinematic keeps physics
            // from pushing it off the stack.
            EXPECT_FALSE(piece->pickable);
            EXPECT_TRUE(piece->rigidbody()->isKinematic);
            EXPECT_EQ(piece->transform()->parent()->name(), "Stack");
        }
    }
}

TEST_F(SoftCurrencyConsumerTest, SpendingTakesTheShareOfPiecesThatWasSpentOfWhatIsLeft) {
    Run();
    struct Case {
        const char* name;
        int pieces;
        // The money left is the amount after the spending, and the share is paid over left: 5
        // pieces with 5 paid and 10 left give 5 x 5 / 10 = 2.5.
        double paid, left;
        int removed;
    };
    // The edges lie where the share reaches the whole stack. 4 x 50 / 50 = 4 would take all, yet
    // one piece stays because money is left. 6 x 30 / 20 = 9 is more than the 6 carried and takes
    // them all. With less than one unit left nothing stays.
    const std::vector<Case> cases = {
        {"a tenth of what is left", 20, 10, 90, 2},
        {"2.5 rounds to the even 2", 5, 5, 10, 2},
        {"1.5 rounds to the even 2", 3, 5, 10, 2},
        {"all but the last while money is left", 4, 50, 50, 3},
        {"nothing left: every piece", 4, 30, 0, 4},
        {"less than a unit left: every piece", 4, 30, 0.5, 4},
        {"more asked than carried empties the carrier", 6, 30, 20, 6},
        {"a small spending takes none", 10, 1, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* till = Consumer<TillConsumer>("Till", PickUpType::Carrier);
        std::vector<SoftCurrencyView*> pieces;
        for (int i = 0; i < c.pieces; ++i) pieces.push_back(Piece(1, {}));
        till->carrierContainer()->Add(pieces);
        // Counted after the pieces have been made, since making them can draw on the pool. The
        // difference is then just what OnUse gave back.
        const std::size_t pooledBefore = pool()->NumInactive();
        till->money = c.left;
        till->OnUse(c.paid);
        EXPECT_EQ(till->carrierContainer()->items().size(), static_cast<std::size_t>(c.pieces - c.removed));
        EXPECT_EQ(pool()->NumInactive(), pooledBefore + static_cast<std::size_t>(c.removed)) << "back in the pool";
    }
}

TEST_F(SoftCurrencyConsumerTest, OnlyCarrierConsumersLosePiecesWhenSpending) {
    Run();
    for (PickUpType type : {PickUpType::PopUp, PickUpType::None}) {
        SCOPED_TRACE(Eng::EnumToString(type));
        auto* till = Consumer<TillConsumer>("Till", type, {}, -1, 10);
        EXPECT_TRUE(till->carrierContainer()->items().empty()) << "no fill either";
        // Put in by hand, because these types are not filled from their money. Spending down to 0
        // would empty a Carrier consumer, so both pieces staying shows that the type decides.
        till->carrierContainer()->Add(std::vector<SoftCurrencyView*>{Piece(1, {}), Piece(1, {})});
        till->money = 0;
        till->OnUse(10);
        EXPECT_EQ(till->carrierContainer()->items().size(), 2u);
    }
}

TEST_F(SoftCurrencyConsumerTest, ThePlayersCarrierFollowsEverySpendingOfThePlayersMoney) {
    store->Save<double>("SoftCurrencyAmount", 40);
    Run();
    auto* player = Consumer<PlayerSoftCurrencyConsumer>("Player", PickUpType::Carrier);
    SoftCurrencyCarrierContainer* carrier = player->carrierContainer();
    ASSERT_EQ(SumOf(*carrier), 40);
    // With a single piece the check for one left after the first spending would prove nothing.
    ASSERT_GT(carrier->items().size(), 1u);
    auto* model = Resolve<PlayerSoftCurrencyCollectModel>();
    model->Use(20);  // as much as is left: every piece but the last
    EXPECT_EQ(carrier->items().size(), 1u);
    // 20 are left and 30 are asked: the balance stops at 0 and the last piece goes too.
    model->Use(30);  // more than is left
    EXPECT_EQ(model->earned(), 0);
    EXPECT_TRUE(carrier->items().empty());
}

TEST_F(SoftCurrencyConsumerTest, AConsumerRegistersOnceAndLeavesWhenDestroyed) {
    Run();
    auto* controller = Resolve<SoftCurrencyConsumersController>();
    auto* till = Consumer<TillConsumer>("Till", PickUpType::None);
    ASSERT_EQ(controller->consumers().size(), 1u);
    Eng::LogCapture log;
    // Making the consumer has already registered it, so this second Add is refused with an error
    // and the list keeps one entry.
    controller->Add(till);
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Already has this user " + till->sceneObject()->name()});
    EXPECT_EQ(controller->consumers().size(), 1u);
    Eng::Object::Destroy(till->sceneObject());
    // The list is read only after a step, so removal is not expected within Destroy itself.
    Step();
    EXPECT_TRUE(controller->consumers().empty());
}

}  // namespace
