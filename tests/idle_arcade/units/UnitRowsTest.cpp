/*
 * Plays the desk row of a room in the running test world and checks what it shows, what it charges
 * and what it saves. Most tests either write the saved record and let the row work out its state,
 * or walk the player onto a desk and step frames until the payment ends. Money, record and save
 * file are then compared, some of them again after a restart over the same folder. The last two
 * tests leave the row aside: one checks the default payment curve, the other the save data of
 * processing units.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game_framework/signals/IUIWindowSignals.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/windows/IUIWindow.h"
#include "idle_arcade/api/IPaymentProvider.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/saves/ProcessingUnitsSaveData.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/buying/NoMoneyCallback.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/TestUnits.h"
#include "tests/idle_arcade/support/WorldFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::TestDesk;
using IdleArcadeTest::TestDesks;
using IdleArcadeTest::TestDesksController;
using State = BuyableItemState;

// The desk row of room B in the test level: four desks, the third bought by a rewarded video;
// desks cost 100 at level 1 and 100 more per level.
class UnitRowsTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Wire();
    }
    // Fetches everything the tests use from the containers of the current world. These pointers
    // die with that world, so it has to run again after every restart.
    void Wire() {
        Room* b = world->room("RoomB");
        // Room B may be closed at the start, and its desks are needed active.
        if (!b->isActive()) world->roomsOpening().SetRoomActive(*b->dataConfig());
        frames.Seconds(1.2);  // the room's drop-in
        auto* context = b->GetComponent<Eng::Di::SceneObjectContext>();
        row = context->GetContainer()->Resolve<TestDesksController>();
        desks = context->GetContainer()->Resolve<TestDesks>();
        money = world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
        paying = world->sceneContainer().Resolve<GraduallyPayingController>();
        world->sceneContainer().Resolve<OrvikSignals::SignalHub>()->Get<IASgnl::Misc::NoMoney>()->On([this] { ++noMoney; });
        // The tests place the player by hand, so gravity must not move the body in between.
        world->player().rigidbody()->useGravity = false;
    }
    // Hides the fixture's Restart. The counter goes back to zero because Wire subscribes afresh on
    // the new scene's hub.
    void Restart() {
        WorldFixture::Restart();
        noMoney = 0;
        Wire();
    }
    TestDesk* desk(int i) { return (*desks)[i]; }
    BuyableItem* item(int i) { return desk(i)->buyableItem(); }
    std::vector<State> States() {
        std::vector<State> states;
        for (int i = 0; i < desks->Count(); ++i) states.push_back(item(i)->state());
        return states;
    }
    // A reference into the row's own record: what a test writes here is what the next
    // ValidateOpenAmount reads.
    UnitBuyableAndInteractInternalSaveData& record() { return *row->saveData->value(); }
    nlohmann::json SaveFile() const {
        // Pending values are written out first, or the file could lag behind the row. Without a
        // file the result is a null json value.
        world->platform().saveStore->Flush();
        std::ifstream in(data.path() / "SaveFile.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    int Money() { return static_cast<int>(money->total()); }
    // The player walks onto a desk's buy spot and stops there.
    void StandOn(int i) {
        MainCharacterView& player = world->player();
        player.Moving(1);
        // The jump happens while the player counts as moving, and two frames pass before the stop,
        // so the arrival is seen before the player stands still.
        player.transform()->SetPosition(desk(i)->transform()->position());
        frames(2);
        player.Moving(0);
    }
    // The player walks away from every desk.
    void StepOff() {
        MainCharacterView& player = world->player();
        player.Moving(1);
        player.transform()->SetPosition(Eng::Vector3(1.5f, 0, 14));
        frames(2);
        player.Moving(0);
    }
    std::string PriceText(int i) {
        return item(i)->GetComponent<BuyableItemWithBuySpot<>>()->buySpot()->GetComponentInChildren<Eng::Text>(true)->text;
    }

    TestDesksController* row = nullptr;
    TestDesks* desks = nullptr;
    OrvikCore::Game::PlayerSoftCurrencyCollectModel* money = nullptr;
    GraduallyPayingController* paying = nullptr;
    int noMoney = 0;
};

// One line of the table: the list's switches, then the saved record, then the expected states and
// the expected money desk. openAmount counts the places opened without a video and rvBought those
// opened by one, so their sum is the number of bought desks unless the record completes another
// purchase.
struct RowCase {
    const char* name;
    bool hide, rv;
    std::vector<int> rvNums;
    bool lastRv;
    int openAmount, rvBought, payed;
    std::vector<State> states;
    int openIndex;  // -1: none
    int openPrice, openPayed;
};

// The row's state rule over the saved record and the list's switches.
TEST_F(UnitRowsTest, TheRowShowsTheSavedPurchasesTheOpenUnitAndTheOffers) {
    // clang-format off
    const std::vector<RowCase> cases = {
        {"first start", false, false, {}, false, 1, 0, 0, {State::Bought, State::Open, State::Locked, State::Locked}, 1, 100, 0},
        {"three bought, 40 paid", false, false, {}, false, 3, 0, 40, {State::Bought, State::Bought, State::Bought, State::Open}, 3, 300, 40},
        {"hidden when locked", true, false, {}, false, 1, 0, 0, {State::Bought, State::Open, State::Hidden, State::Hidden}, 1, 100, 0},
        {"the open place free", false, false, {}, false, 0, 0, 0, {State::Bought, State::Open, State::Locked, State::Locked}, 1, 100, 0},
        {"paid in full before", false, false, {}, false, 1, 0, 100, {State::Bought, State::Bought, State::Open, State::Locked}, 2, 200, 0},
        {"a rewarded place", false, true, {2}, false, 1, 0, 0, {State::Bought, State::Open, State::Open, State::Locked}, 1, 100, 0},
        {"money part past the offer", false, true, {2}, false, 2, 0, 0, {State::Bought, State::Bought, State::Open, State::Open}, 3, 200, 0},
        {"offer after its predecessor", true, true, {2}, true, 1, 0, 0, {State::Bought, State::Open, State::Hidden, State::Hidden}, 1, 100, 0},
        {"offer shown, the last waits", true, true, {2}, true, 2, 0, 0, {State::Bought, State::Bought, State::Open, State::Hidden}, -1, 0, 0},
        {"offers in order only", false, true, {1, 2}, false, 1, 0, 0, {State::Bought, State::Open, State::Locked, State::Open}, 3, 100, 0},
        {"an offer bought", false, true, {1, 2}, false, 1, 1, 0, {State::Bought, State::Bought, State::Open, State::Open}, 3, 100, 0},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        desks->Configure(c.hide, c.rv, c.rvNums, c.lastRv);
        // The cases share one row, so the offer marks of the case before are cleared first.
        for (int i = 0; i < desks->Count(); ++i) item(i)->SetAsRv(false);
        record().openAmount(c.openAmount);
        record().rvBoughtAmount(c.rvBought);
        record().payed(c.payed);
        // The price follows openAmount and not the desk's place: with openAmount 2 and desk 2 as
        // an offer, desk 3 costs 200. A record already paid in full is settled here: openAmount 1
        // with 100 paid buys desk 1, puts the payment back to 0 and opens desk 2 at 200.
        row->ValidateOpenAmount();
        EXPECT_EQ(States(), c.states);
        // The open unit is the desk that money can buy; offers stand open beside it without
        // counting. When desk 2 is on offer and the last desk also waits for a video, no money
        // desk is left and the result is null.
        EXPECT_EQ(row->openUnit(), c.openIndex < 0 ? nullptr : desk(c.openIndex));
        if (c.openIndex >= 0) {
            EXPECT_EQ(item(c.openIndex)->price(), c.openPrice);
            EXPECT_EQ(item(c.openIndex)->payed(), c.openPayed);
            EXPECT_FALSE(item(c.openIndex)->isRv());
        }
        for (int i = 0; i < desks->Count(); ++i) {
            // The desk's visual belongs to bought desks alone; an open, locked or hidden one must
            // not show it.
            EXPECT_EQ(desk(i)->visual()->activeSelf(), c.states[i] == State::Bought) << "desk " << i;
            if (c.states[i] == State::Bought) {
                EXPECT_TRUE(desk(i)->isActive()) << "desk " << i;
            }
        }
    }
}

TEST_F(UnitRowsTest, LockingTheWholeRowLeavesNoUnitOpenAndAnOfferNeedsAFill) {
    // An amount of -1 locks even desk 0, which an amount of 0 would still leave bought.
    row->SetOpenAmount(-1, false, false);
    EXPECT_EQ(States(), std::vector<State>(4, State::Locked));
    EXPECT_EQ(row->openUnit(), nullptr);
    EXPECT_FALSE(desk(1)->interactItem()->enabled());

    // Brings the row back from the lock, with desk 0 bought, desk 1 open for money and desk 2 on
    // offer.
    row->ValidateOpenAmount();
    InteractItem* offer = desk(2)->interactItem();
    EXPECT_TRUE(item(2)->isRv());
    // An offer must not start at a mere touch: it fills for one second, while the money desk
    // reacts at once and goes on for as long as the player stands there.
    EXPECT_FALSE(offer->instant());
    EXPECT_EQ(offer->interactTimeout(), 1);
    EXPECT_TRUE(desk(1)->interactItem()->instant());
    EXPECT_TRUE(desk(1)->interactItem()->continued());
    EXPECT_FALSE(desk(0)->interactItem()->continued());
}

// With 1000 money the desk of 100 is paid in 20 steps of 5; money and payment add up at every
// frame; the desk is bought, grows in and the next money desk opens at 200.
TEST_F(UnitRowsTest, StandingOnTheOpenDeskPaysItInStepsThenTheNextDeskOpens) {
    money->earned(1000);
    int bought = 0;
    row->onBuyingComplete.On([&](TestDesk* d) {
        EXPECT_EQ(d, desk(1));
        ++bought;
    });
    StandOn(1);
    std::vector<int> steps;
    int before = 0;
    bool conserved = true;
    ASSERT_TRUE(frames.Until(
        [&] {
            // Buying the desk clears the recorded payment, so from then on the full price of 100
            // stands in for it. Without this the sum would seem to drop from 1000 to 900.
            const int payed = item(1)->state() == State::Open ? item(1)->payed() : 100;
            // Only changes are noted, so frames between two steps add nothing to the list.
            if (payed != before) steps.push_back(payed - before), before = payed;
            conserved = conserved && Money() + payed == 1000;
            return bought == 1;
        },
        300));
    EXPECT_EQ(steps, std::vector<int>(20, 5));
    EXPECT_TRUE(conserved);
    EXPECT_EQ(Money(), 900);
    // Desk 2 is the rewarded offer, so money moves on from desk 1 to desk 3. Two places are now
    // opened without a video, which makes its price 200.
    EXPECT_EQ(States(), (std::vector<State>{State::Bought, State::Bought, State::Open, State::Open}));
    EXPECT_EQ(row->openUnit(), desk(3));
    EXPECT_EQ(item(3)->price(), 200);
    EXPECT_EQ(row->vfxPlayed, 1);
    EXPECT_EQ(desk(1)->activations, 1);
    // Gives the desk time to finish growing to full size.
    frames.Seconds(1);
    EXPECT_NEAR(desk(1)->visual()->transform()->localScale().x, 1, 1e-4);
    // The purchase is in the file as a whole: the amount went from 1 to 2 and the payment is back
    // at 0, so a restart could not charge for desk 1 again.
    EXPECT_EQ(SaveFile()[TestDesksController::kSaveKey],
              (nlohmann::json{{"__type", "[A]UnitBuyableAndInteractSaveData"},
                              {"value", {{"_openAmount", 2}, {"_rvBoughtAmount", 0}, {"_payed", 0}}}}));

    // A bought desk is used, not paid.
    StepOff();
    // Read after stepping off, so that only uses from the second visit can raise it.
    const int uses = desk(1)->uses;
    StandOn(1);
    frames(5);
    EXPECT_GT(desk(1)->uses, uses);
    EXPECT_EQ(Money(), 900);
}

// With 12 money: 5, 5, 2, the spot flashes, NoMoney; the 12 are saved and a restart shows 88 left.
TEST_F(UnitRowsTest, RunningOutOfMoneySavesThePartialPaymentAcrossARestart) {
    money->earned(12);
    StandOn(1);
    // Waiting for the 12 alone could stop too early; the payment must also have ended, since that
    // is when the lack of money is reported.
    ASSERT_TRUE(frames.Until([&] { return item(1)->payed() == 12 && !paying->isRunning(); }, 100));
    EXPECT_EQ(noMoney, 1);
    EXPECT_EQ(Money(), 0);
    // The spot shows what is left and not the full price: 100 - 12 = 88.
    EXPECT_EQ(PriceText(1), "$88");
    auto* flash = item(1)->GetComponent<BuyableItemWithBuySpot<>>()->buySpot()->GetComponent<FlashShapeNoMoneyCallback>();
    EXPECT_TRUE(Eng::Tweens::IsTweening(flash)) << "the spot flashes";
    EXPECT_EQ(SaveFile()[TestDesksController::kSaveKey]["value"]["_payed"], 12);

    // Item, row and money are looked up anew by the restart, so the checks below read values
    // loaded from the save folder.
    Restart();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(item(1)->payed(), 12);
    EXPECT_EQ(item(1)->leftToPay(), 88);
    EXPECT_EQ(PriceText(1), "$88");
}

// The program ends in the middle of a payment: every step was saved with the money it took.
TEST_F(UnitRowsTest, AnInterruptedPaymentIsConservedAcrossARestartAndCanBeFinished) {
    money->earned(1000);
    StandOn(1);
    // Long enough for some steps and too short for all twenty; the next line makes sure the
    // payment is still running.
    frames.Seconds(0.73);
    ASSERT_TRUE(paying->isRunning());
    // The world is torn down with the player still on the desk, so no stepping off gets a chance
    // to save anything.
    Restart();
    const int paid = item(1)->payed();
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 100);
    // A step saved without its money, or money taken without its step, would break this sum.
    EXPECT_EQ(Money() + paid, 1000);

    StandOn(1);
    ASSERT_TRUE(frames.Until([&] { return item(1)->state() == State::Bought; }, 300));
    // Both runs together took exactly 100, so the second one paid only the rest.
    EXPECT_EQ(Money(), 900);
}

// Stepping off in the moment between the last step and the row's update must not carry the
// payment over to the next desk.
TEST_F(UnitRowsTest, SteppingOffRightAfterTheLastStepLeavesTheNextDeskUnpaid) {
    money->earned(1000);
    StandOn(1);
    // Waits for the last step and not for the Bought state, to catch the row before it has reacted
    // to the full payment.
    ASSERT_TRUE(frames.Until([&] { return item(1)->leftToPay() == 0; }, 300));
    StepOff();
    // The finished payment must be gone from the record already; if the 100 stayed, desk 3 would
    // open with half of its 200 paid.
    EXPECT_EQ(record().payed(), 0);
    frames.Seconds(1);
    EXPECT_EQ(row->openUnit(), desk(3));
    EXPECT_EQ(item(3)->payed(), 0);
    EXPECT_EQ(item(3)->leftToPay(), 200);
    EXPECT_EQ(Money(), 900);
}

// Walking off a rewarded offer keeps the money desk's payment; the video buys the desk it was
// shown on, and the dialog, once hidden, is left alone.
TEST_F(UnitRowsTest, AWatchedOfferBuysItsDeskAndWalkingOffItKeepsTheMoneyPayment) {
    Eng::LogCapture log;
    record().payed(30);
    row->ValidateOpenAmount();
    // Desk 2 is the offer, while the 30 belong to desk 1, so ending the interaction here must
    // leave them alone.
    row->OnStopInteraction(desk(2));
    EXPECT_EQ(record().payed(), 30);

    RvOpenTileDialog* dialog = nullptr;
    // Subscribed before the player steps on the desk, so the creation of the dialog cannot be
    // missed.
    world->sceneContainer().Resolve<OrvikSignals::SignalHub>()->Get<OrvikCore::Game::IUIWindowSignals::Created>()->On(
        [&](OrvikCore::Game::IUIWindow* window) {
            if (auto* d = dynamic_cast<RvOpenTileDialog*>(window)) dialog = d;
        });
    StandOn(2);
    ASSERT_TRUE(frames.Until([&] { return dialog != nullptr; }, 200)) << "the offer after a 1 s fill";
    EXPECT_EQ(dialog->rvPlacementName, "RvOpenTile");
    // The reference turns false once the dialog is destroyed, which the raw pointer could not
    // tell.
    const Eng::Ref<RvOpenTileDialog> shown(dialog);
    dialog->onSuccess.Dispatch();  // the video was watched
    EXPECT_TRUE(dialog->hiding());
    // The dialog needs time to play its hiding and be removed; the purchase is checked after that.
    frames.Seconds(1.5);
    EXPECT_FALSE(shown) << "the dialog hid and went";
    EXPECT_EQ(record().rvBoughtAmount(), 1);
    EXPECT_EQ(item(2)->state(), State::Bought);
    // The video counts in its own amount: the 30 stay paid and desk 1 is still the one open for
    // money.
    EXPECT_EQ(record().payed(), 30);
    EXPECT_EQ(row->openUnit(), desk(1));
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

TEST_F(UnitRowsTest, AVideoForAnOfferThatIsNotNextBuysNothing) {
    Eng::LogCapture log;
    // Desks 1 and 2 are both offers and none has been bought, so desk 1 is next and the call for
    // desk 2 must be turned down.
    desks->Configure(false, true, {1, 2}, false);
    row->ValidateOpenAmount();
    row->OnBuy(desk(2), true);
    EXPECT_EQ(record().rvBoughtAmount(), 0);
    // The refusal is one error that names the desk's object; the comparison of the whole list also
    // rules out further errors.
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"The rewarded unit Desk2 is not the next one to buy."});
}

// What a served visitor pays: the settings' default payment curve at the station's modifier.
TEST_F(UnitRowsTest, TheDefaultPaymentFollowsTheSettingsCurve) {
    auto* payments = world->sceneContainer().Resolve<IPaymentProvider>();
    ASSERT_NE(payments, nullptr);
    auto& settings = IdleArcadeSettings::def();
    // The settings object is shared beyond this test, so its curve is kept here and put back at
    // the end. The checks in between are EXPECTs, which do not leave the test early and skip that.
    const auto saved = settings.defaultPaymentConfig;
    EXPECT_EQ(payments->GetPayment(3), 0) << "no curve set";
    settings.defaultPaymentConfig = std::make_shared<OrvikCore::Game::UpgradePropertyDataConfig>();
    settings.defaultPaymentConfig->valueConfig = {
        .start = 10, .step = 5, .formula = OrvikCore::Game::GameBalanceFormula::Plus, .measuringUnit = {}};
    // The modifier acts as the level of the curve, with level 1 at the start value: 2 gives 10 + 5
    // = 15 and 5 gives 10 + 4 * 5 = 30.
    for (const auto& [modificator, payment] : std::vector<std::pair<int, int>>{{1, 10}, {2, 15}, {5, 30}})
        EXPECT_EQ(payments->GetPayment(modificator), payment) << modificator;
    settings.defaultPaymentConfig = saved;
}

TEST(ProcessingUnitsSaveDataTest, AmountsAreReadByIndexAndWrittenInOrder) {
    TestSupport::TempDir dir;
    auto store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{dir.path()});
    ProcessingUnitsSaveData data(store, "DesksProcessing");
    auto record = data.value();
    EXPECT_EQ(record->GetProductsAmount(0), 0) << "no list yet";
    record->SetProductsAmount(0, 4);
    record->SetProductsAmount(1, 5);
    record->SetProductsAmount(2, 6);
    // Writes over an amount that exists already; its neighbours must keep 4 and 6.
    record->SetProductsAmount(1, 7);
    record->SetVisitorsAmount(0, 2);
    // Index 7 lies past the end and -1 before the start; both read as 0 instead of failing.
    for (const auto& [index, amount] : std::vector<std::pair<int, int>>{{0, 4}, {1, 7}, {2, 6}, {7, 0}, {-1, 0}})
        EXPECT_EQ(record->GetProductsAmount(index), amount) << index;
    // Visitors have amounts of their own: index 1 was set for products only.
    EXPECT_EQ(record->GetVisitorsAmount(1), 0);
    store->Flush();
    // A second store over the same folder has to take its values from the disk, which proves that
    // the flush wrote them.
    ProcessingUnitsSaveData reread(std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{dir.path()}), "DesksProcessing");
    EXPECT_EQ(reread.value()->GetProductsAmount(1), 7);
    EXPECT_EQ(reread.value()->GetVisitorsAmount(0), 2);
}

}  // namespace
