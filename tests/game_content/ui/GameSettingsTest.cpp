/*
 * Boots the whole game on a temporary data folder and flips the music, sounds and haptic switches
 * with touches fed at the controls' own positions. Each flip is then checked in the save store, in
 * the live audio sources and haptic service, and once more after a restart has loaded the scene
 * anew. The helpers find objects again by name or type on each call, because the reload replaces
 * them. Timed waits follow the steps that open or close something, so that the next tap finds its
 * target in place.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "game_framework/ui/settings/UserSettingsDialog.h"
#include "signals_toolkit/haptic/IHapticService.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TestSupport.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;
using OrvikCore::Game::UserSettingsDialog;
using TestSupport::FindInScenes;

// The settings of the real game, driven by taps as a player gives them.
class GameSettingsTest : public ::testing::Test {
protected:
    // The temporary folder starts without saved switches, which is why the test can expect all
    // three to be on at first.
    void Boot() {
        GameCore::GameScene::StartupOptions options;
        options.dataFolder = data.path();
        game = std::make_unique<GameStartup>(options);
        ASSERT_TRUE(frames.Until(Ready));
    }
    static OrvikCore::Game::Level* CurrentLevel() {
        return LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
    }
    // The level has started and the transition overlay has faded away.
    static bool Ready() {
        // Polled while the game is still loading, so each link from container to overlay may be
        // missing and is checked before use.
        auto* container = Eng::Di::ProjectContext::Instance().GetContainer();
        auto* manager = container ? container->TryResolve<OrvikCore::Game::TransitionOverlayManager>() : nullptr;
        auto* overlay = manager ? manager->overlay() : nullptr;
        return CurrentLevel() && CurrentLevel()->started && overlay && !overlay->sceneObject()->activeSelf();
    }
    // Press and release get a frame each, so the game handles them as two events, and the second
    // frame lets the tap act before the caller looks at the result.
    void Tap(Eng::Vector2 p) {
        Eng::Input::FeedTouchDown(0, p);
        frames(1);
        Eng::Input::FeedTouchUp(0, p);
        frames(1);
    }
    // Uses the component's position as the touch point as it stands, dropping z, so it suits
    // controls whose position is already in screen coordinates.
    void TapOn(const Eng::Component* c) {
        const Eng::Vector3 p = c->transform()->position();
        Tap({p.x, p.y});
    }
    // A missing object fails the test here and ends the helper before the null pointer is used.
    void TapOn(std::string_view name) {
        Eng::SceneObject* o = FindInScenes(name);
        ASSERT_NE(o, nullptr) << name;
        TapOn(o->transform());
    }
    // Opens the settings with the gear of the start window and waits for the dialog's pop-up.
    UserSettingsDialog* OpenSettings() {
        TapOn("SettingsButton");
        // Stays null if no dialog appears before the wait gives up, so callers have to check the
        // result. With several open, the last one found is taken.
        UserSettingsDialog* dialog = nullptr;
        frames.Until([&] {
            auto all = TestSupport::AllInScenes<UserSettingsDialog>();
            dialog = all.empty() ? nullptr : all.back();
            return dialog != nullptr;
        });
        frames.Seconds(0.6);
        return dialog;
    }
    // Gives null both when no such object exists and when it has no audio source.
    static Eng::AudioSource* Source(std::string_view name) {
        Eng::SceneObject* o = FindInScenes(name);
        return o ? o->GetComponent<Eng::AudioSource>() : nullptr;
    }
    static OrvikCore::Game::IHapticService* Haptics() {
        return Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<OrvikCore::Game::IHapticService>();
    }
    // The `true` is the fallback for a key that was never stored, so reading false shows that the
    // switch was really saved.
    bool Saved(const char* key) { return game->platform().saveStore->Load(key, true); }

    // Declared before the game, so the folder outlives it on destruction.
    TestSupport::TempDir data;
    std::unique_ptr<GameStartup> game;
    TestSupport::FrameDriver frames;
};

TEST_F(GameSettingsTest, SwitchesFlippedInTheDialogAreSavedTakeEffectAndHoldInTheNextScene) {
    // Capturing starts before Boot, so the checks for errors and exceptions at the end cover the
    // start-up as well.
    Eng::LogCapture log;
    Boot();
    ASSERT_TRUE(Source("Music"));
    EXPECT_TRUE(Source("Music")->isPlaying()) << "the music plays from the scene's start";
    EXPECT_FALSE(Source("Music")->mute);
    EXPECT_TRUE(Haptics()->enabled());

    UserSettingsDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(log.Contains(Eng::LogType::Log, "[State Machine] Set state: <b>Play</b>"))
        << "a tap on the gear does not start play";
    // Counted after the gear's click and before the switches, so three more taps must bring it to
    // 1 + 3 = 4. Sounds go off before the haptic switch is tapped, yet that last click counts too.
    const std::size_t clicksBefore = Source("UiSounds")->played().size();
    EXPECT_EQ(clicksBefore, 1u) << "the gear's click";
    for (OrvikCore::Game::SwitchButton* s :
         {dialog->switchButtonMusic(), dialog->switchButtonSounds(), dialog->switchButtonHaptic()}) {
        EXPECT_TRUE(s->on);
        TapOn(s);
        EXPECT_FALSE(s->on);
        EXPECT_EQ(s->image->sprite, "ui/sprites/SwitchOff");
    }
    EXPECT_FALSE(Saved("Music"));
    EXPECT_FALSE(Saved("Sounds"));
    EXPECT_FALSE(Saved("Haptic"));
    EXPECT_TRUE(Source("Music")->mute);
    EXPECT_TRUE(Source("UiSounds")->mute);
    EXPECT_FALSE(Haptics()->enabled());
    // The switches' clicks were asked for; the muted source keeps them silent.
    EXPECT_EQ(Source("UiSounds")->played().size(), clicksBefore + 3);

    TapOn(dialog->btnClose());
    frames.Seconds(0.5);
    EXPECT_TRUE(TestSupport::AllInScenes<UserSettingsDialog>().empty());

    // Play, then the in-play menu's restart: the scene loads anew.
    Tap({Eng::Screen::width() * 0.5f, Eng::Screen::height() * 0.5f});
    // Restart belongs to the in-play menu, so the test stops here if the tap did not start play.
    ASSERT_TRUE(log.Contains(Eng::LogType::Log, "[State Machine] Set state: <b>Play</b>"));
    frames.Seconds(0.6);
    // Right after the tap on Restart the old scene may still satisfy Ready(). Waiting for this
    // reference to empty as well makes sure that the level has been replaced.
    Eng::Ref<OrvikCore::Game::Level> oldLevel(CurrentLevel());
    TapOn("Restart");
    ASSERT_TRUE(frames.Until([&] { return !oldLevel && Ready(); }));

    EXPECT_TRUE(Source("Music")->mute) << "the new scene's music starts muted";
    EXPECT_TRUE(Source("UiSounds")->mute);
    EXPECT_FALSE(Haptics()->enabled());
    // The first dialog was destroyed when it closed, so the old pointer must not be used again.
    dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    // Nothing is tapped this time: the new dialog has to show the switches off by itself, from
    // what was kept across the reload.
    for (OrvikCore::Game::SwitchButton* s :
         {dialog->switchButtonMusic(), dialog->switchButtonSounds(), dialog->switchButtonHaptic()}) {
        EXPECT_FALSE(s->on);
        EXPECT_EQ(s->image->sprite, "ui/sprites/SwitchOff");
    }
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Eng::LogType::Exception).empty());
}

}  // namespace
