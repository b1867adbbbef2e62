/*
 * Runs the game in this process against a local HTTP server and checks when the no-internet dialog
 * opens, how long it holds play and what closes it. Boot writes the check's settings and starts
 * the game; each test then changes the server's answer and steps frames until the watchdog has
 * reacted. Game time passes by stepped frames while answers come in wall-clock time, so the waits
 * differ in how they mix the two. State is read through static helpers that look services up again
 * on each call, because a scene load replaces the scene's container and its dialog.
 */
#include "game_framework/connectivity/NoInternetDialog.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/connectivity/InternetConnectionCheckController.h"
#include "game_framework/connectivity/NoInternetDialogController.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/scenes/SceneLoader.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace OrvikCore::Game;
using GameCore::GameScene::GameStartup;
using TestSupport::LocalHttpServer;

// The game with the watchdog on, blocking play, pointed at a server in this process. Frames stand
// for real time; the server answers on the wall clock, so the waits for an answer also sleep.
class NoInternetDialogTest : public ::testing::Test {
protected:
    // The settings are in place before the game is built, so its first check already uses this
    // server and interval. The wait asks for both a started level and a hidden overlay, since a
    // level can be running while the overlay is still up.
    void Boot(int interval) {
        auto& s = GameCoreSettings::def().internetConnectionCheck;
        s.enable.SetRuntimeValue(true);
        s.blockGameWhenNoConnection.SetRuntimeValue(true);
        s.interval.SetRuntimeValue(interval);
        s.url.SetRuntimeValue(server.Url("/"));
        GameCore::GameScene::StartupOptions options;
        options.dataFolder = data.path();
        game = std::make_unique<GameStartup>(options);
        ASSERT_TRUE(Until([] { return LevelReady() && !Overlay()->active; }, 20.0));
    }
    void Frames(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
        // number loses none: 19.5 s gives 1170 frames, 0.7 s gives 42.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) game->engine().Step(1.0 / 60);
    }
    // Frames until `done`, giving the server wall-clock time too.
    bool Until(const std::function<bool()>& done, double wallSeconds = 10.0) {
        // The limit is wall time, not game time: a pass steps 1/60 s of play but may take little
        // more than half a millisecond, so many game seconds fit into one real second.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            game->engine().Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asked once more after the loop, so a condition met by the last step before the limit
        // still counts. `done` can therefore run again after it has returned true.
        return done();
    }
    // Frames of no time until `done`: answers arrive while nothing else moves.
    bool UntilAnswered(const std::function<bool()>& done, double wallSeconds = 10.0) {
        // With ordinary frames the overlay could finish its fade before the answer arrived. Steps
        // of zero length let the answer in and keep the overlay where the test needs it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            game->engine().Step(0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Lets a request that went out reach the server.
    static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }

    // Can be polled during a load: a manager not yet set up or a missing level gives false.
    static bool LevelReady() {
        Level* level = LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
        return level && level->started;
    }
    // This and the helpers below are static, so the waits can call them from lambdas that capture
    // nothing.
    static Eng::Di::Container& Project() { return *Eng::Di::ProjectContext::Instance().GetContainer(); }
    static TransitionOverlay* Overlay() { return Project().Resolve<TransitionOverlayManager>()->overlay(); }
    static PauseController& Pause() { return *Project().Resolve<PauseController>(); }
    // None while a scene load is under way.
    static Eng::Di::Container* SceneContainer() {
        Eng::Scene* scene = Eng::SceneManager::GetSceneByName("GameScene");
        if (!scene) return nullptr;
        for (Eng::SceneObject* root : scene->GetRootObjects())
            if (auto* context = root->GetComponentInChildren<Eng::Di::SceneContext>(true)) return context->GetContainer();
        return nullptr;
    }
    // Dereferences without a check, so call it while the game scene is loaded; the tests do so
    // after Boot.
    static Eng::Di::Container& Scene() { return *SceneContainer(); }
    static NoInternetDialogController* Controller() {
        Eng::Di::Container* scene = SceneContainer();
        return scene ? scene->TryResolve<NoInternetDialogController>() : nullptr;
    }
    // Null has three causes: no scene container, no controller in it, or a controller with no
    // dialog open.
    static NoInternetDialog* Dialog() { return Controller() ? Controller()->dialog() : nullptr; }
    // This check and the next need an open dialog. Each looks at both objects, so a spinner and a
    // button visible together, or both hidden, satisfy neither.
    static bool SpinnerShown() {
        return Dialog()->spinner()->activeSelf() && !Dialog()->btnRefresh()->sceneObject()->activeSelf();
    }
    static bool RefreshShown() {
        return !Dialog()->spinner()->activeSelf() && Dialog()->btnRefresh()->sceneObject()->activeSelf();
    }

    // Members are destroyed in reverse order, so the game goes first, while the server it asks and
    // the folder it was given still exist.
    LocalHttpServer server;
    TestSupport::TempDir data;
    std::unique_ptr<GameStartup> game;
};

TEST_F(NoInternetDialogTest, ALostConnectionHoldsTheGameBehindTheDialogUntilARefreshFindsItAgain) {
    server.Answer(503, "down");
    Boot(20);
    Frames(19.5);
    // Without this pause a request already sent but not yet received would leave the count at 0,
    // and a check made too early would pass unnoticed.
    Settle();
    EXPECT_EQ(server.requestCount(), 0) << "the first check comes one interval after the start";
    EXPECT_FALSE(Pause().paused());
    ASSERT_TRUE(Until([] { return Dialog() != nullptr; }));
    EXPECT_TRUE(Pause().paused());
    EXPECT_EQ(Dialog()->transform()->parent(), Project().Resolve<TransitionOverlayManager>()->belowContainer());
    EXPECT_TRUE(Dialog()->ignoreTimeScale());
    Frames(0.6);
    EXPECT_TRUE(Dialog()->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(RefreshShown());

    // Each press waits a little longer before it asks again, up to 3 s; meanwhile the spinner turns.
    const std::vector<double> waits = {0.75, 1.5, 2.25, 3.0, 3.0};
    // The wait grows by 0.75 s a press until it reaches 3 s, so the fifth press waits 3 s and not
    // 3.75 s.
    for (std::size_t press = 0; press < waits.size(); ++press) {
        SCOPED_TRACE(press + 1);
        // Counted anew before each press, so the checks below concern this press alone.
        const int asked = server.requestCount();
        Dialog()->btnRefresh()->onClick.Invoke();
        EXPECT_TRUE(SpinnerShown());
        // Looks just before and just after the wait ends. For the first press 42 frames (0.7 s)
        // pass with no request, then 6 more bring the time to 0.8 s, past the 0.75 s at which it
        // is due.
        Frames(waits[press] - 0.05);
        Settle();
        EXPECT_EQ(server.requestCount(), asked);
        EXPECT_TRUE(SpinnerShown());
        Frames(0.1);
        ASSERT_TRUE(Until([&] { return server.requestCount() == asked + 1 && RefreshShown(); }));
        EXPECT_TRUE(Pause().paused()) << "still no connection";
        EXPECT_EQ(Controller()->clickCount(), static_cast<int>(press + 1));
    }

    server.Answer(200, "<html></html>");
    // Dialog() turns null as soon as the controller lets go, while the object may still be hiding.
    // The reference is taken before the press so that the test can follow the object itself until
    // it is destroyed.
    const Eng::Ref<NoInternetDialog> shown(Dialog());
    Dialog()->btnRefresh()->onClick.Invoke();
    ASSERT_TRUE(Until([] { return Dialog() == nullptr; }));
    EXPECT_FALSE(Pause().paused());
    EXPECT_TRUE(Project().Resolve<InternetConnectionCheckController>()->hasConnection);
    Frames(1.5);
    EXPECT_FALSE(shown) << "hidden, then gone";
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 1.0f) << "the game runs again";
}

TEST_F(NoInternetDialogTest, ASceneLoadedWhileOfflineShowsTheDialogOnceTheOverlayHasHidden) {
    Boot(1);
    auto* watchdog = Project().Resolve<InternetConnectionCheckController>();
    ASSERT_TRUE(Until([&] { return server.requestCount() == 1 && watchdog->hasConnection; }));

    // The player restarts; while the overlay comes up the connection goes.
    Scene().Resolve<SceneLoader>()->Restart();
    ASSERT_TRUE(Overlay()->active);
    server.Answer(503, "down");
    // The next step passes no game time, so the request cannot be left to the one-second interval;
    // it has to go out now.
    watchdog->ForceCheck();
    ASSERT_TRUE(UntilAnswered([&] { return !watchdog->hasConnection; }));
    ASSERT_TRUE(Overlay()->active) << "the error came while the overlay was coming up";

    bool shownUnderOverlay = false;
    // The predicate looks at each frame and remembers an overlap of dialog and overlay. A single
    // look after the wait would miss a dialog that opened too early and was still there when the
    // overlay had gone.
    ASSERT_TRUE(Until([&] {
        if (!LevelReady()) return false;
        NoInternetDialogController* controller = Controller();
        if (controller && controller->dialog() && Overlay()->active) shownUnderOverlay = true;
        return controller && controller->dialog() != nullptr;
    }));
    EXPECT_FALSE(shownUnderOverlay) << "the dialog waits for the overlay to finish hiding";
    EXPECT_FALSE(Overlay()->active);
    EXPECT_TRUE(Pause().paused());
    EXPECT_EQ(TestSupport::AllInScenes<NoInternetDialog>().size(), 1u);

    // Nobody presses refresh here: the dialog must also close when the watchdog finds the
    // connection by itself.
    server.Answer(200, "ok");
    ASSERT_TRUE(Until([] { return Dialog() == nullptr; }));
    EXPECT_FALSE(Pause().paused());
}

// A scene that goes while its dialog is open (loaded straight, as developer tools do) takes the
// dialog and its pause with it; the next scene blocks play by itself.
TEST_F(NoInternetDialogTest, ASceneThatGoesWithItsDialogOpenLeavesNeitherTheDialogNorItsPause) {
    server.Answer(503, "down");
    Boot(1);
    ASSERT_TRUE(Until([] { return Dialog() != nullptr; }));
    const Eng::Ref<NoInternetDialog> first(Dialog());
    Eng::SceneManager::LoadScene("GameScene", Eng::LoadSceneMode::Single);
    // The old scene still has a started level and an open dialog right after the load call, so
    // without `!first` the wait could end before anything was replaced.
    ASSERT_TRUE(Until([&] { return !first && LevelReady() && Dialog() != nullptr; }));
    EXPECT_EQ(TestSupport::AllInScenes<NoInternetDialog>().size(), 1u);
    server.Answer(200, "ok");
    ASSERT_TRUE(Until([] { return Dialog() == nullptr; }));
    EXPECT_FALSE(Pause().paused()) << "no pause is left behind by the scene that went";
}

// An error while the new scene's overlay is still fading out must block that scene too, once the
// overlay is gone; dropping it would leave the scene playing offline, deaf to further errors.
TEST_F(NoInternetDialogTest, AnErrorWhileTheOverlayHidesShowsTheDialogOnceItHasHidden) {
    Boot(1);
    auto* watchdog = Project().Resolve<InternetConnectionCheckController>();
    ASSERT_TRUE(Until([&] { return server.requestCount() == 1 && watchdog->hasConnection; }));
    Scene().Resolve<SceneLoader>()->Restart();
    ASSERT_TRUE(Until([] { return LevelReady() && Overlay()->active; }, 5.0));
    // Had the connection already been lost, the wait for the error below would end at once and
    // prove nothing about the forced check.
    ASSERT_TRUE(watchdog->hasConnection);
    server.Answer(503, "down");
    watchdog->ForceCheck();
    ASSERT_TRUE(UntilAnswered([&] { return !watchdog->hasConnection; }));
    ASSERT_TRUE(Overlay()->active) << "the error came while the overlay was still up";
    EXPECT_EQ(Dialog(), nullptr);
    // Two waits in a row: the overlay has to go first, and then the dialog has a short limit of
    // its own to appear.
    ASSERT_TRUE(Until([] { return !Overlay()->active; }, 5.0));
    ASSERT_TRUE(Until([] { return Dialog() != nullptr; }, 2.0));
    EXPECT_TRUE(Pause().paused());
}

}  // namespace
