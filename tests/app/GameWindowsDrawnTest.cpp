#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/settings/ColorRouletteSettings.h"
#include "game_framework/ui/roulette/ColorRouletteDialog.h"
#include "game_framework/ui/settings/UserSettingsDialog.h"
#include "game_framework/ui/settings/UserSettingsView.h"
#include "game_framework/ui/windows/GameInfoWindow.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "tests/app/GameWindowFixture.h"

namespace {

using namespace OrvikCore::Game;
using TestApp::Count;

// The framework's windows in the real game, drawn in its window: each is opened the way the game
// or a scene control opens it, and its panel's projected rectangle must hold its colours.
class GameWindowsDrawnTest : public TestApp::GameWindowFixture {
protected:
    static int WhitePixels(const Eng::Texture2D& shot, const Eng::Rect& r) { return Count(shot, r, 0, White); }

    static constexpr Eng::Color32 kNavy{31, 51, 102, 255};
    static constexpr Eng::Color32 kCard{242, 242, 247, 255};
    static constexpr Eng::Color32 kOn{61, 191, 89, 255};
    static constexpr Eng::Color32 kOff{158, 163, 171, 255};
};

TEST_F(GameWindowsDrawnTest, EachWindowIsDrawnInsideItsPanel) {
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));

    // The start window's settings button: a navy disc with a white gear.
    auto start = Shot("start");
    ASSERT_TRUE(start);
    const Eng::Rect gear = ScreenRect("SettingsButton");
    EXPECT_GT(WhitePixels(*start, gear), static_cast<int>(gear.width * gear.height * 0.15f)) << "the gear";
    EXPECT_GT(Share(*start, ScreenRect("SettingsButton"), kNavy, 40), 0.2f) << "the disc";

    // The settings dialog, opened by a click on the gear: the navy card, its light body, the three
    // switches on, the white caption.
    ClickAt(Centre(gear));
    Seconds(0.7);
    auto settings = Shot("settings");
    ASSERT_TRUE(settings);
    const Eng::Rect panel = ScreenRect("Panel");
    const Eng::Rect header(panel.x, panel.yMax() - panel.height * 0.12f, panel.width, panel.height * 0.08f);
    EXPECT_GT(Share(*settings, header, kNavy), 0.5f);
    EXPECT_GT(Share(*settings, ScreenRect("Body"), kCard), 0.4f);
    for (const char* name : {"MusicSwitch", "SoundsSwitch", "HapticSwitch"})
        EXPECT_GT(Share(*settings, ScreenRect(name), kOn), 0.4f) << name;
    EXPECT_GT(WhitePixels(*settings, ScreenRect("Caption")), 300) << "Settings";
    EXPECT_LT(Share(*settings, ScreenRect("Caption"), kNavy), 0.95f);
    // The backdrop darkens what lies beside the card.
    const auto brightness = [](Eng::Color32 p) { return p.r + p.g + p.b; };
    EXPECT_LT(brightness(settings->GetPixel32(30, 30)), brightness(start->GetPixel32(30, 30)));

    // A click on the music switch: its picture turns grey.
    ClickAt(Centre(ScreenRect("MusicSwitch")));
    Seconds(0.1);
    auto flipped = Shot("settings-music-off");
    EXPECT_GT(Share(*flipped, ScreenRect("MusicSwitch"), kOff), 0.4f);
    EXPECT_LT(Share(*flipped, ScreenRect("MusicSwitch"), kOn), 0.05f);
    ClickAt(Centre(ScreenRect("Close")));
    Seconds(0.6);
    EXPECT_TRUE(TestSupport::AllInScenes<UserSettingsDialog>().empty());

    // The settings panel of the start window, slid in: a navy band across the top with its switches.
    auto* view = Place<UserSettingsView>("ui/UserSettingsView", "LevelStartWindow");
    view->Show();
    Seconds(0.6);
    auto band = Shot("settings-view");
    const Eng::Rect content = ScreenRect(view->transform()->GetChild(0)->sceneObject());
    EXPECT_GE(content.yMax(), static_cast<float>(Eng::Screen::height()) - 2) << "at the top of the screen";
    EXPECT_GT(Share(*band, Eng::Rect(content.x, content.y, content.width * 0.08f, content.height), kNavy, 30), 0.5f);
    EXPECT_GT(Share(*band, ScreenRect(view->switchButtonMusic()->sceneObject()), kOff), 0.4f) << "off since the click";
    EXPECT_GT(Share(*band, ScreenRect(view->switchButtonSounds()->sceneObject()), kOn), 0.4f);
    Eng::Object::Destroy(view->sceneObject());

    // The game-info window over the scene: its card with the title and the version.
    auto* info = Place<GameInfoWindow>("ui/GameInfoWindow", "Windows");
    info->Show();
    Seconds(0.7);
    auto about = Shot("game-info");
    const Eng::Rect card = ScreenRect(info->transform()->GetChild(1)->sceneObject());
    EXPECT_GT(Share(*about, Eng::Rect(card.x, card.y, card.width, card.height * 0.12f), kNavy), 0.5f);
    EXPECT_GT(WhitePixels(*about, ScreenRect("Title")), 300) << "Precinct";
    ClickAt({20, 20});  // the backdrop closes it
    Seconds(0.6);
    EXPECT_TRUE(TestSupport::AllInScenes<GameInfoWindow>().empty());

    // The colour roulette dialog: each sector in its colour where its wedge lies.
    auto* factory = SceneContainer()->Resolve<UIWindowFactory>();
    auto* blueprint = Eng::Assets::LoadTemplate("ui/ColorRouletteDialog")->GetComponent<ColorRouletteDialog>();
    ColorRouletteDialog* roulette = factory->Create(blueprint);
    ASSERT_NE(roulette, nullptr);
    const ColorRouletteSettings& wheel = ColorRouletteSettings::def();
    roulette->roulette()->CreateRoulette(wheel);
    roulette->roulette()->SetSelectedSectorIndex(2, false);
    roulette->txtPrice()->text = "250";
    roulette->Show();
    Seconds(0.7);
    auto colours = Shot("roulette");
    const Eng::Rect disc = ScreenRect(roulette->roulette()->sceneObject());
    const Eng::Vector2 middle = Centre(disc);
    for (std::size_t i = 0; i < wheel.colors.size(); ++i) {
        const float a = (90.0f + 60.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const float r = disc.width * 0.38f;
        const Eng::Rect spot(middle.x + r * std::cos(a) - 4, middle.y + r * std::sin(a) - 4, 8, 8);
        const Eng::Color& c = wheel.colors[i];
        const Eng::Color32 want{static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                                static_cast<std::uint8_t>(c.b * 255), 255};
        EXPECT_GT(Share(*colours, spot, want, 30), 0.9f) << "sector " << i;
    }
    EXPECT_GT(WhitePixels(*colours, ScreenRect("Buy")), 200) << "Buy 250";
    roulette->Hide();
    Seconds(0.5);

    // Play: the in-play menu fades in with its restart button.
    ClickAt({static_cast<float>(Eng::Screen::width()) * 0.5f, static_cast<float>(Eng::Screen::height()) * 0.4f});
    ASSERT_TRUE(FramesUntil([&] { return log.Contains(Eng::LogType::Log, "GameplayMenuWindow Show"); }, 60));
    Seconds(0.6);
    auto playing = Shot("gameplay-menu");
    const Eng::Rect restart = ScreenRect("Restart");
    EXPECT_GT(Share(*playing, Eng::Rect(restart.x, restart.y, restart.width * 0.2f, restart.height), kNavy, 30), 0.4f);
    EXPECT_GT(WhitePixels(*playing, restart), 300) << "Restart";
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
