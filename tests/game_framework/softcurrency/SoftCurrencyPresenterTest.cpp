/*
 * Runs the money display in a live scene: counters built from JSON, consumers that pick pieces,
 * and coins that fly to a counter. A pick credits its consumer, then the piece returns to the pool
 * or enters a carrier, and a pick by the player's pop-up consumer also sends out a coin. Counters
 * redraw when the model raises onChange, with code 1 for a gain and code 0 when a coin arrives.
 * The tests move time forward by set amounts, because pulses, flights and fades are checked at
 * exact moments.
 */
#include "game_framework/softcurrency/SoftCurrencyPresenter.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"
#include "game_framework/softcurrency/SoftCurrencyDisplay.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "tests/game_framework/softcurrency/SoftCurrencyTestSupport.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;
using MoneyTest::TillConsumer;

namespace {

class SoftCurrencyPresenterTest : public MoneyTest::MoneyFixture {
protected:
    SoftCurrencyDisplay* Counter(const std::string& type) {
        // The type is part of the template's name as well as a field in it, so earned and
        // collected counters come from separate templates.
        Eng::SceneObject* counter = Make("ui/Counter" + type, R"({"objects": [{"name": "Counter", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [300, 80]}}, {"type": "CanvasGroup"},
            {"type": "SoftCurrencyDisplay", "fields": {"_type": ")" +
                                                                  type + R"(", "_imgIcon": {"ref": "Counter/Icon"},
             "_txtAmount": {"ref": "Counter/Amount"}}}],
          "children": [{"name": "Icon", "transform": {"position": [900, 1800, 0]}, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                       {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "0"}}]}]}]})");
        counter->transform()->SetParent(canvas->transform());
        return counter->GetComponent<SoftCurrencyDisplay>();
    }
    static std::string Shown(SoftCurrencyDisplay* display) { return display->txtAmount()->text; }
    PlayerSoftCurrencyCollectModel* model() { return Resolve<PlayerSoftCurrencyCollectModel>(); }
    PopUpsController* popUps() { return Resolve<PopUpsController>(); }
    // Other kinds of pop-up are left out by the cast. The list is a snapshot, so tests call this
    // again after time has passed.
    std::vector<SoftCurrencyPopUpView*> Flying() {
        std::vector<SoftCurrencyPopUpView*> flying;
        for (const auto& p : popUps()->active())
            if (auto* coin = dynamic_cast<SoftCurrencyPopUpView*>(p.Get())) flying.push_back(coin);
        return flying;
    }
};

TEST_F(SoftCurrencyPresenterTest, ACounterPulsesAtMostTenTimesASecondAndShrinksBackInRealTime) {
    Run();
    SoftCurrencyDisplay* counter = Counter("Earned");
    EXPECT_EQ(Shown(counter), "0");
    // Lets more than a tenth of a second go by, so that the limit on pulses cannot hold back the
    // first one.
    driver.Seconds(0.2);
    model()->Earn(1, true);
    EXPECT_EQ(Shown(counter), "1");
    EXPECT_FLOAT_EQ(counter->scale(), 1.1f);
    driver.Run(0.05);
    const float decayed = counter->scale();
    EXPECT_FLOAT_EQ(decayed, 1.1f - 0.5f * 0.05f);
    model()->Earn(1, true);
    EXPECT_EQ(Shown(counter), "2");
    EXPECT_FLOAT_EQ(counter->scale(), decayed) << "0.05 s after the last pulse: no pulse";
    // The 0.075 above normal size is gone after 0.15 s at 0.5 a second, and the tenth of a second
    // between pulses has passed too.
    driver.Run(0.2);
    model()->Earn(1, true);
    EXPECT_FLOAT_EQ(counter->scale(), 1.1f) << "decayed to 1, then one pulse";

    // Direct calls are not held to the tenth of a second. Two pulses of 0.1 on top of 1.1 make
    // 1.3, and 0.02 s of shrinking leaves 1.29, which is cut to 1.25. Capping before shrinking
    // would leave 1.24 instead.
    counter->PulseAnimation();
    counter->PulseAnimation();
    driver.Run(0.02);
    EXPECT_FLOAT_EQ(counter->scale(), 1.25f) << "never above 1.25";
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 1.25f);
    Eng::Time::SetTimeScale(0);
    driver.Run(0.25);
    // 1.25 - 0.5 x 0.25 = 1.125, although the time scale is 0.
    EXPECT_NEAR(counter->scale(), 1.125f, 1e-5f) << "shrinks at 0.5 a second, also while the game is paused";
}

TEST_F(SoftCurrencyPresenterTest, TheSameAmountAgainNeitherRewritesNorPulses) {
    Run();
    SoftCurrencyDisplay* counter = Counter("Earned");
    driver.Seconds(0.5);
    // A marker that any rewriting would replace. The half second before it rules out the limit on
    // pulses as the reason for the missing pulse.
    counter->txtAmount()->text = "untouched";
    counter->SetAmount(0, true);
    EXPECT_EQ(Shown(counter), "untouched");
    EXPECT_FLOAT_EQ(counter->scale(), 1.0f);
}

TEST_F(SoftCurrencyPresenterTest, EarnedCountersShowTheTotalAndCollectedCountersTheScenesMoney) {
    Settings().softCurrency.splitEarnedAndCollected = true;
    store->Save<double>("SoftCurrencyAmount", 1500);
    Run();
    SoftCurrencyDisplay* earned = Counter("Earned");
    SoftCurrencyDisplay* collected = Counter("Collected");
    EXPECT_EQ(Shown(earned), "1.5K");
    EXPECT_EQ(Shown(collected), "0");
    // Only the collected part grows, but the earned counter shows the total, so 1500 + 20 reads
    // 1.52K.
    model()->Collect(20, true);
    EXPECT_EQ(Shown(earned), "1.52K");
    EXPECT_EQ(Shown(collected), "20");
    // The presenter keeps the collected counter as the target for its coins, even with an earned
    // counter in the scene.
    EXPECT_EQ(Resolve<SoftCurrencyPresenter>()->collectedDisplay(), collected);
}

TEST_F(SoftCurrencyPresenterTest, WithoutMoneyInTheSceneEveryCounterIsHidden) {
    Run();
    // Its parent is the static container and only the signal hub is bound here, so the counter is
    // built without the scene's money model and has to hide itself.
    Eng::Di::Container plain(&Eng::Di::StaticContext::Container());
    plain.Bind<OrvikSignals::SignalHub>().FromInstance(hub);
    Write("ui/Bare", R"({"objects": [{"name": "Counter", "components": [{"type": "SoftCurrencyDisplay"}]}]})");
    Eng::SceneObject* counter = plain.InstantiatePrefab(*Eng::Assets::LoadTemplate("ui/Bare"));
    EXPECT_FALSE(counter->activeSelf());
}

TEST_F(SoftCurrencyPresenterTest, APlayersPickEarnsAtOnceAndFliesACoinToTheCollectedCounter) {
    Run();
    SoftCurrencyDisplay* counter = Counter("Collected");
    Consumer<PlayerSoftCurrencyConsumer>("Player", PickUpType::PopUp);
    std::vector<std::uint32_t> codes;
    model()->onChange.On([&](std::uint32_t code) { codes.push_back(code); });
    // Placed at the origin like the player, so a single step is enough for the pick.
    SoftCurrencyView* piece = Piece(7, {});
    Step();
    EXPECT_EQ(model()->earned(), 7);
    EXPECT_EQ(Shown(counter), "7");
    EXPECT_EQ(codes, std::vector<std::uint32_t>{1});
    EXPECT_FALSE(piece->sceneObject()->activeSelf()) << "back in the pool";
    ASSERT_EQ(Flying().size(), 1u);
    // Still usable once the flight is over, because a landed coin is deactivated and not
    // destroyed.
    SoftCurrencyPopUpView* coin = Flying()[0];
    driver.Seconds(0.6);
    EXPECT_TRUE(Flying().empty());
    EXPECT_FALSE(coin->sceneObject()->activeSelf());
    // The coin stops on the counter's icon, not on the counter's own position.
    TestSupport::ExpectNear(coin->transform()->position(), counter->imgIcon()->transform()->position(), 1e-3f);
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{1, 0})) << "the arrival has every counter read again";
}

TEST_F(SoftCurrencyPresenterTest, WithoutACollectedCounterACoinHasNowhereToFlyAndEndsAtOnce) {
    Run();
    std::vector<std::uint32_t> codes;
    model()->onChange.On([&](std::uint32_t code) { codes.push_back(code); });
    // A scene without a collected counter is a normal case, so nothing may be logged.
    Eng::LogCapture log;
    Resolve<SoftCurrencyPresenter>()->SpawnPopUps({1, 0, 1});
    EXPECT_TRUE(Flying().empty());
    // The code of an arrival is still raised, so counters are brought up to date even when no coin
    // flies.
    EXPECT_EQ(codes, std::vector<std::uint32_t>{0});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoftCurrencyPresenterTest, EachFurtherCoinStartsFartherOffThePoint) {
    Run();
    Counter("Collected");
    const Vector3 p(2, 0, 3);
    Resolve<SoftCurrencyPresenter>()->SpawnPopUps(p, 3, 0.5f);
    const std::vector<SoftCurrencyPopUpView*> coins = Flying();
    ASSERT_EQ(coins.size(), 3u);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Vector3 start = coins[i]->worldSpace()->worldPosition();
        // Coin i may lie up to 0.5 x i away on x and on y: 0, then 0.5, then 1. The small extra
        // allows for float rounding, and z is not spread at all.
        const float reach = 0.5f * static_cast<float>(i) + 1e-5f;
        EXPECT_LE(std::abs(start.x - p.x), reach) << i;
        EXPECT_LE(std::abs(start.y - p.y), reach) << i;
        EXPECT_EQ(start.z, p.z);
        EXPECT_EQ(coins[i]->transform()->localScale(), Vector3::one);
    }
    EXPECT_EQ(coins[0]->worldSpace()->worldPosition(), p) << "the first starts on the point";
}

TEST_F(SoftCurrencyPresenterTest, OtherConsumersPicksGoBackToThePoolWithoutACoin) {
    Run();
    Counter("Collected");
    auto* till = Consumer<TillConsumer>("Till", PickUpType::PopUp);
    SoftCurrencyView* piece = Piece(4, {});
    Step();
    EXPECT_EQ(till->credits, std::vector<int>{4});
    EXPECT_FALSE(piece->sceneObject()->activeSelf());
    // The piece just picked was the only one in use, so none may remain active.
    EXPECT_EQ(pool()->NumActive(), 0u);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(SoftCurrencyPresenterTest, ACarrierTakesThePieceWhileItHasSpaceAndAFullOneLeavesItSpent) {
    Run();
    // The limit of 1 counts pieces, so a single piece worth 2 fills the carrier.
    auto* till = Consumer<TillConsumer>("Till", PickUpType::Carrier, {}, 1);
    SoftCurrencyView* first = Piece(2, {});
    Step();
    EXPECT_EQ(till->carrierContainer()->items().size(), 1u);
    EXPECT_EQ(till->carrierContainer()->items()[0].Get(), first);
    // Slightly off the centre but still within the consumer's reach.
    SoftCurrencyView* second = Piece(3, {0.2f, 0, 0});
    Step();
    EXPECT_EQ(till->credits, (std::vector<int>{2, 3})) << "a full carrier keeps the credit";
    EXPECT_EQ(till->carrierContainer()->items().size(), 1u);
    EXPECT_TRUE(second->sceneObject()->activeSelf()) << "left where it is";
    EXPECT_FALSE(second->pickable) << "spent: it must not pay again";
    // Out of the consumer and back in: no second credit.
    second->transform()->SetPosition({5, 0, 0});
    // The steps on either side let the contact end and begin again. A pick that looked only at
    // entering would pay here, so it is the cleared pickable flag that prevents it.
    Step(2);
    second->transform()->SetPosition({0.2f, 0, 0});
    Step(2);
    EXPECT_EQ(till->credits, (std::vector<int>{2, 3}));
}

TEST_F(SoftCurrencyPresenterTest, HideFadesTheCounterOutThenDeactivatesIt) {
    Run();
    SoftCurrencyDisplay* counter = Counter("Earned");
    auto* group = counter->GetComponent<Eng::CanvasGroup>();
    counter->Hide();
    driver.Run(0.05);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_GT(group->alpha, 0.0f);
    const float halfway = group->alpha;
    driver.Run(0.03);
    // This also shows that the fade is still running at 0.08 s, since its end puts the alpha back
    // to 1.
    EXPECT_LT(group->alpha, halfway) << "towards 0";
    driver.Run(0.05);
    EXPECT_FALSE(counter->sceneObject()->activeSelf());
    // Restored when the counter is deactivated. Left at 0, it would be invisible when activated
    // again.
    EXPECT_EQ(group->alpha, 1.0f) << "at full opacity when shown again";
}

}  // namespace
