#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "idle_arcade/controllers/scene/MiniGameRunController.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/minigames/ButtonExitMiniGame.h"
#include "idle_arcade/views/minigames/FastForwardMiniGameProgressSlider.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/idle_arcade/support/TestMiniGames.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;

// The mini-game test level in a real portrait window, played with the mouse.
class MiniGameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Eng::Engine>();
        Desktop::FrontEnd::Options options;
        options.window.width = 360;
        options.window.height = 640;
        options.window.vsync = false;
        options.audio = false;
        std::string why;
        front = Desktop::FrontEnd::Open(options, why);
        ASSERT_TRUE(front) << why;
        world = std::make_unique<IdleArcadeTest::World>(data.path(), IdleArcadeTest::World::kMiniGameLevel);
        world->LoadScene();
        ASSERT_TRUE(FramesUntil([&] { return world->Ready(); }));
        ASSERT_TRUE(FramesUntil(OverlayGone)) << "the transition overlay still covers the level";
        Get<Eng::CameraBrain>().defaultBlend.time = 0.5f;
        world->Play();
    }
    void TearDown() override {
        world.reset();
        front.reset();
        engine.reset();
    }
    static bool OverlayGone() {
        auto* manager =
            Eng::Di::ProjectContext::Instance().GetContainer()->TryResolve<OrvikCore::Game::TransitionOverlayManager>();
        auto* overlay = manager ? manager->overlay() : nullptr;
        return overlay && !overlay->active && !overlay->sceneObject()->activeSelf();
    }
    template <class T>
    T& Get() const {
        return *world->sceneContainer().Resolve<T>();
    }

    bool Frame() {
        if (!front->PumpEvents()) return false;
        front->BeginFrame();
        engine->Step(1.0 / 60.0);
        front->EndFrame();
        return true;
    }
    bool FramesUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i)
            if (!Frame()) return false;
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // One mouse button event at a screen point (from the bottom left, as the engine counts).
    void Mouse(Uint32 type, Eng::Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(front->window().handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(static_cast<float>(Eng::Screen::height()) - at.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    std::shared_ptr<Eng::Texture2D> Shot(const std::string& name) {
        const auto path = data.path() / (name + ".png");
        if (!OrvikCore::Tools::TextureSpriteUtils::Save(*Eng::Camera::main(), nullptr, path.string())) return nullptr;
        if (const char* keep = std::getenv("PRECINCT_TEST_SHOTS"); keep && *keep) {
            std::error_code ec;
            std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        return OrvikCore::Tools::TextureSpriteUtils::LoadTexturePNG(path.string());
    }
    // The screen rectangle of a world box, shrunk to the share `keep` around its centre.
    static Eng::Rect Projected(const Eng::Bounds& box, float keep) {
        Eng::Camera& camera = *Eng::Camera::main();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const float x : {box.min().x, box.max().x})
            for (const float y : {box.min().y, box.max().y})
                for (const float z : {box.min().z, box.max().z}) {
                    const Eng::Vector3 s = camera.WorldToScreenPoint({x, y, z});
                    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
                }
        const float w = (x1 - x0) * keep, h = (y1 - y0) * keep;
        return Eng::Rect((x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h);
    }
    static Eng::Rect Projected(Eng::SceneObject& object, float keep) {
        return Projected(object.GetComponent<Eng::Renderer>()->bounds(), keep);
    }
    // The screen rectangle of a UI object: an overlay canvas's world units are pixels.
    static Eng::Rect ScreenRect(Eng::Component& ui) {
        std::array<Eng::Vector3, 4> corners;
        static_cast<Eng::RectTransform*>(ui.transform())->GetWorldCorners(corners);
        return Eng::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    static float Share(const Eng::Texture2D& image, const Eng::Rect& r, const std::function<bool(Eng::Color32)>& test) {
        int n = 0, all = 0;
        for (int y = std::max(0, static_cast<int>(r.yMin())); y < std::min(image.height(), static_cast<int>(r.yMax())); ++y)
            for (int x = std::max(0, static_cast<int>(r.xMin())); x < std::min(image.width(), static_cast<int>(r.xMax()));
                 ++x) {
                ++all;
                n += test(image.GetPixel32(x, y)) ? 1 : 0;
            }
        return all ? static_cast<float>(n) / static_cast<float>(all) : 0;
    }

    TestSupport::TempDir data;
    std::unique_ptr<Eng::Engine> engine;
    std::unique_ptr<Desktop::FrontEnd> front;
    std::unique_ptr<IdleArcadeTest::World> world;
};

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
    products.SetAmount("Billet", 9);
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
    const Eng::Rect pieceAtStart = Projected(piece, 0.6f);
    EXPECT_GT(Share(*shot, pieceAtStart, Yellow), 0.8f) << "the piece at the bench's left end, near the mini game's camera";

    // Hold the mouse on the screen's middle for 0.6 s.
    const Eng::Vector2 middle(static_cast<float>(Eng::Screen::width()) / 2, static_cast<float>(Eng::Screen::height()) / 2);
    Mouse(SDL_MOUSEBUTTONDOWN, middle);
    Frames(36);
    shot = Shot("minigame-holding");
    ASSERT_TRUE(shot);
    const Eng::Rect left(bar.xMin(), bar.yMin(), bar.width * 0.45f, bar.height);
    const Eng::Rect right(bar.xMin() + bar.width * 0.75f, bar.yMin(), bar.width * 0.25f, bar.height);
    EXPECT_GT(Share(*shot, left, FillGreen), 0.6f) << "the bar fills from the left";
    EXPECT_LT(Share(*shot, right, FillGreen), 0.05f);
    EXPECT_LT(Share(*shot, pieceAtStart, Yellow), 0.3f) << "the piece has moved on";
    EXPECT_GT(Share(*shot, Projected(piece, 0.6f), Yellow), 0.8f);

    ASSERT_TRUE(FramesUntil([&] { return products.GetAmount("Billet") == 10; }, 60));
    Mouse(SDL_MOUSEBUTTONUP, middle);
    Frames(45);
    shot = Shot("minigame-max");
    ASSERT_TRUE(shot);
    Eng::SceneObject& label = *view.txtMax();
    ASSERT_TRUE(label.activeSelf());
    const Eng::Bounds labelBox(label.transform()->position(), Eng::Vector3(2.4f, 0.9f, 0.2f) * 0.9f);
    EXPECT_GT(Share(*shot, Projected(labelBox, 0.8f), Yellow), 0.08f) << "the max label";

    // Click the exit button.
    Mouse(SDL_MOUSEBUTTONDOWN, exitRect.center());
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, exitRect.center());
    Frame();
    EXPECT_FALSE(view.playing());
    ASSERT_TRUE(FramesUntil([&] { return run.active() == nullptr; }, 60));
    Frames(40);
    shot = Shot("minigame-left");
    ASSERT_TRUE(shot);
    EXPECT_LT(Share(*shot, exitRect, Red), 0.05f) << "the exit button has gone";
    EXPECT_GT(Share(*shot, Projected(*world->Find("Body"), 0.5f), Orange), 0.8f)
        << "the player is back in the main camera's view";
    EXPECT_EQ(products.GetAmount("Billet"), 10);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
