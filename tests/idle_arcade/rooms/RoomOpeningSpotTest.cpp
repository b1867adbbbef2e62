/*
 * Follows room opening spots from locked to open to bought, with the camera shot, the gradual
 * payment, the room's arrival and the save file. The first fixture uses the spot already placed in
 * the scene: its condition must come true and its shot must play before the player can stand on it
 * and pay. The second makes a spot by hand that opens after enough visitors have been served.
 * Saved values are read from disk after a flush, and some tests restart the world to see what
 * comes back.
 */
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/saves/RoomsSaveData.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/ProcessedVisitorsRoomOpeningSpot.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomOpeningSpotInteractItem.h"
#include "idle_arcade/views/scene/AboveArrow.h"
#include "tests/idle_arcade/support/TestUnits.h"
#include "tests/idle_arcade/support/WorldFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using IdleArcadeTest::TestConditionRosProvider;
using State = BuyableItemState;

// Room B's opening spot in room A: priced by the rooms list's curve (200 at level 1, +100 a
// level), locked until room A's test condition holds.
class RoomOpeningSpotTest : public IdleArcadeTest::WorldFixture {
protected:
    // The world must exist before Wire, which looks everything up in it.
    void SetUp() override {
        WorldFixture::SetUp();
        Wire();
    }
    // Finds the objects of the current world, so it has to run again after a restart. Pointers a
    // test took for itself before then must be fetched again too.
    void Wire() {
        spot = world->Find("OpeningSpotB")->GetComponent<ByConditionRoomOpeningSpot>();
        auto* context = world->room("RoomA")->GetComponent<Eng::Di::SceneObjectContext>();
        condition = context->GetContainer()->Resolve<TestConditionRosProvider>();
        cameras = world->sceneContainer().Resolve<OrvikCore::Game::VirtualCameraController>();
        money = world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
        paying = world->sceneContainer().Resolve<GraduallyPayingController>();
        // Without gravity the player stays at the height where StandOnSpot puts it.
        world->player().rigidbody()->useGravity = false;
    }
    void Restart() {
        WorldFixture::Restart();
        Wire();
    }
    Eng::VirtualCamera* shotCamera() { return world->Find("OpeningSpotBCamera")->GetComponent<Eng::VirtualCamera>(); }
    nlohmann::json SaveFile() const {
        world->platform().saveStore->Flush();
        std::ifstream in(data.path() / "SaveFile.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    // A key that is not in the file reads as 0, the same as a saved 0.
    int SaveOf(const std::string& key) const {
        const nlohmann::json file = SaveFile();
        return file.contains(key) ? file[key]["value"].get<int>() : 0;
    }
    std::string PriceText() { return spot->buySpot()->GetComponentInChildren<Eng::Text>(true)->text; }
    int Money() { return static_cast<int>(money->total()); }
    // Acts out an arrival: the player is moving while it is placed on the spot, two frames run,
    // and then it stops. Callers run the further frames that the payment takes.
    void StandOnSpot() {
        MainCharacterView& player = world->player();
        player.Moving(1);
        player.transform()->SetPosition(spot->transform()->position());
        frames(2);
        player.Moving(0);
    }
    // The condition comes true and the spot's opening shot plays out.
    void OpenSpot() {
        condition->SetMet(true);
        ASSERT_TRUE(frames.Until([&] { return spot->state() == State::Open; }, 200));
    }

    ByConditionRoomOpeningSpot* spot = nullptr;
    TestConditionRosProvider* condition = nullptr;
    OrvikCore::Game::VirtualCameraController* cameras = nullptr;
    OrvikCore::Game::PlayerSoftCurrencyCollectModel* money = nullptr;
    GraduallyPayingController* paying = nullptr;
};

TEST_F(RoomOpeningSpotTest, AFreshSpotIsPricedByItsQueuePlaceAndLockedUntilItsCondition) {
    EXPECT_EQ(world->roomsOpening().roomOpeningSpots, std::vector<RoomOpeningSpot*>{spot});
    EXPECT_EQ(spot->price(), 200);
    EXPECT_EQ(spot->payed(), 0);
    EXPECT_EQ(PriceText(), "$200");
    EXPECT_EQ(spot->state(), State::Locked);
    EXPECT_TRUE(spot->buySpot()->locked());
    EXPECT_TRUE(world->Find("WhenLocked")->activeSelf());
    auto* item = spot->GetComponent<RoomOpeningSpotInteractItem>();
    auto* player = world->playerContainer().Resolve<InteractorCharacterModel>();
    EXPECT_FALSE(item->CanInteract(player));
    condition->SetMet(true);
    ASSERT_TRUE(frames.Until([&] { return spot->state() == State::Open; }, 200));
    EXPECT_TRUE(item->CanInteract(player));
    // The price rises with the place in the queue: 200 for 0, 300 for 1 and 400 for 2. This spot
    // has place 0, hence the 200 above.
    for (int i : {0, 1, 2}) EXPECT_EQ(world->roomsOpening().QueuePrice(i), 200 + 100 * i);
}

// The condition comes true: the spot's camera shot plays, then the spot opens with its arrow; the
// main camera comes back after 3 s; later changes leave the spot alone.
TEST_F(RoomOpeningSpotTest, TheConditionOpensTheSpotOnceWithItsCameraShot) {
    ASSERT_TRUE(cameras->isMainActive());
    condition->SetMet(true);
    // The camera switches within the SetMet call itself, before any frame, while the spot is still
    // locked.
    EXPECT_EQ(cameras->activeVirtualCamera(), shotCamera());
    EXPECT_EQ(spot->state(), State::Locked) << "it opens when the blend into the shot has ended";
    ASSERT_TRUE(frames.Until([&] { return spot->state() == State::Open; }, 200));
    ASSERT_NE(spot->aboveArrow(), nullptr);
    EXPECT_TRUE(spot->aboveArrow()->sceneObject()->activeSelf());
    EXPECT_FALSE(world->Find("WhenLocked")->activeSelf());
    frames.Seconds(3.2);
    EXPECT_TRUE(cameras->isMainActive());

    // Announces a change by hand while the condition still holds, as a repeated event would. The
    // spot is already open and must not play its shot again.
    condition->onChange.Dispatch();
    frames(5);
    EXPECT_TRUE(cameras->isMainActive()) << "no second shot";
}

// Without a camera for its shot the spot does not wait for a blend that never comes.
TEST_F(RoomOpeningSpotTest, ASpotWithoutItsCameraStillOpens) {
    Eng::Object::Destroy(world->Find("OpeningSpotBCamera"));
    // Lets the destroyed camera go before the condition comes true, so the spot finds none to use.
    frames(1);
    condition->SetMet(true);
    // One frame is enough here, as there is no blend to wait for.
    frames(1);
    EXPECT_EQ(spot->state(), State::Open);
    EXPECT_TRUE(cameras->isMainActive());
}

// Paying the spot: each step is saved, the last raises onPayed before the spot goes, room B drops
// in from above, is saved open and becomes the stage.
TEST_F(RoomOpeningSpotTest, PayingTheSpotDropsTheRoomInAndSavesIt) {
    OpenSpot();
    money->earned(1000);
    Room* b = world->room("RoomB");
    bool payedWhileShown = false;
    // SaveOf flushes and reads the file inside the callback. An amount below 200 there shows that
    // onPayed comes before the final step is saved, and the active check shows that it comes
    // before the spot is hidden.
    spot->onPayed.On([&] { payedWhileShown = spot->sceneObject()->activeSelf() && SaveOf("PayedToOpenRoomB") < 200; });
    StandOnSpot();
    bool conserved = true;
    ASSERT_TRUE(frames.Until(
        [&] {
            // Checked at each poll: what leaves the player's money must already be on the spot,
            // for example 990 + 10, so no amount is lost between the two.
            conserved = conserved && Money() + spot->payed() == 1000;
            return b->isActive();
        },
        300));
    EXPECT_TRUE(conserved);
    EXPECT_TRUE(payedWhileShown);
    EXPECT_EQ(Money(), 800);
    // The wait ended as soon as the room became active, so it is still high up. After another 1.2
    // s it has landed at height 0 and is ready.
    EXPECT_GT(b->transform()->position().y, 5) << "dropping in";
    EXPECT_FALSE(spot->sceneObject()->activeSelf());
    frames.Seconds(1.2);
    EXPECT_TRUE(b->isReady());
    EXPECT_NEAR(b->transform()->position().y, 0, 1e-4);
    EXPECT_EQ(world->level()->currentStage()->id(), "RoomB");
    const nlohmann::json file = SaveFile();
    // RoomB stands alone in the list; RoomA, where the spot is, does not appear in it.
    EXPECT_EQ(file["Rooms"]["value"]["_active"], nlohmann::json({"RoomB"}));
    EXPECT_EQ(SaveOf("PayedToOpenRoomB"), 200);

    Restart();
    EXPECT_TRUE(world->room("RoomB")->isActive());
    EXPECT_EQ(spot->state(), State::Bought);
    EXPECT_FALSE(spot->sceneObject()->activeSelf());
    // A spot that comes up bought has no property for saving payments, so code that reads it must
    // expect null.
    EXPECT_EQ(spot->payedSaveProperty(), nullptr);
}

// With 12 money: 10 and 2, the spot flashes; every step is saved, and a restart shows 188 left.
TEST_F(RoomOpeningSpotTest, APartialPaymentIsSavedAtEveryStepAndKeptAcrossARestart) {
    OpenSpot();
    money->earned(12);
    std::vector<int> saved;
    StandOnSpot();
    // Reads the file at each poll and notes a value just when it differs from the last one. The
    // list is therefore the order of saved steps: 0 before paying, then 10, then 12.
    ASSERT_TRUE(frames.Until(
        [&] {
            const int now = SaveOf("PayedToOpenRoomB");
            if (saved.empty() || saved.back() != now) saved.push_back(now);
            return !paying->isRunning() && spot->payed() == 12;
        },
        100));
    EXPECT_EQ(saved, (std::vector<int>{0, 10, 12}));
    EXPECT_EQ(PriceText(), "$188");

    Restart();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(spot->state(), State::Open) << "the saved condition still holds";
    EXPECT_EQ(spot->payed(), 12);
    EXPECT_EQ(PriceText(), "$188");
    // Exactly what is left: 12 + 188 = 200 opens the room and leaves no money. Had the 12 been
    // forgotten, 188 would not be enough.
    money->earned(188);
    StandOnSpot();
    ASSERT_TRUE(frames.Until([&] { return world->room("RoomB")->isActive(); }, 300));
    EXPECT_EQ(Money(), 0);
}

}  // namespace

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// A spot opened by served visitors, made in room A for a room that is not open: 0/3 at first,
// one more for every visitor handed a product, open after the third, never above 3/3.
class ProcessedVisitorsSpotTest : public IdleArcadeTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Room* a = world->room("RoomA");
        Eng::SceneObject* object = Eng::Instantiate(
            Eng::Assets::LoadTemplate("tests/idle_arcade/templates/ProcessedVisitorsSpot"), a->transform());
        spot = object->GetComponent<ProcessedVisitorsRoomOpeningSpot>();
        text = object->GetComponentInChildren<Eng::Text>(true);
        // Taken from the same container that injects the spot below, so that Serve dispatches on
        // the hub the spot listens to.
        hub = a->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer()->Resolve<OrvikSignals::SignalHub>();
        // Injection comes before the price and Init, so the spot has its dependencies when it is
        // set up against the saved rooms.
        a->GetComponent<Eng::Di::SceneObjectContext>()->GetContainer()->InjectSceneObject(*object);
        spot->SetPrice(100);
        spot->Init(*world->roomsOpening().roomsSaveData->value());
    }
    // Sends the signal with null for both arguments, which is enough because the count goes by the
    // signal and not by who was served.
    void Serve() { hub->Get<IASgnl::VisitorSignals::AcceptProduct>()->Dispatch(nullptr, nullptr); }

    ProcessedVisitorsRoomOpeningSpot* spot = nullptr;
    Eng::Text* text = nullptr;
    OrvikSignals::SignalHub* hub = nullptr;
};

TEST_F(ProcessedVisitorsSpotTest, ServedVisitorsCountUpToTheAmountAndOpenTheSpot) {
    EXPECT_EQ(spot->state(), BuyableItemState::Locked);
    EXPECT_EQ(text->text, "0/3");
    Serve();
    Serve();
    EXPECT_EQ(text->text, "2/3");
    EXPECT_EQ(spot->state(), BuyableItemState::Locked);
    Serve();
    EXPECT_EQ(text->text, "3/3");
    Serve();  // past the amount: the subscription has ended
    EXPECT_EQ(text->text, "3/3");
    // The saved count stops at 3 as well, so the fourth visitor changes neither the text nor the
    // save.
    EXPECT_EQ(spot->countSaveProperty()->value(), 3);
    // The third visitor completes the count at once, but the spot opens later, so frames have to
    // run before the state is checked.
    ASSERT_TRUE(frames.Until([&] { return spot->state() == BuyableItemState::Open; }, 300)) << "after the punch";
}

}  // namespace
