#include "game_content/startup/GameStartup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/Dravokit.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "game_framework/ui/windows/LevelStartWindow.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/BindingDump.h"
#include "tests/support/LiveHeap.h"
#include "tests/support/TestSupport.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;

// The game booted from the real assets, driven frame by frame with scripted touches.
class GameStartupTest : public ::testing::Test {
protected:
    void Tap() {
        const Eng::Vector2 centre(Eng::Screen::width() * 0.5f, Eng::Screen::height() * 0.5f);
        Eng::Input::FeedTouchDown(0, centre);
        frames(1);
        Eng::Input::FeedTouchUp(0, centre);
        frames(1);
    }
    static OrvikCore::Game::Level* CurrentLevel() {
        return LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
    }
    static bool LevelReady() { return CurrentLevel() && CurrentLevel()->started; }
    static OrvikCore::Game::TransitionOverlay* Overlay() {
        auto* container = Eng::Di::ProjectContext::Instance().GetContainer();
        auto* manager = container ? container->TryResolve<OrvikCore::Game::TransitionOverlayManager>() : nullptr;
        return manager ? manager->overlay() : nullptr;
    }
    // Faded out and off the screen: it no longer takes touches.
    static bool OverlayGone() { return Overlay() && !Overlay()->active && !Overlay()->sceneObject()->activeSelf(); }
    static std::size_t ProjectSubHubs() {
        return Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<OrvikSignals::SignalHub>()->subs().size();
    }
    int ObjectCount() {
        int count = 0;
        std::function<void(Eng::Transform*)> walk = [&](Eng::Transform* t) {
            ++count;
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        Eng::Engine& e = game->engine();
        std::vector<Eng::Scene*> scenes{e.dontDestroyOnLoadScene()};
        for (int i = 0; i < e.sceneCount(); ++i) scenes.push_back(e.GetSceneAt(i));
        for (Eng::Scene* s : scenes)
            for (Eng::SceneObject* root : s->GetRootObjects()) walk(root->transform());
        return count;
    }
    // Every message of the capture from `from` on.
    static std::vector<std::string> Road(const Eng::LogCapture& log, std::size_t from = 0) {
        const std::vector<std::string> all = log.AllMessages();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    void Boot(bool mobile = false, bool writeAnalytics = false) {
        GameCore::GameScene::StartupOptions options;
        options.dataFolder = data.path();
        options.mobile = mobile;
        options.writeAnalytics = writeAnalytics;
        game = std::make_unique<GameStartup>(options);
    }

    TestSupport::TempDir data;
    std::unique_ptr<GameStartup> game;
    TestSupport::FrameDriver frames;
};

TEST_F(GameStartupTest, BootsIntoTheLevelPlaysOnTheFirstTouchAndRestartsBehindTheOverlay) {
    Eng::LogCapture log;
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    const std::vector<std::string> firstRun{
        "Levels loop: 1",
        "[LevelLoader] Start loading...",
        "[LevelLoader] Loading complete. Start instantiating...",
        "[LevelLoader] Instantiating complete.",
        "GameSceneStateMachine Initialize",
        "[State Machine] Set state: <b>Start</b>",
        "[Level] Starting level: <b>1</b>",
    };
    EXPECT_EQ(Road(log), firstRun);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());

    // The loading scene leaves; the overlay fades away.
    ASSERT_TRUE(frames.Until([] { return !Eng::SceneManager::GetSceneByName("Loading"); }));
    EXPECT_EQ(Eng::SceneManager::GetActiveScene()->name(), "GameScene");
    ASSERT_TRUE(frames.Until(OverlayGone));
    EXPECT_EQ(Eng::EventSystem::current()->sceneObject()->scene()->name(), "GameScene");
    EXPECT_EQ(Eng::SceneManager::sceneCount(), 1);

    const std::size_t played = log.AllMessages().size();
    Tap();
    EXPECT_EQ(Road(log, played), std::vector<std::string>{"[State Machine] Set state: <b>Play</b>"});
    Tap();  // only the first touch counts
    EXPECT_EQ(Road(log, played).size(), 1u);

    const std::size_t restarted = log.AllMessages().size();
    Eng::Ref<OrvikCore::Game::Level> oldLevel(CurrentLevel());
    CurrentLevel()->Restart();
    EXPECT_TRUE(Overlay()->active);
    ASSERT_TRUE(frames.Until([&] { return !oldLevel && LevelReady(); }));
    EXPECT_EQ(Road(log, restarted), (std::vector<std::string>{
                                         "Levels loop: 1",
                                         "[LevelLoader] Same level. Start instantiating...",
                                         "[LevelLoader] Instantiating complete.",
                                         "GameSceneStateMachine Initialize",
                                         "[State Machine] Set state: <b>Start</b>",
                                         "[Level] Starting level: <b>1</b>",
                                     }));
    ASSERT_TRUE(frames.Until(OverlayGone));
    const std::size_t replayed = log.AllMessages().size();
    Tap();
    EXPECT_EQ(Road(log, replayed), std::vector<std::string>{"[State Machine] Set state: <b>Play</b>"});
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Eng::LogType::Exception).empty());
}

TEST_F(GameStartupTest, FiftyRestartsLeaveObjectsHubsAndMemoryFlat) {
    Eng::Debug::SetConsoleEnabled(false);
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    auto restart = [&] {
        Eng::Ref<OrvikCore::Game::Level> old(CurrentLevel());
        old->Restart();
        ASSERT_TRUE(frames.Until([&] { return !old && LevelReady(); }));
        ASSERT_TRUE(frames.Until(OverlayGone));
        Tap();
    };
    for (int i = 0; i < 5; ++i) restart();  // warm-up: caches, pools and tables settle
    const int objects = ObjectCount();
    const std::size_t hubs = ProjectSubHubs();
    game->platform().saveStore->Flush();  // no file text on its way to the disk
    const long heap = TestSupport::LiveHeap();
    for (int i = 0; i < 50; ++i) restart();
    game->platform().saveStore->Flush();
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(ProjectSubHubs(), hubs);
    EXPECT_EQ(hubs, 1u);
    EXPECT_LE(TestSupport::LiveHeap() - heap, 0) << "live heap grew over fifty restarts";
}

TEST_F(GameStartupTest, TheProgramActsAsAMobileBuildAndWritesAnalyticsOnlyWhenAsked) {
    const auto analytics = data.path() / Eng::AnalyticsFileSink::kFileName;
    Boot();
    EXPECT_FALSE(Eng::Application::isMobilePlatform());  // the asset's switch is off
    ASSERT_TRUE(frames.Until(Eng::Dravokit::IsInitialized));
    Eng::Dravokit::LevelStarted("a");
    EXPECT_FALSE(std::filesystem::exists(analytics));
    game.reset();

    Boot(true, true);
    EXPECT_TRUE(Eng::Application::isMobilePlatform());
    Eng::Dravokit::LevelStarted("b");
    std::ifstream in(analytics);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find(R"("stage":"b")"), std::string::npos) << line;
    game.reset();
    EXPECT_FALSE(Eng::Application::isMobilePlatform());
}

// Binding order is creation order: the game's contexts hold the framework's bindings first, then
// the game's own and the idle-arcade module's, each in the order its installer lists them.
TEST_F(GameStartupTest, TheGameInstallersBindAfterTheFrameworkInTheirOrder) {
    Eng::LogCapture quiet;
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    EXPECT_EQ(TestSupport::DumpBindings(*Eng::Di::ProjectContext::Instance().GetContainer()),
              (std::vector<std::string>{
                  "TransitionOverlayManager as TransitionOverlayManager single lazy",
                  "RemoteConfigFetcherEngineRC as IRemoteConfigFetcher, IInitializable single eager",
                  "LastRunAppVersionSaveProperty as LastRunAppVersionSaveProperty single eager",
                  "LastRunAppVersionController as LastRunAppVersionController single eager",
                  "SavesBackupController as SavesBackupController single eager",
                  "SlowMotionController as SlowMotionController single lazy",
                  "EngineEventProvider as EngineEventProvider single lazy",
                  "MusicEnabledSaveProperty as MusicEnabledSaveProperty single eager",
                  "SoundsEnabledSaveProperty as SoundsEnabledSaveProperty single eager",
                  "HapticEnabledSaveProperty as HapticEnabledSaveProperty single eager",
                  "GameComplexityTunerBiasSaveProperty as GameComplexityTunerBiasSaveProperty single lazy",
                  "BonusLevelsSaveData as BonusLevelsSaveData single lazy",
                  "BoostersSaveData as BoostersSaveData single lazy",
                  "SignalHub as SignalHub single eager",
                  "PauseController as PauseController single eager",
                  "AndroidNotificationsHandler as IPushNotificationsHandler single lazy",
                  "DetectivesTutorialPassedSaveProperty as DetectivesTutorialPassedSaveProperty single eager",
                  "ProdTutorialPassedSaveProperty as ProdTutorialPassedSaveProperty single eager",
                  "CopsTutorialPassedSaveProperty as CopsTutorialPassedSaveProperty single eager",
                  "DogsTutorialPassedSaveProperty as DogsTutorialPassedSaveProperty single eager",
                  "RoomsSaveData as RoomsSaveData single eager",
              }));

    Eng::Di::SceneContext* sceneContext = nullptr;
    for (Eng::SceneObject* root : Eng::SceneManager::GetSceneByName("GameScene")->GetRootObjects())
        if (!sceneContext) sceneContext = root->GetComponentInChildren<Eng::Di::SceneContext>(true);
    ASSERT_NE(sceneContext, nullptr);
    // The scene installers' part; the level's own bindings follow it.
    const std::vector<std::string> installed = {
        "Camera as Camera instance lazy",
        "WindowContainer as WindowContainer instance lazy",
        "basic_string<char> as basic_string<char> [CurrSceneName] instance lazy",
        "SignalHub as SignalHub [Project] instance lazy",
        "SignalHub as SignalHub instance lazy",
        "SceneLoader as SceneLoader single eager",
        "RoutineRunner as RoutineRunner, IDisposable single eager",
        "OverlayScreenController as OverlayScreenController single eager",
        "UIWindowFactory as UIWindowFactory single lazy",
        "IsTutorialActiveRuntimeProperty as IsTutorialActiveRuntimeProperty single lazy",
        "GameSceneStateHandler as SceneStateHandler single eager",
        "GameSceneStateMachine as GameSceneStateMachine, IInitializable single eager",
        "RoomsList as RoomsList single lazy",
        "GridGraph as GridGraph single lazy",
        "InteractorCharactersCollection as InteractorCharactersCollection single eager",
        "PathGraphValidateController as PathGraphValidateController, IInitializable single eager",
        "RoomsOpeningController as RoomsOpeningController, IInitializable single eager",
        "EventCatcher as EventCatcher instance lazy",
        "LevelStartWindow as LevelStartWindow instance lazy",
        "ILevelStartWindow as ILevelStartWindow instance lazy",
    };
    std::vector<std::string> scene = TestSupport::DumpBindings(*sceneContext->GetContainer());
    ASSERT_GE(scene.size(), installed.size());
    scene.resize(installed.size());
    EXPECT_EQ(scene, installed);
}

}  // namespace
