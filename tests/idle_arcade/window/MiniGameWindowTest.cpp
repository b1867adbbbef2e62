/*
 * Plays one mini-game from start to exit in a real window, driven by synthetic SDL mouse events
 * and judged by screenshots as well as by the models' state. The fixture takes its window, world
 * and picture helpers from ModuleWindowFixture and adds a set camera blend time and the mouse. A
 * pushed event is only queued until the next frame pumps it, so a press or release needs a frame
 * after it to take effect. Screen rectangles measured early in the test are used again later to
 * show that something has moved or gone.
 */
#include <algorithm>
#include <array>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/controllers/scene/MiniGameRunController.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/minigames/ButtonExitMiniGame.h"
#include "idle_arcade/views/minigames/FastForwardMiniGameProgressSlider.h"
#include "tests/idle_arcade/support/TestMiniGames.h"
#include "tests/idle_arcade/window/ModuleWindowFixture.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// The mini-game test level in a real portrait window, played with the mouse; the brain blends in
// 0.5 s and the game is in Play.
class MiniGameWindowTest : public IdleArcadeTest::ModuleWindowFixture {
protected:
    std::string LevelKey() const override { return IdleArcadeTest::World::kMiniGameLevel; }
    void SetUp() override {
        ModuleWindowFixture::SetUp();
        // 0.5 s is 30 frames of 1/60 s, so the 40-frame waits in the test outlast a blend.
        Get<Eng::CameraBrain>().defaultBlend.time = 0.5f;
        world->Play();
    }
    template <class T>
    T& Get() const {
        return *world->sceneContainer().Resolve<T>();
    }
    // One mouse button event at a screen point (from the bottom left, as the engine counts); it
    // reaches the game at the next frame.
    void Mouse(Uint32 type, Eng::Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(front->window().handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(at.x);
        // SDL counts rows from the top: in a window 640 high, y = 100 from the bottom becomes 540.
        e.button.y = static_cast<int>(static_cast<float>(Eng::Screen::height()) - at.y);
        // SDL_PushEvent returns 1 only when the event was queued; 0 means that a filter dropped
        // it.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
};

// Channel margins instead of exact colours leave room for lighting and soft edges. For example
// (200, 120, 40) is Orange, since 200 > 120 + 60, but not Yellow, since 120 is not above 140.
bool Red(Eng::Color32 p) { return p.r > 170 && p.g < 90 && p.b < 90; }
bool White(Eng::Color32 p) { return p.r > 220 && p.g > 220 && p.b > 220; }
bool FillGreen(Eng::Color32 p) { return p.g > 150 && p.g > p.r + 60 && p.g > p.b + 60; }
bool Dark(Eng::Color32 p) { return p.r < 60 && p.g < 60 && p.b < 70; }
bool Yellow(Eng::Color32 p) { return p.r > 170 && p.g > 140 && p.b < 90; }
bool Orange(Eng::Color32 p) { return p.r > 150 && p.r > p.g + 60 && p.g > p.b; }

// Standing at the bench starts it; holding the mouse slides the piece along and fills the bar, the
// last product shows the max label, and a click on the exit button takes the camera back.
TEST_F(MiniGameWindowTest, AHoldMiniGameIsPlayedWithTheMouseAndLeftByItsExitButton) {
    Eng::LogCapture log;
    auto& products = Get<ProductsModel>();
    // One short of 10, so that a single product made by the hold brings up the max label.
    Get<ProductsController>().Add("Billet", 9, false);  // the HUD's row shows it too
    auto& view = Get<IdleArcadeTest::TestHoldMiniGameView>();
    auto& run = Get<MiniGameRunController>();
    MainCharacterView& player = world->player();
    player.Moving(1);
    player.transform()->SetPosition(view.transform()->position() + Eng::Vector3(0, 0, -1.4f));
    Frames(2);
    player.Moving(0);
    ASSERT_TRUE(FramesUntil([&] { return view.playing(); }, 120));
    Frames(40);  // the exit button and the bar pop in

    auto& exit = Get<ButtonExitMiniGame>();
    auto& slider = Get<FastForwardMiniGameProgressSlider>();
    auto shot = Shot("minigame-playing");
    ASSERT_TRUE(shot);
    const Eng::Rect exitRect = ScreenRect(exit);
    ASSERT_GT(exitRect.width, 30.0f);
    EXPECT_GT(Share(*shot, exitRect, Red), 0.5f) << "the exit button";
    EXPECT_GT(Share(*shot, exitRect, White), 0.02f) << "its cross";
    const Eng::Rect bar = ScreenRect(slider);
    ASSERT_GT(bar.width, 100.0f);
    EXPECT_GT(Share(*shot, bar, Dark), 0.6f) << "the empty bar";
    Eng::SceneObject& piece = *view.piece()->sceneObject();
    // Measured now because Projected reads the piece's present bounds; the same rectangle later
    // shows that the piece has left it.
    const Eng::Rect pieceAtStart = Projected(*piece.GetComponent<Eng::Renderer>(), 0.6f);
    EXPECT_GT(Share(*shot, pieceAtStart, Yellow), 0.8f) << "the piece at the bench's left end, near the mini game's camera";

    // Hold the mouse on the screen's middle for 0.6 s.
    const Eng::Vector2 middle(static_cast<float>(Eng::Screen::width()) / 2, static_cast<float>(Eng::Screen::height()) / 2);
    Mouse(SDL_MOUSEBUTTONDOWN, middle);
    Frames(36);
    shot = Shot("minigame-holding");
    ASSERT_TRUE(shot);
    // The stretch between 45% and 75% of the bar is left unchecked, so the fill may end anywhere
    // inside it without the test fixing an exact amount.
    const Eng::Rect left(bar.xMin(), bar.yMin(), bar.width * 0.45f, bar.height);
    const Eng::Rect right(bar.xMin() + bar.width * 0.75f, bar.yMin(), bar.width * 0.25f, bar.height);
    EXPECT_GT(Share(*shot, left, FillGreen), 0.6f) << "the bar fills from the left";
    EXPECT_LT(Share(*shot, right, FillGreen), 0.05f);
    EXPECT_LT(Share(*shot, pieceAtStart, Yellow), 0.3f) << "the piece has moved on";
    EXPECT_GT(Share(*shot, Projected(*piece.GetComponent<Eng::Renderer>(), 0.6f), Yellow), 0.8f);

    // The mouse button stays down until the tenth product is counted.
    ASSERT_TRUE(FramesUntil([&] { return products.GetAmount("Billet") == 10; }, 60));
    Mouse(SDL_MOUSEBUTTONUP, middle);
    Frames(45);
    shot = Shot("minigame-max");
    ASSERT_TRUE(shot);
    Eng::SceneObject& label = *view.txtMax();
    ASSERT_TRUE(label.activeSelf());
    std::array<Eng::Vector3, 4> corners;
    // The label is seen through the camera, unlike the overlay UI that ScreenRect serves, so two
    // opposite corners are projected and then sorted into a rectangle.
    static_cast<Eng::RectTransform*>(label.transform())->GetWorldCorners(corners);
    const Eng::Vector3 a = Eng::Camera::main()->WorldToScreenPoint(corners[0]);
    const Eng::Vector3 b = Eng::Camera::main()->WorldToScreenPoint(corners[2]);
    const Eng::Rect labelRect = Eng::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    EXPECT_GT(Share(*shot, labelRect, Yellow), 0.08f) << "the max label";

    // Click the exit button.
    Mouse(SDL_MOUSEBUTTONDOWN, exitRect.center());
    // A frame between press and release lets the game see them as two separate steps of a click.
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, exitRect.center());
    Frame();
    EXPECT_FALSE(view.playing());
    // The view must have stopped playing by now, but the controller may take up to 60 more frames
    // to let go of the active mini-game.
    ASSERT_TRUE(FramesUntil([&] { return run.active() == nullptr; }, 60));
    Frames(40);
    shot = Shot("minigame-left");
    ASSERT_TRUE(shot);
    EXPECT_LT(Share(*shot, exitRect, Red), 0.05f) << "the exit button has gone";
    EXPECT_GT(Share(*shot, Projected(RendererOf(player, "Body"), 0.5f), Orange), 0.8f)
        << "the player is back in the main camera's view";
    EXPECT_EQ(products.GetAmount("Billet"), 10);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
