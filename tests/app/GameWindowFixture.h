#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Context.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowMouse.h"

namespace TestApp {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;

// Pixels inside a screen rectangle (shrunk by `inset`) that pass the test.
inline int Count(const Eng::Texture2D& image, const Eng::Rect& r, float inset,
                 const std::function<bool(Eng::Color32)>& test) {
    int n = 0;
    for (int y = static_cast<int>(r.yMin() + inset); y < static_cast<int>(r.yMax() - inset); ++y)
        for (int x = static_cast<int>(r.xMin() + inset); x < static_cast<int>(r.xMax() - inset); ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) n += test(image.GetPixel32(x, y));
    return n;
}

// The real game in a real window, frame by frame as the app runs it (at a fixed 1/60 s).
class GameWindowFixture : public ::testing::Test {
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
    static Eng::SceneObject* Find(std::string_view name) { return TestSupport::FindInScenes(name); }
    // The scene container, the pixel shares and the rectangles below are what every window test
    // samples with; a test keeps only the checks of its own screen.
    // The gameplay scene's container, once the scene stands; null before.
    static Eng::Di::Container* SceneContainer() {
        Eng::Scene* scene = Eng::SceneManager::GetSceneByName("GameScene");
        if (!scene) return nullptr;
        for (Eng::SceneObject* root : scene->GetRootObjects())
            if (auto* context = root->GetComponentInChildren<Eng::Di::SceneContext>(true)) return context->GetContainer();
        return nullptr;
    }
    // Clicks at window pixel (x, y), counted from the top left as the window counts them.
    void Click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            ASSERT_TRUE(TestSupport::PushMouse(*front, type, x, y));
            Frame();
        }
    }
    // One mouse event at window pixel (x, y); a motion carries the left button held.
    void Mouse(Uint32 type, int x, int y) { ASSERT_TRUE(TestSupport::PushMouse(*front, type, x, y)); }
    // The screen rectangle of a UI object, from its world corners (an overlay canvas's world
    // units are screen pixels).
    static Eng::Rect ScreenRect(const Eng::SceneObject* object) {
        std::array<Eng::Vector3, 4> corners;
        static_cast<const Eng::RectTransform*>(object->transform())->GetWorldCorners(corners);
        return Eng::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    // The same for the object of that name; a missing one fails the test and gives an empty rectangle.
    static Eng::Rect ScreenRect(std::string_view name) {
        Eng::SceneObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? ScreenRect(object) : Eng::Rect();
    }
    static Eng::Vector2 Centre(const Eng::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
    // Clicks at a screen point (from the bottom left, as the engine counts).
    void ClickAt(Eng::Vector2 p) {
        Click(static_cast<int>(p.x), static_cast<int>(static_cast<float>(Eng::Screen::height()) - p.y));
    }
    // Whether a pixel is within `tolerance` of the colour in each channel.
    static std::function<bool(Eng::Color32)> Near(Eng::Color32 colour, int tolerance = 24) {
        return [colour, tolerance](Eng::Color32 p) {
            return std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                   std::abs(p.b - colour.b) <= tolerance;
        };
    }
    static bool White(Eng::Color32 p) { return p.r > 225 && p.g > 225 && p.b > 225; }
    // Share of the rectangle's pixels (shrunk by `insetShare` of its smaller side each way) that
    // pass the test.
    static float Share(const Eng::Texture2D& shot, const Eng::Rect& r, const std::function<bool(Eng::Color32)>& test,
                       float insetShare = 0.12f) {
        const float inset = std::min(r.width, r.height) * insetShare;
        const int all = Count(shot, r, inset, [](Eng::Color32) { return true; });
        return all ? static_cast<float>(Count(shot, r, inset, test)) / static_cast<float>(all) : 0.0f;
    }
    // Share of the rectangle's pixels (shrunk by 12 % each way) near the colour.
    static float Share(const Eng::Texture2D& shot, const Eng::Rect& r, Eng::Color32 colour, int tolerance = 24) {
        return Share(shot, r, Near(colour, tolerance));
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
    }
    // A template made under `parent` and injected by the scene, as the scene's own objects are.
    template <class T>
    static T* Place(const char* key, const char* parent) {
        auto* made = Eng::Instantiate(Eng::Assets::LoadTemplate(key), Find(parent)->transform())->GetComponent<T>();
        SceneContainer()->InjectSceneObject(*made->sceneObject());
        return made;
    }
    // The window's frame as the camera and the canvases draw it now; also kept in the folder
    // PRECINCT_TEST_SHOTS names, when it is set, for a look at it.
    std::shared_ptr<Eng::Texture2D> Shot(const std::string& name) {
        Eng::Camera* camera = Eng::Camera::main();
        if (!camera) return nullptr;
        const auto path = data.path() / (name + ".png");
        if (!OrvikCore::Tools::TextureSpriteUtils::Save(*camera, nullptr, path.string())) return nullptr;
        if (const char* keep = std::getenv("PRECINCT_TEST_SHOTS"); keep && *keep) {
            std::error_code ec;
            std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        return OrvikCore::Tools::TextureSpriteUtils::LoadTexturePNG(path.string());
    }

    // Set before SetUp runs: the game starts as a mobile build.
    bool mobile = false;
    TestSupport::TempDir data;
    std::unique_ptr<GameStartup> game;
    std::unique_ptr<Desktop::FrontEnd> front;
};

}  // namespace TestApp
