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
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"
#include "game_framework/upgrades/UpgradesDialog.h"
#include "game_framework/upgrades/UpgradesWindowController.h"
#include "idle_arcade/controllers/character/LooseRigidbodyRunnerController.h"
#include "idle_arcade/controllers/object/MoneySuitcaseController.h"
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/ui/SoftCurrencyRewardDialog.h"
#include "idle_arcade/views/carrying/BoundsMBArrangeProductsCarrier.h"
#include "idle_arcade/views/carrying/MainCharacterHandsNarrowProductsCarrier.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/interact/UpgradesInteractItem.h"
#include "idle_arcade/views/money/MoneyStorage.h"
#include "idle_arcade/views/money/MoneySuitcaseView.h"
#include "idle_arcade/views/popups/InteractPopUp.h"
#include "idle_arcade/views/popups/OrderPopUp.h"
#include "idle_arcade/views/products/ProductPanelItem.h"
#include "idle_arcade/views/products/ProductView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "idle_arcade/views/rooms/RoomOpeningSpot.h"
#include "idle_arcade/views/storages/InfiniteProductStorage.h"
#include "idle_arcade/views/storages/LimitedProductStorage.h"
#include "idle_arcade/views/ui/ButtonDropAll.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/idle_arcade/support/TestBuyable.h"
#include "tests/idle_arcade/support/TestInteractItem.h"
#include "tests/idle_arcade/support/TestUnits.h"
#include "tests/idle_arcade/window/ModuleWindowFixture.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowMouse.h"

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
// A desk's brown, the video badge's purple, the lock's near black, the opening spot's yellow.
bool Brown(Eng::Color32 p) { return p.r > p.g + 25 && p.g > p.b + 15 && p.r < 220; }
bool Purple(Eng::Color32 p) { return p.b > p.g + 60 && p.r > p.g + 30; }
bool Dark(Eng::Color32 p) { return p.r < 70 && p.g < 70 && p.b < 80; }
bool Yellow(Eng::Color32 p) { return p.r > 180 && p.g > 140 && p.b < 110; }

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

// Room B's desk row: the first desk bought and standing, the second offered at its price, the
// third offered for a video, the last locked; room A's opening spot, once its condition holds,
// shows its price under the arrow.
TEST_F(TestLevelWindowTest, TheDeskRowAndTheRoomOpeningSpotShowTheirStatesAndPrices) {
    Eng::LogCapture log;
    Room& b = *world->room("RoomB");
    world->roomsOpening().SetRoomActive(*b.dataConfig());
    world->player().rigidbody()->useGravity = false;
    StopPlayerAt(Eng::Vector3(-1.0f, 0, 12.5f));  // beside the row, out of its reach
    Frames(120);
    auto shot = Shot("desk-row");
    ASSERT_TRUE(shot);
    auto desk = [&](int i) { return world->Find("Desk" + std::to_string(i)); };
    auto spotOf = [&](int i) -> Eng::Renderer& { return RendererOf(*desk(i)->transform(), "BuySpot"); };
    EXPECT_GT(Share(*shot, Projected(RendererOf(*desk(0)->transform(), "Visual"), 0.5f), Brown), 0.6f) << "the bought desk";
    EXPECT_LT(Share(*shot, Projected(spotOf(1), 0.9f), Brown), 0.05f) << "no desk yet where it is for sale";
    EXPECT_GT(Share(*shot, Projected(spotOf(1), 0.9f), SpotGreen), 0.3f) << "the open desk's spot";
    EXPECT_GT(Share(*shot, Projected(spotOf(1), 0.9f), White), 0.03f) << "its price";
    EXPECT_GT(Share(*shot, Projected(RendererOf(*desk(2)->transform(), "Rv"), 0.6f), Purple), 0.5f) << "the video badge";
    EXPECT_LT(Share(*shot, Projected(spotOf(2), 0.9f), White), 0.01f) << "no price on the offer";
    EXPECT_GT(Share(*shot, Projected(RendererOf(*desk(3)->transform(), "Lock"), 0.6f), Dark), 0.5f) << "the lock";

    auto* spot = world->Find("OpeningSpotB")->GetComponent<RoomOpeningSpot>();
    StopPlayerAt(Eng::Vector3(0, 0, 6.5f));
    Frames(30);
    shot = Shot("opening-spot-locked");
    const Eng::Rect spotRect = Projected(RendererOf(*spot, "BuySpot"), 0.9f);
    EXPECT_GT(Share(*shot, Projected(RendererOf(*spot, "Lock"), 0.6f), Dark), 0.5f) << "the locked spot";
    world->room("RoomA")
        ->GetComponent<Eng::Di::SceneObjectContext>()
        ->GetContainer()
        ->Resolve<IdleArcadeTest::TestConditionRosProvider>()
        ->SetMet(true);
    ASSERT_TRUE(FramesUntil([&] { return spot->state() == BuyableItemState::Open; }, 300));
    Frames(240);  // the shot returns to the player
    shot = Shot("opening-spot-open");
    ASSERT_TRUE(shot);
    EXPECT_GT(Share(*shot, spotRect, Yellow), 0.4f) << "the spot";
    EXPECT_GT(Share(*shot, spotRect, White), 0.04f) << "its price";
    EXPECT_EQ(spot->buySpot()->GetComponentInChildren<Eng::Text>(true)->text, "$200");
    EXPECT_GT(Share(*shot, Projected(RendererOf(*spot, "Head"), 0.6f), Yellow), 0.5f) << "the arrow above it";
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

bool Grey(Eng::Color32 p) { return std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 20 && p.r > 60 && p.r < 200; }
bool LidBrown(Eng::Color32 p) { return p.r < 110 && p.r >= p.b && std::abs(p.r - p.g) < 20 && p.r > 25; }
bool MaxYellow(Eng::Color32 p) { return p.r > 200 && p.g > 170 && p.b < 120; }

// The screen rectangle of a world-space canvas element.
Eng::Rect WorldUiRect(Eng::Transform* t) {
    std::array<Eng::Vector3, 4> corners;
    static_cast<Eng::RectTransform*>(t)->GetWorldCorners(corners);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Eng::Vector3& c : corners) {
        const Eng::Vector3 s = Eng::Camera::main()->WorldToScreenPoint(c);
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return Eng::Rect::MinMaxRect(x0, y0, x1, y1);
}

// The window's parts beyond the carried stack: the endless box with its lid open while products
// come out, the "Max" notice over full hands, the pile's amount label and a unit carrier's order
// pop-up asking for products.
TEST_F(TestLevelWindowTest, TheBoxWithItsOpenLidTheMaxNoticeTheAmountLabelAndAnOrderPopUpAreDrawn) {
    Eng::LogCapture log;
    auto* goods = Eng::Instantiate(Eng::Assets::LoadTemplate("tests/idle_arcade/templates/GoodsCarrier")
                                       ->GetComponent<BoundsMBArrangeProductsCarrier>(),
                                   world->level()->transform());
    goods->transform()->SetPosition({1.5f, 1.2f, 3.5f});
    world->sceneContainer().InjectSceneObject(*goods->sceneObject());
    auto* box = world->Find("PistolBox")->GetComponent<InfiniteProductStorage>();
    auto* hands = world->Find("HandsCarrier")->GetComponent<MainCharacterHandsNarrowProductsCarrier>();
    MainCharacterView& player = world->player();
    player.rigidbody()->useGravity = false;
    Frames(60);  // "Max" notices start after the first second
    player.Moving(1);
    player.transform()->SetPositionAndRotation({-1.2f, 0, 7.6f}, Eng::Quaternion::Euler({0, 180, 0}));
    Frames(2);
    player.Moving(0);
    ASSERT_TRUE(FramesUntil([&] { return hands->products().size() == 3; }, 300));
    ASSERT_TRUE(FramesUntil([&] { return !ShownPopUps<OrvikCore::Game::TextPopUpView>().empty(); }, 60));
    Frames(20);  // faded in and risen a little
    auto shot = Shot("box-max-order");
    ASSERT_TRUE(shot);

    EXPECT_GT(Share(*shot, Projected(RendererOf(*box, "Box"), 0.4f), Grey), 0.6f) << "the crate";
    // The lid's top edge over the crate's, on the screen: high while it stands open, low once it
    // lies flat again.
    auto lidRise = [&] {
        return Projected(RendererOf(*box, "Lid"), 1).yMax() - Projected(RendererOf(*box, "Box"), 1).yMax();
    };
    const float openRise = lidRise();
    EXPECT_GT(Share(*shot, Projected(RendererOf(*box, "Lid"), 0.5f), LidBrown), 0.4f) << "the lid, standing open";
    const std::vector<OrvikCore::Game::TextPopUpView*> notices = ShownPopUps<OrvikCore::Game::TextPopUpView>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->id(), "Max");
    EXPECT_GT(Share(*shot, ScreenRect(*notices[0]), MaxYellow), 0.05f) << "MAX";
    const Eng::Rect label = WorldUiRect(world->Find("AmountLabel")->transform());
    ASSERT_GT(label.width, 20.0f);
    EXPECT_GT(Share(*shot, label, Light), 0.04f) << "the pile's amount, 0/10";
    const std::vector<OrderPopUp*> orders = ShownPopUps<OrderPopUp>();
    ASSERT_EQ(orders.size(), 1u);
    const Eng::Rect order = ScreenRect(*orders[0]);
    ASSERT_GT(order.width, 20.0f);
    EXPECT_GT(Share(*shot, order, Light), 0.2f) << "the order's white disc";
    EXPECT_GT(Share(*shot, order, Magenta), 0.1f) << "the billet it asks for";

    // Walking away closes the lid: it lies on the crate again.
    StopPlayerAt(Eng::Vector3(0, 0, 2));
    Frames(30);
    shot = Shot("box-closed");
    EXPECT_LT(lidRise(), openRise * 0.5f) << "it lies flat";
    EXPECT_GT(Share(*shot, Projected(RendererOf(*box, "Lid"), 0.5f), LidBrown), 0.4f) << "the closed lid";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// The upgrades desk in the window: a fill over it, then the upgrades window of its group; a click
// on the hands row's buy button pays and raises what the hands hold; the close button hides it.
class TestLevelUpgradesDeskWindowTest : public TestLevelWindowTest {
protected:
    // A left click at a screen point (from the bottom left, as the engine counts).
    void ClickAt(const Eng::Vector2& p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(static_cast<float>(Eng::Screen::height()) - p.y);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            ASSERT_TRUE(TestSupport::PushMouse(*front, type, x, y));
            Frame();
        }
    }
    static Eng::SceneObject* Child(Eng::Component& under, const char* name) {
        for (Eng::Transform* t : under.sceneObject()->GetComponentsInChildren<Eng::Transform>(true))
            if (t->sceneObject()->name() == name) return t->sceneObject();
        return nullptr;
    }
    static std::vector<OrvikCore::Game::UpgradesDialog*> Dialogs() {
        return TestSupport::AllInScenes<OrvikCore::Game::UpgradesDialog>();
    }
};

bool Teal(Eng::Color32 p) { return p.g > p.r + 70 && p.b > p.r + 70; }
bool Navy(Eng::Color32 p) { return p.b > 80 && p.b > p.r + 50 && p.r < 60 && p.g < 80; }
// The rows' card white, bluer than the walls' warm white.
bool Card(Eng::Color32 p) { return p.r > 230 && p.g > 230 && p.b > 235; }
bool DarkText(Eng::Color32 p) { return p.r + p.g + p.b < 300; }

TEST_F(TestLevelUpgradesDeskWindowTest, TheDeskFillsThenOpensItsUpgradesWindowWhereABuyClickRaisesTheHands) {
    Eng::LogCapture log;
    auto* money = world->sceneContainer().Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
    money->earned(1000);
    auto& desk = *world->Find("UpgradesDesk")->GetComponent<UpgradesInteractItem>();
    auto* hands = world->Find("HandsCarrier")->GetComponent<MainCharacterHandsNarrowProductsCarrier>();
    world->player().rigidbody()->useGravity = false;
    StopPlayerAt(Eng::Vector3(-2.6f, 0, 9));  // beside the desk, so that both are seen
    Frames(30);
    auto shot = Shot("upgrades-desk-filling");
    ASSERT_TRUE(shot);
    const Eng::Rect deskRect = Projected(RendererOf(desk, "UpgradesDesk"), 0.5f);
    EXPECT_GT(Share(*shot, deskRect, Teal), 0.6f) << "the desk";
    const std::vector<InteractPopUp*> filling = ShownPopUps<InteractPopUp>();
    ASSERT_EQ(filling.size(), 1u);
    const Eng::Rect popUp = ScreenRect(*filling[0]);
    EXPECT_GT(popUp.center().y, deskRect.center().y) << "over the desk";
    EXPECT_GT(Share(*shot, popUp, FillGreen), 0.03f) << "the filling ring";
    EXPECT_TRUE(Dialogs().empty());

    ASSERT_TRUE(FramesUntil([] { return !Dialogs().empty(); }, 60));
    Frames(50);
    OrvikCore::Game::UpgradesDialog& dialog = *Dialogs().front();
    ASSERT_EQ(dialog.propertyViews().size(), 2u);
    auto& handsRow = *dialog.propertyViews()[0];
    shot = Shot("upgrades-desk-window");
    ASSERT_TRUE(shot);
    Eng::SceneObject* caption = Child(dialog, "UpgradesCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Eng::Text>()->text, "Upgrades");
    EXPECT_GT(Share(*shot, UiRect(caption->transform()), White), 0.05f) << "the desk's caption";
    const Eng::Rect panel = UiRect(Child(dialog, "UpgradesPanel")->transform());
    const Eng::Rect header(panel.x, panel.yMax() - panel.height * 0.1f, panel.width, panel.height * 0.06f);
    EXPECT_GT(Share(*shot, header, Navy), 0.4f) << "the window's card";
    const Eng::Rect handsCard = UiRect(handsRow.transform());
    EXPECT_GT(Share(*shot, handsCard, Card), 0.4f) << "the hands row";
    for (const char* name : {"Hands", "Pistol box"}) {
        SCOPED_TRACE(name);
        auto& row = *dialog.propertyViews()[std::string(name) == "Hands" ? 0 : 1];
        Eng::SceneObject* rowCaption = Child(row, "Caption");
        ASSERT_NE(rowCaption, nullptr);
        EXPECT_EQ(rowCaption->GetComponent<Eng::Text>()->text, name);
        EXPECT_GT(Share(*shot, UiRect(rowCaption->transform()), DarkText), 0.03f) << "its caption";
    }

    EXPECT_EQ(hands->capacity(), 3);
    const Eng::Rect buy = UiRect(Child(handsRow, "Buy")->transform());
    ClickAt(buy.center());
    Frames(30);
    EXPECT_EQ(hands->capacity(), 4);
    EXPECT_EQ(money->earned(), 950);
    EXPECT_EQ(Child(handsRow, "Level")->GetComponent<Eng::Text>()->text, "Level 2");

    ClickAt(UiRect(Child(dialog, "UpgradesClose")->transform()).center());
    Frames(90);  // also for the camera to settle on the player
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(world->sceneContainer().Resolve<OrvikCore::Game::UpgradesWindowController>()->isRunning());
    shot = Shot("upgrades-desk-closed");
    EXPECT_LT(Share(*shot, handsCard, Card), 0.05f) << "the window has gone";
    EXPECT_GT(Share(*shot, Projected(RendererOf(desk, "UpgradesDesk"), 0.5f), Teal), 0.6f) << "the desk is still there";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

// The drop-all button's red disc and its white arrow, in the lower right corner.
bool DropRed(Eng::Color32 p) { return p.r > 180 && p.g < 110 && p.b < 90; }

TEST_F(TestLevelWindowTest, WhileThePlayerCarriesTheDropAllButtonShowsAndItsClickEmptiesTheHands) {
    Eng::LogCapture log;
    auto* button = world->Find("DropAllButton")->GetComponent<ButtonDropAll>();
    ASSERT_NE(button, nullptr);
    const auto hidden = Shot("drop-all-hidden");
    ASSERT_TRUE(hidden);

    auto* hands = world->Find("HandsCarrier")->GetComponent<MainCharacterHandsNarrowProductsCarrier>();
    MainCharacterView& player = world->player();
    player.rigidbody()->useGravity = false;
    StopPlayerAt({-2, 0, 4.6f});  // at the endless box
    ASSERT_TRUE(FramesUntil([&] { return hands->products().size() == 3; }, 300));
    StopPlayerAt({0, 0, 2});
    Frames(60);
    auto shot = Shot("drop-all-shown");
    ASSERT_TRUE(shot);
    const Eng::Rect rect = UiRect(button->transform());
    EXPECT_GT(rect.width, 40.0f);
    EXPECT_GT(rect.xMin(), Eng::Screen::width() / 2.0f) << "on the right";
    EXPECT_LT(rect.yMax(), Eng::Screen::height() / 2.0f) << "in the lower half";
    EXPECT_GT(Share(*shot, rect, DropRed), 0.5f) << "the disc";
    const Eng::Rect middle(rect.center().x - rect.width * 0.1f, rect.center().y - rect.height * 0.2f, rect.width * 0.2f,
                           rect.height * 0.4f);
    EXPECT_GT(Share(*shot, middle, White), 0.5f) << "the arrow";

    Eng::PointerEventData click;
    button->GetComponent<Eng::Button>()->OnPointerClick(click);
    EXPECT_TRUE(hands->IsEmpty());
    Frames(30);
    shot = Shot("drop-all-clicked");
    EXPECT_LT(Share(*shot, rect, DropRed), 0.02f) << "gone after the click";
    EXPECT_LT(Share(*hidden, rect, DropRed), 0.02f) << "and not there before anything was carried";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
