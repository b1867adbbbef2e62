/*
 * Puts a buyable item through its states and payments and checks what its spot shows. Looks
 * condenses the visible parts into one string, so that a case compares with a single expected
 * text. State, price and payments are changed on the item and read from the spot, which proves
 * that the changes reach it without a further call.
 */
#include "idle_arcade/views/buying/BuySpot.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "tests/idle_arcade/support/TestBuyable.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::TestBuyable;

class BuySpotTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        buyable = world->Find("BuyableA")->GetComponent<TestBuyable>();
        spot = buyable->buySpot();
    }
    bool Shown(const char* child) const { return world->Find(child)->activeSelf(); }
    // The order matters: a hidden item or spot is reported first, as the active flags of the parts
    // say nothing about what is visible then. The search for the price text includes inactive
    // children, because the text may be switched off.
    std::string Looks() const {
        if (!buyable->sceneObject()->activeSelf()) return "item hidden";
        if (!spot->sceneObject()->activeSelf()) return "spot hidden";
        std::string s;
        if (Shown("Lock")) s += "lock ";
        if (Shown("Rv")) s += "badge ";
        if (world->Find("Price")->GetComponentInChildren<Eng::Text>(true)->sceneObject()->activeSelf())
            s += world->Find("Price")->GetComponentInChildren<Eng::Text>(true)->text;
        return s;
    }

    TestBuyable* buyable = nullptr;
    BuySpot* spot = nullptr;
};

TEST_F(BuySpotTest, EachStateShowsItsPartsOfTheSpot) {
    struct Case {
        BuyableItemState state;
        bool rv;
        const char* looks;
    };
    const std::vector<Case> cases = {
        {BuyableItemState::Open, false, "$100"},          {BuyableItemState::Open, true, "badge "},
        {BuyableItemState::Locked, false, "lock "},       {BuyableItemState::Locked, true, "lock badge "},
        {BuyableItemState::Bought, false, "spot hidden"}, {BuyableItemState::Hidden, false, "item hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looks);
        // The badge is cleared before the state is set and turned on after it, because entering
        // Locked hides the badge and the previous case must leave nothing behind.
        buyable->SetAsRv(false);
        buyable->SetState(c.state);
        if (c.rv) buyable->SetAsRv(true);
        EXPECT_EQ(Looks(), c.looks);
    }
    buyable->SetState(BuyableItemState::Locked);
    buyable->SetAsRv(true);
    buyable->SetState(BuyableItemState::Locked);
    EXPECT_EQ(Looks(), "lock ") << "locking again hides the badge";
    buyable->SetAsRv(false);
    EXPECT_EQ(Looks(), "lock $100") << "as written, the plain spot's price shows also while locked";
}

TEST_F(BuySpotTest, ThePriceShownIsWhatIsLeftAndPayingNeverGoesBeyondThePrice) {
    buyable->SetPayed(30);
    EXPECT_EQ(Looks(), "$70");
    int payedSignals = 0;
    buyable->onPayed.On([&] { ++payedSignals; });
    buyable->Pay(50);
    EXPECT_EQ(buyable->leftToPay(), 20);
    EXPECT_EQ(payedSignals, 0);
    // 80 of 100 is paid by now, so of the 500 offered only 20 is taken; the signal comes with the
    // payment that completes the price.
    buyable->Pay(500);
    EXPECT_EQ(buyable->payed(), 100);
    EXPECT_EQ(buyable->leftToPay(), 0);
    EXPECT_EQ(payedSignals, 1);
    // 100 is already paid, so a price of 80 would leave -20 without the lower bound.
    buyable->SetPrice(80);
    EXPECT_EQ(buyable->leftToPay(), 0) << "never below 0";
}

TEST_F(BuySpotTest, NoMoneyFlashesTheSpotThreeTimesOrIsReportedWithoutACallback) {
    auto* shape = spot->GetComponent<Eng::Renderer>();
    const Eng::Color origin = shape->GetDrawnColor("_Color");
    buyable->NoMoney();
    frames(3);  // 0.06 s: a flash lasts 0.1 s
    EXPECT_GT(shape->GetDrawnColor("_Color").r, origin.r + 0.2f);
    // 0.46 s have passed in all, by which time the flashing must be over and the colour restored
    // exactly.
    frames.Seconds(0.4);
    EXPECT_EQ(shape->GetDrawnColor("_Color"), origin);

    Eng::LogCapture log;
    Eng::SceneObject::Create("Bare")->AddComponent<BuySpot>()->NoMoney();
    EXPECT_EQ(log.Messages(Eng::LogType::Warning), std::vector<std::string>{"NoMoney called for Bare"});
}

}  // namespace
