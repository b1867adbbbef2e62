#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/ui/ads/FakeRV.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/support/TestSupport.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;

// The real game in a real window, frame by frame as the app runs it (at a fixed 1/60 s).
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameCore::GameScene::StartupOptions options;
        options.dataFolder = data.path();
        options.mobile = mobile;
        game = std::make_unique<GameStartup>(options);
        // As the app opens its window: once the loading scene's canvases stand.
        for (int i = 0; i < 10 && Eng::UISystem::Instance().canvases().empty(); ++i) game->engine().Step(0.0);
        Desktop::FrontEnd::Options window;
        window.window.referenceResolution = Desktop::FrontEnd::ReferenceResolution({1, 1});
        window.window.vsync = false;
        std::string why;
        front = Desktop::FrontEnd::Open(window, why);
        ASSERT_TRUE(front) << why;
    }
    void TearDown() override {
        // The window before the game: the game's end resets the process, the GUI context too.
        front.reset();
        game.reset();
    }

    bool Frame() {
        if (!front->PumpEvents()) return false;
        front->BeginFrame();
        game->engine().Step(1.0 / 60.0);
        front->EndFrame();
        return true;
    }
    bool FramesUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i)
            if (!Frame()) return false;
        return done();
    }
    static bool LevelReady() {
        auto* level = LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
        return level && level->started;
    }
    static bool OverlayGone() {
        auto* container = Eng::Di::ProjectContext::Instance().GetContainer();
        auto* manager = container ? container->TryResolve<OrvikCore::Game::TransitionOverlayManager>() : nullptr;
        auto* overlay = manager ? manager->overlay() : nullptr;
        return overlay && !overlay->active && !overlay->sceneObject()->activeSelf();
    }
    static Eng::SceneObject* Find(std::string_view name) {
        Eng::Engine& e = *Eng::Engine::Current();
        std::function<Eng::SceneObject*(Eng::Transform*)> walk = [&](Eng::Transform* t) -> Eng::SceneObject* {
            if (t->sceneObject()->name() == name) return t->sceneObject();
            for (int i = 0; i < t->childCount(); ++i)
                if (Eng::SceneObject* found = walk(t->GetChild(i))) return found;
            return nullptr;
        };
        for (int s = 0; s < e.sceneCount(); ++s)
            for (Eng::SceneObject* root : e.GetSceneAt(s)->GetRootObjects())
                if (Eng::SceneObject* found = walk(root->transform())) return found;
        return nullptr;
    }
    void Click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(front->window().handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x, e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1);
            Frame();
        }
    }

    // The screen rectangle of a UI object.
    static Eng::Rect ScreenRect(Eng::SceneObject* object) {
        std::array<Eng::Vector3, 4> corners;
        static_cast<Eng::RectTransform*>(object->transform())->GetWorldCorners(corners);
        return Eng::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    bool mobile = false;
    TestSupport::TempDir data;
    std::unique_ptr<GameStartup> game;
    std::unique_ptr<Desktop::FrontEnd> front;
};

// Pixels inside a screen rectangle (shrunk by `inset`) that pass the test.
int Count(const Eng::Texture2D& image, const Eng::Rect& r, float inset, const std::function<bool(Eng::Color32)>& test) {
    int n = 0;
    for (int y = static_cast<int>(r.yMin() + inset); y < static_cast<int>(r.yMax() - inset); ++y)
        for (int x = static_cast<int>(r.xMin() + inset); x < static_cast<int>(r.xMax() - inset); ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) n += test(image.GetPixel32(x, y));
    return n;
}

TEST_F(GameWindowTest, TheWindowIsPortraitShowsTheFloorAndTheStartWindowAndAClickStartsPlay) {
    EXPECT_GT(Eng::Screen::height(), Eng::Screen::width()) << "the canvases' reference resolution is portrait";
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));

    Eng::Camera* camera = Eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto path = data.path() / "start.png";
    ASSERT_TRUE(OrvikCore::Tools::TextureSpriteUtils::Save(*camera, nullptr, path.string()));
    const auto shot = OrvikCore::Tools::TextureSpriteUtils::LoadTexturePNG(path.string());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), Eng::Screen::width());

    // The floor: its top face, projected, against the camera's background colour.
    Eng::SceneObject* floor = Find("Floor");
    ASSERT_NE(floor, nullptr);
    const Eng::Bounds box = floor->GetComponent<Eng::Renderer>()->bounds();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const float x : {box.min().x, box.max().x})
        for (const float z : {box.min().z, box.max().z}) {
            const Eng::Vector3 s = camera->WorldToScreenPoint({x, box.max().y, z});
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
    // The middle band of the floor's rectangle lies on the floor whatever the perspective does to its sides.
    const Eng::Rect floorBand(Eng::Mathf::Lerp(x0, x1, 0.3f), Eng::Mathf::Lerp(y0, y1, 0.55f), (x1 - x0) * 0.4f,
                              (y1 - y0) * 0.1f);
    const Eng::Color bg = camera->backgroundColor;
    auto background = [&](Eng::Color32 p) {
        return std::abs(p.r - bg.r * 255) < 6 && std::abs(p.g - bg.g * 255) < 6 && std::abs(p.b - bg.b * 255) < 6;
    };
    const int floorPixels = Count(*shot, floorBand, 0, [&](Eng::Color32 p) { return !background(p); });
    EXPECT_EQ(floorPixels, Count(*shot, floorBand, 0, [](Eng::Color32) { return true; }))
        << "background where the floor is";
    EXPECT_GT(Count(*shot, Eng::Rect(0, 0, 40, static_cast<float>(shot->height())), 0, background), 0)
        << "no background beside the floor: the floor is not where the camera says";

    // The start window's "Tap to play": white letters inside the text's rectangle.
    Eng::SceneObject* tap = Find("TapToPlay");
    ASSERT_NE(tap, nullptr);
    ASSERT_EQ(tap->GetComponent<Eng::Text>()->text, "Tap to play");
    std::array<Eng::Vector3, 4> corners;
    static_cast<Eng::RectTransform*>(tap->transform())->GetWorldCorners(corners);
    const Eng::Rect textRect = Eng::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    auto white = [](Eng::Color32 p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    EXPECT_GT(Count(*shot, textRect, 0, white), 200);
    EXPECT_EQ(Count(*shot, Eng::Rect(0, 0, textRect.xMin(), textRect.yMin()), 0, white), 0);

    EXPECT_FALSE(log.Contains(Eng::LogType::Log, "[State Machine] Set state: <b>Play</b>"));
    SDL_WarpMouseInWindow(front->window().handle(), 100, 100);
    Click(100, 100);
    ASSERT_TRUE(FramesUntil([&] { return log.Contains(Eng::LogType::Log, "[State Machine] Set state: <b>Play</b>"); }, 60));
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

TEST_F(GameWindowTest, ClosingTheWindowEndsTheRunWithEverySaveWritten) {
    ASSERT_TRUE(FramesUntil(LevelReady));
    game->platform().saveStore->Save<int>("DesktopProbe", 42);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(front->RunFrame(game->engine()));
    front.reset();
    game.reset();
    std::ifstream in(data.path() / "SaveFile.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("DesktopProbe"), std::string::npos) << text.str();
}

// The game as a mobile build, whose ads run on the simulated kit.
class MobileGameWindowTest : public GameWindowTest {
protected:
    MobileGameWindowTest() { mobile = true; }
};

TEST_F(MobileGameWindowTest, ARewardedVideoCoversTheWindowWithItsFakeScreenCountdownAndCloseButton) {
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    Eng::Di::Container& project = *Eng::Di::ProjectContext::Instance().GetContainer();
    auto* video = project.Resolve<OrvikCore::Game::IAdsRVRunner>();
    ASSERT_TRUE(FramesUntil([&] { return video->IsAvailable(); }));
    ASSERT_NE(video->TryRun("rv_level_win"), nullptr);
    auto* screens = project.Resolve<OrvikCore::Game::DKFakeAdScreens>();
    ASSERT_TRUE(FramesUntil([&] { return screens->screen() != nullptr; }, 30));
    auto* screen = dynamic_cast<OrvikCore::Game::FakeRV*>(screens->screen());
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 30; ++i) Frame();

    const auto path = data.path() / "rewarded.png";
    ASSERT_TRUE(OrvikCore::Tools::TextureSpriteUtils::Save(*Eng::Camera::main(), nullptr, path.string()));
    const auto shot = OrvikCore::Tools::TextureSpriteUtils::LoadTexturePNG(path.string());
    ASSERT_TRUE(shot);
    auto near = [](Eng::Color c) {
        return [c](Eng::Color32 p) {
            return std::abs(p.r - c.r * 255) < 8 && std::abs(p.g - c.g * 255) < 8 && std::abs(p.b - c.b * 255) < 8;
        };
    };
    const Eng::Rect whole(0, 0, static_cast<float>(shot->width()), static_cast<float>(shot->height()));
    auto all = [](Eng::Color32) { return true; };
    // The panel covers the game; the video's band, the timer's digits and the close button stand on it.
    const Eng::Rect corner(0, 0, whole.width * 0.08f, whole.height * 0.2f);
    EXPECT_EQ(Count(*shot, corner, 0, near({0.05f, 0.12f, 0.1f})), Count(*shot, corner, 0, all)) << "the panel's colour";
    auto part = [&](std::string_view name) {
        for (int i = 0; i < screen->transform()->childCount(); ++i)
            if (Eng::SceneObject* child = screen->transform()->GetChild(i)->sceneObject(); child->name() == name)
                return child;
        return static_cast<Eng::SceneObject*>(nullptr);
    };
    ASSERT_NE(part("Video"), nullptr);
    const Eng::Rect band = ScreenRect(part("Video"));
    EXPECT_GT(Count(*shot, band, 4, near({0.22f, 0.78f, 0.52f})), Count(*shot, band, 4, all) / 2) << "the video's band";
    const Eng::Rect timer = ScreenRect(screen->timerText()->sceneObject());
    auto light = [](Eng::Color32 p) { return p.r > 180 && p.g > 190 && p.b > 180; };
    EXPECT_GT(Count(*shot, timer, 0, light), 150) << "the countdown's digits";
    EXPECT_EQ(screen->timerText()->text.substr(0, 2), "05");
    const Eng::Rect close = ScreenRect(screen->closeButton()->sceneObject());
    EXPECT_GT(close.xMin(), whole.width * 0.7f);
    EXPECT_GT(close.yMin(), whole.height * 0.7f) << "top right";
    EXPECT_GT(Count(*shot, close, 6, near({0.92f, 0.95f, 0.93f})), Count(*shot, close, 6, all) / 3) << "the close button";

    // Closed early, it asks over a dimmed screen: "Close" in red, "Keep watching" in green.
    screen->closeButton()->onClick.Invoke();
    Frame();
    const auto askPath = data.path() / "asking.png";
    ASSERT_TRUE(OrvikCore::Tools::TextureSpriteUtils::Save(*Eng::Camera::main(), nullptr, askPath.string()));
    const auto asking = OrvikCore::Tools::TextureSpriteUtils::LoadTexturePNG(askPath.string());
    ASSERT_TRUE(asking);
    const Eng::Rect yes = ScreenRect(screen->yesButton()->sceneObject());
    const Eng::Rect no = ScreenRect(screen->noButton()->sceneObject());
    EXPECT_GT(Count(*asking, yes, 6, [](Eng::Color32 p) { return p.r > 150 && p.g < 110; }),
              Count(*asking, yes, 6, all) / 2);
    EXPECT_GT(Count(*asking, no, 6, [](Eng::Color32 p) { return p.g > 150 && p.r < 110; }), Count(*asking, no, 6, all) / 2);
    EXPECT_LT(no.xMin() - yes.xMax(), whole.width * 0.2f);
    EXPECT_GT(no.xMin(), yes.xMax()) << "side by side";
    EXPECT_EQ(Count(*asking, corner, 0, near({0.05f, 0.12f, 0.1f})), 0) << "dimmed";
}

}  // namespace
