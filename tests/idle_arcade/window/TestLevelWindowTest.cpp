#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "idle_arcade/controllers/character/LooseRigidbodyRunnerController.h"
#include "idle_arcade/controllers/object/MoneySuitcaseController.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/ui/SoftCurrencyRewardDialog.h"
#include "idle_arcade/views/carrying/MainCharacterHandsNarrowProductsCarrier.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/money/MoneyStorage.h"
#include "idle_arcade/views/money/MoneySuitcaseView.h"
#include "idle_arcade/views/popups/InteractPopUp.h"
#include "idle_arcade/views/products/ProductPanelItem.h"
#include "idle_arcade/views/products/ProductView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/storages/LimitedProductStorage.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/idle_arcade/support/TestBuyable.h"
#include "tests/idle_arcade/support/TestInteractItem.h"
#include "tests/idle_arcade/window/ModuleWindowFixture.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// The module's test level in a real portrait window, frame by frame as the app runs it.
class TestLevelWindowTest : public IdleArcadeTest::ModuleWindowFixture {
protected:
    template <class T>
    std::vector<T*> ShownPopUps() {
        std::vector<T*> found;
        auto* popUps = world->sceneContainer().Resolve<OrvikCore::Game::PopUpsController>();
        for (const auto& ref : popUps->active())
            if (auto* p = dynamic_cast<T*>(ref.Get())) found.push_back(p);
        return found;
    }
    // The player runs to `position` and stops there.
    void StopPlayerAt(const Eng::Vector3& position) {
        MainCharacterView& player = world->player();
        player.Moving(1);
        player.transform()->SetPosition(position);
        Frames(2);
        player.Moving(0);
    }
};

// Blue-grey, green and orange, as the materials give them under the window's light.
bool Bluish(Eng::Color32 p) { return p.b > p.r + 30 && p.b > p.g; }
bool Greenish(Eng::Color32 p) { return p.g > p.r + 30 && p.g > p.b + 30; }
bool Orange(Eng::Color32 p) { return p.r > 150 && p.r > p.g + 60 && p.g > p.b; }
// The fill ring's green and the pop-up's dark backing.
bool FillGreen(Eng::Color32 p) { return p.g > 170 && p.g > p.r + 80 && p.g > p.b + 80; }
bool DarkBacking(Eng::Color32 p) { return p.r < 70 && p.g < 70 && p.b < 90; }
// The buy spot's green and its white price.
bool SpotGreen(Eng::Color32 p) { return p.g > 110 && p.g > p.r + 50 && p.g > p.b + 30; }
bool White(Eng::Color32 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

TEST_F(TestLevelWindowTest, TheStartRoomAndThePlayerAreDrawnAndTheOpenedRoomAppearsBehindIt) {
    Eng::LogCapture log;
    ASSERT_GT(Eng::Screen::height(), Eng::Screen::width());
    auto shot = Shot("start");
    ASSERT_TRUE(shot);
    Room& a = *world->room("RoomA");
    Room& b = *world->room("RoomB");
    // The floor's front left part, beside the player, the opening spot and the storages.
    const Eng::Rect floorA = Projected(RendererOf(a, "Floor"), 0.5f);
    const Eng::Rect floorLeft(floorA.xMin(), floorA.yMin(), floorA.width * 0.35f, floorA.height * 0.4f);
    EXPECT_GT(Share(*shot, floorLeft, Bluish), 0.95f) << "the start room's floor";
    EXPECT_GT(Share(*shot, Projected(RendererOf(world->player(), "Body"), 0.5f), Orange), 0.8f) << "the player";
    const Eng::Rect closed = Projected(RendererOf(b, "Floor"), 0.3f);
    EXPECT_LT(Share(*shot, closed, Greenish), 0.01f) << "the closed room is not drawn";

    world->roomsOpening().SetRoomActive(*b.dataConfig());
    Frames(90);
    shot = Shot("opened");
    ASSERT_TRUE(shot);
    EXPECT_GT(Share(*shot, Projected(RendererOf(b, "Floor"), 0.3f), Greenish), 0.9f) << "the opened room's floor";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// Standing by the desk fills a pop-up over it for 2 s; then the desk is used and the pop-up goes.
TEST_F(TestLevelWindowTest, StandingByADeskFillsAPopUpOverItThenTheDeskIsUsed) {
    Eng::LogCapture log;
    auto* desk = world->Find("Desk")->GetComponent<IdleArcadeTest::TestInteractItem>();
    ASSERT_NE(desk, nullptr);
    StopPlayerAt(Eng::Vector3(3.2f, 0, 1.2f));
    Frames(60);
    const std::vector<InteractPopUp*> shown = ShownPopUps<InteractPopUp>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0]->fillAmount(), 0.5f, 0.05f);
    auto shot = Shot("desk-filling");
    ASSERT_TRUE(shot);
    const Eng::Rect popUp = ScreenRect(*shown[0]);
    ASSERT_GT(popUp.width, 20.0f);
    // Over the desk: the pop-up's point is above the desk's box on the screen.
    const Eng::Rect deskRect = Projected(RendererOf(*desk, "Desk"), 1.0f);
    EXPECT_GT(popUp.center().y, deskRect.center().y);
    EXPECT_NEAR(popUp.center().x, deskRect.center().x, deskRect.width);
    EXPECT_GT(Share(*shot, popUp, FillGreen), 0.05f) << "the half-filled ring";
    EXPECT_GT(Share(*shot, popUp, DarkBacking), 0.2f) << "the backing circle";
    // The ring fills clockwise from the top: its right half is drawn, its left half not yet.
    const Eng::Rect left(popUp.xMin(), popUp.yMin(), popUp.width * 0.4f, popUp.height);
    const Eng::Rect right(popUp.xMin() + popUp.width * 0.6f, popUp.yMin(), popUp.width * 0.4f, popUp.height);
    EXPECT_GT(Share(*shot, right, FillGreen), 3 * Share(*shot, left, FillGreen));

    Frames(90);
    EXPECT_EQ(desk->interacts, 1);
    EXPECT_TRUE(ShownPopUps<InteractPopUp>().empty());
    shot = Shot("desk-used");
    EXPECT_LT(Share(*shot, popUp, FillGreen), 0.01f) << "the pop-up has gone";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// The spot shows its price; standing on it with money pays it down in steps, bills flying from the
// player to it, until it is bought and goes.
TEST_F(TestLevelWindowTest, ABuySpotShowsItsPriceAndStandingOnItPaysItDown) {
    Eng::LogCapture log;
    auto* buyable = world->Find("BuyableA")->GetComponent<IdleArcadeTest::TestBuyable>();
    ASSERT_NE(buyable, nullptr);
    world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>()->earned(1000);
    StopPlayerAt(Eng::Vector3(-0.8f, 0, 2.5f));  // beside the spot, out of its reach
    Frames(30);
    auto shot = Shot("buy-spot");
    ASSERT_TRUE(shot);
    EXPECT_EQ(buyable->payed(), 0);
    const Eng::Rect spot = Projected(RendererOf(*buyable, "BuySpot"), 0.9f);
    EXPECT_GT(Share(*shot, spot, SpotGreen), 0.4f) << "the spot";
    EXPECT_GT(Share(*shot, spot, White), 0.04f) << "its price";

    auto* paying = world->sceneContainer().Resolve<OrvikSDK::Modules::IdleArcade::GraduallyPayingController>();
    // A little in front of its centre: the player steps back to 1 unit away to pay.
    StopPlayerAt(buyable->transform()->position() + Eng::Vector3(0, 0, -0.3f));
    Frames(60);
    EXPECT_NEAR(Eng::Vector3::Distance(world->player().transform()->position(), buyable->transform()->position()), 1.0f,
                0.01f);
    ASSERT_TRUE(paying->isRunning());
    EXPECT_GT(buyable->payed(), 0);
    EXPECT_LT(buyable->payed(), 100);
    shot = Shot("buy-spot-paying");
    ASSERT_TRUE(shot);
    FramesUntil([&] { return !paying->isRunning(); }, 300);
    EXPECT_EQ(buyable->leftToPay(), 0);
    StopPlayerAt(Eng::Vector3(-0.8f, 0, 2.5f));
    Frames(30);
    shot = Shot("buy-spot-bought");
    EXPECT_LT(Share(*shot, spot, SpotGreen), 0.05f) << "the bought spot is gone";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// Brown leather and the reward's gold.
bool Brownish(Eng::Color32 p) { return p.r > 60 && p.r > p.g + 25 && p.g > p.b; }
bool Gold(Eng::Color32 p) { return p.r > 200 && p.g > 150 && p.b < 120; }

// A station's pile of bills lies by the back wall; the suitcase, hidden at first, comes after its
// minute of play, open with money inside; walking up to it shows the reward over the paused game.
TEST_F(TestLevelWindowTest, APileOfBillsAndTheSuitcaseAfterItsCountdownAreDrawn) {
    Eng::LogCapture log;
    auto* pile = world->Find("MoneyPile")->GetComponent<MoneyStorage>();
    pile->Add(30, false, 3);
    Frames(30);
    auto* suitcase = world->Find("Suitcase")->GetComponent<MoneySuitcaseView>();
    // Where it will stand, measured at its full size.
    suitcase->transform()->SetLocalScale(Eng::Vector3::one);
    const Eng::Rect caseRect = Projected(RendererOf(*suitcase, "Case"), 0.6f);
    suitcase->transform()->SetLocalScale(Eng::Vector3::zero);
    auto shot = Shot("money-pile");
    ASSERT_TRUE(shot);
    for (const auto& bill : pile->bills())
        EXPECT_GT(Share(*shot, Projected(RendererOf(*bill, "Bill"), 0.5f), Greenish), 0.6f) << "a bill on the pile";
    EXPECT_GT(Share(*shot, caseRect, Bluish), 0.9f) << "no suitcase before its countdown ends";

    // The rest of its minute of play in big steps, then its appearance frame by frame.
    auto* context = world->Find("MoneySuitcase")->GetComponent<Eng::Di::SceneObjectContext>();
    auto* controller = context->GetContainer()->Resolve<MoneySuitcaseController>();
    while (controller->countdown() > 1.5f) engine->Step(1.0);
    EXPECT_FALSE(suitcase->isActive);
    ASSERT_TRUE(FramesUntil([&] { return suitcase->isActive; }, 120));
    Frames(90);
    shot = Shot("money-suitcase");
    ASSERT_TRUE(shot);
    // The open case shows its money on top.
    EXPECT_GT(Share(*shot, Projected(RendererOf(*suitcase, "Case"), 0.6f), Brownish), 0.3f) << "the suitcase";
    EXPECT_GT(Share(*shot, Projected(RendererOf(*suitcase, "Money"), 0.5f), Greenish), 0.3f) << "the money in it";

    StopPlayerAt(suitcase->transform()->position() + Eng::Vector3(-0.9f, 0, 0));
    ASSERT_TRUE(FramesUntil([] { return !TestSupport::AllInScenes<SoftCurrencyRewardDialog>().empty(); }, 120));
    Frames(60);
    SoftCurrencyRewardDialog& dialog = *TestSupport::AllInScenes<SoftCurrencyRewardDialog>().front();
    shot = Shot("money-suitcase-reward");
    ASSERT_TRUE(shot);
    EXPECT_EQ(dialog.txtReward()->text, "+150");
    EXPECT_GT(Share(*shot, ScreenRect(*dialog.txtReward()), Gold), 0.05f) << "the reward";
    EXPECT_GT(Share(*shot, ScreenRect(*dialog.rvOfferPanel()->btnContinue()), White), 0.5f) << "the take button";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

bool Blue(Eng::Color32 p) { return p.b > 120 && p.b > p.r + 60 && p.b > p.g + 60; }
bool Magenta(Eng::Color32 p) { return p.r > 120 && p.b > 80 && p.g + 60 < p.r; }
bool Light(Eng::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }

Eng::Rect UiRect(Eng::Transform* t) {
    std::array<Eng::Vector3, 4> corners;
    static_cast<Eng::RectTransform*>(t)->GetWorldCorners(corners);
    return Eng::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

TEST_F(TestLevelWindowTest, ThePileTheCarriedStackAndTheProductsPanelAreDrawn) {
    Eng::LogCapture log;
    auto* pile = world->Find("BilletPile")->GetComponent<LimitedProductStorage>();
    pile->Add(4);
    auto* hands = world->Find("HandsCarrier")->GetComponent<MainCharacterHandsNarrowProductsCarrier>();
    // The player comes down to the endless box from behind it, facing the camera, and stays until
    // its hands are full.
    MainCharacterView& player = world->player();
    player.rigidbody()->useGravity = false;
    player.Moving(1);
    player.transform()->SetPositionAndRotation({-1.2f, 0, 7.6f}, Eng::Quaternion::Euler({0, 180, 0}));
    Frames(2);
    player.Moving(0);
    ASSERT_TRUE(FramesUntil([&] { return hands->products().size() == 3; }, 300));
    Frames(40);
    auto shot = Shot("carrying");
    ASSERT_TRUE(shot);
    for (ProductView* p : hands->products())
        EXPECT_GT(Share(*shot, Projected(*p->GetComponent<Eng::Renderer>(), 0.4f), Blue), 0.6f) << "a pistol in the hands";
    for (const auto& p : pile->products())
        EXPECT_GT(Share(*shot, Projected(*p->GetComponent<Eng::Renderer>(), 0.4f), Magenta), 0.6f)
            << "a billet on the pile";

    // The panel's rows: the kinds' icons beside their amounts.
    std::vector<ProductPanelItem*> rows;
    world->Find("ProductsPanel")->GetComponentsInChildren(rows, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_GT(Share(*shot, UiRect(rows[0]->icon()->transform()), Blue), 0.25f) << "the pistol icon";
    EXPECT_GT(Share(*shot, UiRect(rows[1]->icon()->transform()), Magenta), 0.25f) << "the billet icon";
    EXPECT_GT(Share(*shot, UiRect(rows[1]->text()->transform()), Light), 0.03f) << "its amount";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
