/*
 * Runs a test level in a desktop window and gives tests the means to step it and to measure what
 * was drawn. SetUp creates the engine, the window and the world in that order, then steps frames
 * until the level is ready and uncovered. For a check of the picture, Shot saves the main camera's
 * view as a PNG and loads it back, Projected and ScreenRect turn objects into screen rectangles,
 * and Share tells how much of such a rectangle passes a colour test.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/FrontEnd.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/support/TestSupport.h"

namespace IdleArcadeTest {

// A module test level in a real portrait window, frame by frame as the app runs it, with what
// its tests need to look at the picture.
class ModuleWindowFixture : public ::testing::Test {
protected:
    // The level the world runs.
    virtual std::string LevelKey() const { return World::kLevel; }

    void SetUp() override {
        engine = std::make_unique<Eng::Engine>();
        Desktop::FrontEnd::Options options;
        options.window.width = 360;
        options.window.height = 640;
        // Frame steps the game by a fixed 1/60 s, so waiting for the display would only slow the
        // tests.
        options.window.vsync = false;
        options.audio = false;
        std::string why;
        front = Desktop::FrontEnd::Open(options, why);
        ASSERT_TRUE(front) << why;
        world = std::make_unique<World>(data.path(), LevelKey());
        world->LoadScene();
        ASSERT_TRUE(FramesUntil([&] { return world->Ready(); }));
        ASSERT_TRUE(FramesUntil(OverlayGone)) << "the transition overlay still covers the level";
    }
    // A missing manager or overlay counts as not gone, so the wait in SetUp cannot end before the
    // overlay exists.
    static bool OverlayGone() {
        auto* manager =
            Eng::Di::ProjectContext::Instance().GetContainer()->TryResolve<OrvikCore::Game::TransitionOverlayManager>();
        auto* overlay = manager ? manager->overlay() : nullptr;
        return overlay && !overlay->active && !overlay->sceneObject()->activeSelf();
    }
    // The reverse of the order in SetUp: the world goes while the window and the engine still
    // exist, and the engine goes last.
    void TearDown() override {
        world.reset();
        front.reset();
        engine.reset();
    }

    bool Frame() {
        // When PumpEvents returns false the game is not stepped, and FramesUntil gives up.
        if (!front->PumpEvents()) return false;
        front->BeginFrame();
        engine->Step(1.0 / 60.0);
        front->EndFrame();
        return true;
    }
    // The condition is tested before the first frame and once more at the end, so it may hold
    // without any step, and its last call decides the result. The default of 900 frames is 15 s of
    // game time.
    bool FramesUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i)
            if (!Frame()) return false;
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    std::shared_ptr<Eng::Texture2D> Shot(const std::string& name) {
        const auto path = data.path() / (name + ".png");
        if (!OrvikCore::Tools::TextureSpriteUtils::Save(*Eng::Camera::main(), nullptr, path.string())) return nullptr;
        // With this variable set, each shot is also copied to the folder it names; that folder
        // must exist, since copy_file throws otherwise.
        if (const char* keep = std::getenv("PRECINCT_TEST_SHOTS"); keep && *keep)
            std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return OrvikCore::Tools::TextureSpriteUtils::LoadTexturePNG(path.string());
    }
    // The screen rectangle of the middle of a renderer's box: its top face, or for a standing box
    // its front face, shrunk to the share `keep` around its centre.
    static Eng::Rect Projected(const Eng::Renderer& renderer, float keep) {
        const Eng::Bounds box = renderer.bounds();
        Eng::Camera& camera = *Eng::Camera::main();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const float x : {box.min().x, box.max().x})
            for (const float y : {box.min().y, box.max().y})
                for (const float z : {box.min().z, box.max().z}) {
                    const Eng::Vector3 s = camera.WorldToScreenPoint({x, y, z});
                    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
                }
        // Shrinks around the centre: x from 100 to 200 with keep 0.6 gives w = 60 and a left edge
        // of (300 - 60) / 2 = 120.
        const float w = (x1 - x0) * keep, h = (y1 - y0) * keep;
        return Eng::Rect((x0 + x1 - w) / 2, (y0 + y1 - h) / 2, w, h);
    }
    // The share of the pixels inside `r` that pass.
    static float Share(const Eng::Texture2D& image, const Eng::Rect& r, const std::function<bool(Eng::Color32)>& test) {
        int n = 0, all = 0;
        // Clamped to the image, with the upper edge left out: x from 10.7 to 20.2 covers pixels 10
        // to 19. An empty area gives 0 instead of a division by zero.
        for (int y = std::max(0, static_cast<int>(r.yMin())); y < std::min(image.height(), static_cast<int>(r.yMax())); ++y)
            for (int x = std::max(0, static_cast<int>(r.xMin())); x < std::min(image.width(), static_cast<int>(r.xMax()));
                 ++x) {
                ++all;
                n += test(image.GetPixel32(x, y)) ? 1 : 0;
            }
        return all ? static_cast<float>(n) / static_cast<float>(all) : 0;
    }
    Eng::Renderer& RendererOf(Eng::Component& under, const std::string& name) {
        std::vector<Eng::Renderer*> renderers;
        // The true takes in inactive children, so a renderer can be found before its object is
        // shown.
        under.GetComponentsInChildren(renderers, true);
        for (Eng::Renderer* r : renderers)
            if (r->name() == name) return *r;
        throw std::logic_error("no renderer " + name);
    }

    // The screen rectangle of a UI object on an overlay canvas, whose world units are pixels.
    static Eng::Rect ScreenRect(Eng::Component& ui) {
        std::array<Eng::Vector3, 4> corners;
        static_cast<Eng::RectTransform*>(ui.transform())->GetWorldCorners(corners);
        return Eng::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }
    TestSupport::TempDir data;
    std::unique_ptr<Eng::Engine> engine;
    std::unique_ptr<Desktop::FrontEnd> front;
    std::unique_ptr<World> world;
};

}  // namespace IdleArcadeTest
