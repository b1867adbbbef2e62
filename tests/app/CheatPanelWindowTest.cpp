#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/render/Gl.h"
#include "engine/gui/Gui.h"
#include "engine/render/Texture2D.h"
#include "game_framework/cheats/CheatAndDebugService.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "tests/app/GameWindowFixture.h"

namespace {

using OrvikCore::Game::CheatAndDebugService;
using TestApp::Count;

// The cheat panel in the game's window: opened by clicking the hidden corners in the pattern,
// drawn over the game, and its buttons work with the mouse.
class CheatPanelWindowTest : public TestApp::GameWindowFixture {
protected:
    // The window's picture as shown now, the GUI over the game (rows from the bottom, as GL reads).
    Eng::Texture2D Picture(const std::string& name) {
        const int w = front->window().width(), h = front->window().height();
        front->renderer().DrawWindow(w, h);
        glViewport(0, 0, w, h);
        front->gui().Draw();
        Eng::Texture2D image(w, h);
        std::vector<Eng::Color32> pixels(static_cast<std::size_t>(w) * h);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        image.SetPixels32(std::move(pixels));
        if (const char* keep = std::getenv("PRECINCT_TEST_SHOTS"); keep && *keep) {
            const std::vector<std::uint8_t> png = image.EncodeToPNG();
            std::ofstream(std::filesystem::path(keep) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        return image;
    }
    // The pointer moved there first, as a real one would be: the GUI reads its position from the
    // system (a point from the bottom left, as the engine counts).
    void PointAndClick(Eng::Vector2 p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(static_cast<float>(Eng::Screen::height()) - p.y);
        SDL_WarpMouseInWindow(front->window().handle(), x, y);
        Frame();
        Frame();
        Click(x, y);
    }
    // A GUI control's rectangle (from the top left) as the engine's screen counts (from the bottom).
    static Eng::Rect FromTop(const Eng::Rect& r) {
        return Eng::Rect(r.x, static_cast<float>(Eng::Screen::height()) - r.yMax(), r.width, r.height);
    }
};

TEST_F(CheatPanelWindowTest, ClickingTheHiddenCornersOpensThePanelOverTheGameAndItsButtonsWork) {
    ASSERT_TRUE(FramesUntil([] { return LevelReady() && OverlayGone(); }));
    Eng::SceneObject* object = Find(CheatAndDebugService::kObjectName);
    ASSERT_NE(object, nullptr) << "the game's settings turn the module on in a development build";
    auto* service = object->GetComponent<CheatAndDebugService>();
    Eng::SceneObject* left = service->doubleButtons()->btnLeft()->sceneObject();
    Eng::SceneObject* right = service->doubleButtons()->btnRight()->sceneObject();
    for (const char tap : std::string("111222")) PointAndClick(ScreenRect(tap == '1' ? left : right).center());
    ASSERT_TRUE(service->cheatPanel->active());
    for (int i = 0; i < 3; ++i) Frame();

    const Eng::Gui::Control* add = Eng::Gui::FindControl("+100");
    const Eng::Gui::Control* close = Eng::Gui::FindControl("x");
    const Eng::Gui::Control* zero = Eng::Gui::FindControl("0");
    ASSERT_TRUE(add && close && zero);
    const Eng::Texture2D picture = Picture("cheat_panel");
    // The panel's box: dark under the last of the cheats, over the game's bright floor.
    const Eng::Rect box = FromTop(Eng::Rect(zero->rect.x, zero->rect.yMax() + 20, zero->rect.width, 100));
    EXPECT_GT(Count(picture, box, 2, [](Eng::Color32 c) { return c.r < 60 && c.g < 60 && c.b < 70; }),
              static_cast<int>((box.width - 4) * (box.height - 4) * 0.8f));
    // The "+100" button: Dear ImGui's blue, with its caption in light pixels.
    const Eng::Rect button = FromTop(add->rect);
    EXPECT_GT(Count(picture, button, 2, [](Eng::Color32 c) { return c.b > c.r + 40 && c.b > 90; }),
              static_cast<int>((button.width - 4) * (button.height - 4) * 0.5f));
    EXPECT_GT(Count(picture, button, 2, [](Eng::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 10);

    auto* money = OrvikCore::Game::LevelManager::instance()
                      .sceneContext()
                      ->GetContainer()
                      ->Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
    const double before = money->total();
    PointAndClick(button.center());
    EXPECT_EQ(money->total(), before + 100);

    // The console along the bottom, its lines over a dark window, "help" typed on its line.
    const Eng::Gui::Control* switchConsole = Eng::Gui::FindControl("Switch console");
    ASSERT_NE(switchConsole, nullptr);
    PointAndClick(FromTop(switchConsole->rect).center());
    ASSERT_TRUE(service->consoleCanvas()->enabled());
    for (int i = 0; i < 2; ++i) Frame();
    const Eng::Gui::Control* input = Eng::Gui::FindControl("##ConsoleInput");
    ASSERT_NE(input, nullptr);
    PointAndClick(FromTop(input->rect).center());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(front->window().handle());
    std::snprintf(text.text.text, sizeof text.text.text, "help");
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    Frame();
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event key{};
        key.type = type;
        key.key.windowID = SDL_GetWindowID(front->window().handle());
        key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        key.key.keysym.scancode = SDL_SCANCODE_RETURN;
        key.key.keysym.sym = SDLK_RETURN;
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        Frame();
    }
    const auto& lines = service->consoleMediator()->console().lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "fps - <color=#7FD4FF>Show/Hide FPS Display</color>")
        << "help, typed on the console's line";
    for (int i = 0; i < 2; ++i) Frame();
    const Eng::Texture2D withConsole = Picture("cheat_console");
    const float h = static_cast<float>(Eng::Screen::height()), w = static_cast<float>(Eng::Screen::width());
    const Eng::Rect strip(0, 0, w, h * 0.4f);
    EXPECT_GT(Count(withConsole, strip, 8, [](Eng::Color32 c) { return c.r < 60 && c.g < 60 && c.b < 70; }),
              static_cast<int>((strip.width - 16) * (strip.height - 16) * 0.6f));
    // The description's colour tag is drawn in its colour (#7FD4FF), not as text.
    EXPECT_GT(Count(withConsole, strip, 8, [](Eng::Color32 c) { return c.b > 200 && c.g > 150 && c.r < 170 && c.r > 80; }),
              20);

    close = Eng::Gui::FindControl("x");  // the record is the last frame's
    ASSERT_NE(close, nullptr);
    PointAndClick(FromTop(close->rect).center());
    EXPECT_FALSE(service->cheatPanel->active());
}

}  // namespace
