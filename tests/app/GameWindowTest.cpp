#include <array>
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
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "signals_toolkit/utils/TextureSpriteUtils.h"
#include "tests/app/GameWindowFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;
using TestApp::Count;

class GameWindowTest : public TestApp::GameWindowFixture {};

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

}  // namespace
