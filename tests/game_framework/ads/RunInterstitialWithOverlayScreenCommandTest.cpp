/*
 * Runs the command that puts an overlay screen in front of an interstitial, in a scene context
 * with a stub ad. TryRun pauses the game, requests the cover and calls the start callback; after
 * 1.5 s of real time it asks the runner for the ad and passes the result, null if there is none,
 * to the second callback. A close or a failed show hides the cover's content at once, and the
 * screen and the pause go after a restore duration. The fixture counts both callbacks and looks
 * for the screen under `windows`.
 */
#include "game_framework/ads/RunInterstitialWithOverlayScreenCommand.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "game_framework/ads/MidLevelInterstitialRunner.h"
#include "game_framework/factories/BlueprintFactory.h"
#include "game_framework/ui/overlays/InterstitialOverlayScreen.h"
#include "game_framework/ui/overlays/OverlayScreenController.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "game_framework/ui/windows/WindowContainer.h"
#include "tests/game_framework/ads/AdsTestSupport.h"

namespace {

using namespace AdsTest;
using OrvikCore::Tools::Extensions::ContainerExtensions;

// The scene's window services, for the overlay screens.
class OverlaySceneInstaller : public Eng::Di::MonoInstaller {
public:
    // Static because the installer is created by AddComponent, which is given no arguments here.
    // The function captures the fixture, so each fixture puts its own in place before its context
    // wakes.
    static inline std::function<void(Eng::Di::Container&)> bind;
    void InstallBindings() override { bind(Container()); }
};

// A gameplay scene whose context the level manager runs with a level, and the command in the
// project container beside the fixture's stub runner.
class OverlayCommandTest : public AdsFixture {
protected:
    OverlayCommandTest() {
        Write("levels/L0", R"({"objects": [{"name": "L0", "components": [{"type": "Level"}]}]})");
        Write("ui/Interstitial", R"({"objects": [{"name": "Interstitial", "components": [
            {"type": "CanvasGroup"}, {"type": "InterstitialOverlayScreen", "fields": {"_content": {"ref": "Interstitial/Content"}}}],
            "children": [{"name": "Content", "components": [{"type": "Text", "fields": {"text": "Ad break"}}]}]}]})");
        GameCoreSettings::def().overlayScreens.interstitialOverlayScreen = Eng::AssetRef("ui/Interstitial");
        BindInterstitial();
        ContainerExtensions::BindDefault<RunInterstitialWithOverlayScreenCommand>(project);
        project.ResolveRoots();
        command = project.Resolve<RunInterstitialWithOverlayScreenCommand>();
        pause = project.Resolve<PauseController>();

        Eng::Scene* scene = engine.CreateScene("GameScene");
        engine.SetActiveScene(scene);
        windows = Eng::SceneObject::Create("Windows", *scene)->AddComponent<WindowContainer>();
        OverlaySceneInstaller::bind = [this](Eng::Di::Container& c) {
            c.Bind<OrvikSignals::SignalHub>().FromInstance(&sceneHub);
            c.Bind<WindowContainer>().FromInstance(windows);
            c.Bind<EngineEventProvider>().FromInstance(eep);
            c.Bind<PauseController>().FromInstance(pause);
            c.BindFactory<UIWindow*(Eng::SceneObject*, Eng::Transform*), UIWindowFactory>()
                .FromFactory<BlueprintFactoryEx<UIWindow>>();
            ContainerExtensions::BindDefault<OverlayScreenController>(c);
        };
        // Kept dormant until the installer sits beside the context, so that it is there when the
        // context wakes.
        Eng::SceneObject* root = Eng::SceneObject::CreateDormant("SceneContext", nullptr, scene);
        auto* context = root->AddComponent<Eng::Di::SceneContext>();
        root->AddComponent<OverlaySceneInstaller>();
        root->Wake();
        Eng::LogCapture quiet;
        LevelManager::instance().StartScene(context);
        // The level need not exist when StartScene returns, so frames run until it does; the
        // overlay controller is resolved after that.
        EXPECT_TRUE(frames.Until([] { return LevelManager::instance().level() != nullptr; }));
        overlays = context->GetContainer()->Resolve<OverlayScreenController>();
    }

    // Searches inactive children as well, so null means that the screen is gone and not merely
    // switched off.
    InterstitialOverlayScreen* Screen() {
        auto found = windows->sceneObject()->GetComponentsInChildren<InterstitialOverlayScreen>(true);
        return found.empty() ? nullptr : found.front();
    }
    // Tells the content from the screen object around it: after the ad the content goes at once,
    // while the screen stays until the restore ends. Also false when there is no screen.
    bool ContentShown() {
        return Screen() && Screen()->sceneObject()->transform()->GetChild(0)->sceneObject()->activeSelf();
    }
    void TryRun() {
        command->TryRun(
            "mid", [this] { ++started; },
            [this](InterstitialResultModel* result) {
                ++ran;
                lastResult = result;
            });
    }

    OrvikSignals::SignalHub sceneHub{"Scene"};
    WindowContainer* windows = nullptr;
    RunInterstitialWithOverlayScreenCommand* command = nullptr;
    OverlayScreenController* overlays = nullptr;
    int started = 0;
    int ran = 0;
    InterstitialResultModel* lastResult = nullptr;
};

TEST_F(OverlayCommandTest, TheCoverShowsForASecondAndAHalfBeforeTheAdAndGoesTheRestoreDurationAfterIt) {
    TryRun();
    EXPECT_TRUE(pause->paused());
    EXPECT_EQ(started, 1);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(ContentShown());
    // The checks stay a frame away from 1.5 s: nothing at 1.4 s, the ad by 1.6 s.
    frames.Run(0.1, 14);
    EXPECT_TRUE(interstitial.runs.empty()) << "real time, while the game is paused";
    frames.Run(0.1, 2);
    EXPECT_EQ(interstitial.runs, std::vector<std::string>{"mid"});
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(lastResult, &interstitial.result);

    interstitial.Close();
    EXPECT_FALSE(ContentShown());
    // 1.4 s after the close the pause and the screen still hold; by 1.9 s both are gone.
    frames.Run(0.1, 14);
    EXPECT_TRUE(pause->paused());
    EXPECT_TRUE(Screen()->sceneObject()->activeSelf());
    frames.Run(0.1, 5);  // the restore duration, then the screen's own fade
    EXPECT_FALSE(pause->paused());
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(OverlayCommandTest, NoAdAfterTheWaitOrAFailedShowStillReleasesTheCoverAndThePause) {
    struct Case {
        const char* name;
        bool givesResult;
        bool failShow;
    };
    for (const Case& c : {Case{"no ad after the wait", false, false}, Case{"the show fails", true, true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the second also shows that the command can run again
        // after it got no ad.
        ran = 0;
        interstitial.givesResult = c.givesResult;
        TryRun();
        frames.Run(0.1, 16);
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(lastResult == nullptr, !c.givesResult) << "the caller learns that no ad came";
        if (c.failShow) interstitial.FailShow();
        EXPECT_FALSE(ContentShown());
        frames.Run(0.1, 20);
        EXPECT_FALSE(pause->paused());
        EXPECT_EQ(Screen(), nullptr);
    }
}

TEST_F(OverlayCommandTest, WhenTheOverlayControllerRefusesTheAdRunsWithoutACover) {
    auto* blueprint = Eng::Assets::LoadTemplate("ui/Interstitial")->GetComponent<InterstitialOverlayScreen>();
    // Occupies the controller, so the command's own request is refused with the logged error. The
    // command still pauses, runs its ad and lets the pause go after the close.
    ASSERT_NE(overlays->Request(blueprint), nullptr);  // requested, not yet showing
    Eng::LogCapture log;
    TryRun();
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"There is active overlay screen!"});
    EXPECT_TRUE(pause->paused());
    frames.Run(0.1, 16);
    EXPECT_EQ(interstitial.runs.size(), 1u);
    interstitial.Close();
    frames.Run(0.1, 16);
    EXPECT_FALSE(pause->paused());
}

TEST_F(OverlayCommandTest, NothingHappensWhileNoAdIsLoaded) {
    // The command gives up before it pauses or calls back. A caller gets neither callback and must
    // not wait for one.
    interstitial.loaded = false;
    TryRun();
    frames.Run(0.1, 20);
    EXPECT_FALSE(pause->paused());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Screen(), nullptr);
}

// The mid-level runner through the command: marked running from the cover on, free again when no
// ad came after the wait.
TEST_F(OverlayCommandTest, TheMidLevelRunnerIsNotLeftRunningWhenTheCommandGetsNoAd) {
    Ads().midLevelInterstitialTimeout.SetRuntimeValue(30);
    Build([](Eng::Di::Container& c) { ContainerExtensions::BindDefault<MidLevelInterstitialRunner>(c); });
    StartAds();
    auto* mid = project.Resolve<MidLevelInterstitialRunner>();
    interstitial.givesResult = false;
    RunLevel()->Play();
    Play(30.0);
    // Marked as running although the ad itself has not been asked for yet, so the runner counts as
    // busy for the whole 1.5 s of cover.
    EXPECT_TRUE(mid->isInterstitialRunning());
    frames.Run(0.1, 16);
    // The null result frees the runner, and the countdown holds the same 1 s retry delay as
    // without the command.
    EXPECT_FALSE(mid->isInterstitialRunning());
    EXPECT_FLOAT_EQ(mid->countdown(), 1.0f);
}

}  // namespace
