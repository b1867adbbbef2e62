/*
 * Boots the whole game from its assets and checks what a player or the rest of the program would
 * notice: log messages, scenes, overlay, camera, joystick, money, analytics and ads. Boot only
 * creates the game; nothing moves until a test runs frames, so tests wait for a condition before
 * they look. Shared helpers find the level, the overlay and the scene's container, and give null
 * while these do not exist yet, which lets them be polled during startup. Game and save folder
 * belong to the fixture, so a test can end the game and boot again over the same saves.
 */
#include "game_content/startup/GameStartup.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/CameraBrain.h"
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
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "game_framework/cheats/DebugLogConsoleMediator.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SoftCurrencyDisplay.h"
#include "game_framework/softcurrency/SoftCurrencyPresenter.h"
#include "game_framework/ui/ads/FakeRV.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "game_framework/ui/windows/LevelStartWindow.h"
#include "game_framework/views/ui/JoystickView.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/support/BindingDump.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LiveHeap.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VectorExpect.h"

namespace {

using GameCore::GameScene::GameStartup;
using OrvikCore::Game::LevelManager;

// The game booted from the real assets, driven frame by frame with scripted touches.
class GameStartupTest : public ::testing::Test {
protected:
    void Tap() {
        // The middle of the screen, pressed and lifted in separate frames so that the game sees
        // both states. While the overlay is up it takes touches, so tests that count on the tap
        // wait for OverlayGone first.
        const Eng::Vector2 centre(Eng::Screen::width() * 0.5f, Eng::Screen::height() * 0.5f);
        Eng::Input::FeedTouchDown(0, centre);
        frames(1);
        Eng::Input::FeedTouchUp(0, centre);
        frames(1);
    }
    static OrvikCore::Game::Level* CurrentLevel() {
        // During the first frames there may be no manager yet, so initialized() is asked before
        // instance().
        return LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
    }
    static bool LevelReady() { return CurrentLevel() && CurrentLevel()->started; }
    static OrvikCore::Game::TransitionOverlay* Overlay() {
        auto* container = Eng::Di::ProjectContext::Instance().GetContainer();
        // Container and manager can each be missing early in the boot; null then means that there
        // is no overlay yet, and OverlayGone stays false.
        auto* manager = container ? container->TryResolve<OrvikCore::Game::TransitionOverlayManager>() : nullptr;
        return manager ? manager->overlay() : nullptr;
    }
    // Faded out and off the screen: it no longer takes touches.
    static bool OverlayGone() { return Overlay() && !Overlay()->active && !Overlay()->sceneObject()->activeSelf(); }
    static std::size_t ProjectSubHubs() {
        // Hubs attached below the project's hub. A discarded scene whose hub stayed attached would
        // raise this number.
        return Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<OrvikSignals::SignalHub>()->subs().size();
    }
    int ObjectCount() {
        int count = 0;
        // Counts a transform and then everything below it: a root with two children, one of which
        // has a child of its own, adds 4. It is a std::function because the lambda has to call
        // itself.
        std::function<void(Eng::Transform*)> walk = [&](Eng::Transform* t) {
            ++count;
            for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
        };
        Eng::Engine& e = game->engine();
        // The scene of objects that survive scene loads is added by hand, beside those reached by
        // index. Objects piling up there would otherwise go unnoticed.
        std::vector<Eng::Scene*> scenes{e.dontDestroyOnLoadScene()};
        for (int i = 0; i < e.sceneCount(); ++i) scenes.push_back(e.GetSceneAt(i));
        for (Eng::Scene* s : scenes)
            for (Eng::SceneObject* root : s->GetRootObjects()) walk(root->transform());
        return count;
    }
    // Every message of the capture from `from` on.
    static std::vector<std::string> Road(const Eng::LogCapture& log, std::size_t from = 0) {
        const std::vector<std::string> all = log.AllMessages();
        // The start is held to the list's length, so an index past the end gives an empty list
        // instead of a bad iterator. With 11 messages and `from` at 9, the last two come back.
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    // The gameplay scene's container, once the scene stands.
    static Eng::Di::Container* SceneContainer() {
        Eng::Scene* scene = Eng::SceneManager::GetSceneByName("GameScene");
        // Null until the gameplay scene is loaded, and also if none of its roots holds a scene
        // context.
        if (!scene) return nullptr;
        for (Eng::SceneObject* root : scene->GetRootObjects())
            if (auto* context = root->GetComponentInChildren<Eng::Di::SceneContext>(true)) return context->GetContainer();
        return nullptr;
    }
    // Does not wait for anything; the level is ready only after the caller has run frames. Both
    // switches are off by default, which gives a desktop build that writes no analytics.
    void Boot(bool mobile = false, bool writeAnalytics = false) {
        GameCore::GameScene::StartupOptions options;
        // The same folder at each boot of a test, so saves carry over from one game to the next.
        options.dataFolder = data.path();
        options.mobile = mobile;
        options.writeAnalytics = writeAnalytics;
        game = std::make_unique<GameStartup>(options);
    }

    // Declared before the game so that it is destroyed after it, and the game can still use the
    // folder while it shuts down.
    TestSupport::TempDir data;
    std::unique_ptr<GameStartup> game;
    TestSupport::FrameDriver frames;
};

TEST_F(GameStartupTest, BootsIntoTheLevelPlaysOnTheFirstTouchAndRestartsBehindTheOverlay) {
    Eng::LogCapture log;
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    // The full log of a first start, compared entry by entry. A new message, or a changed order,
    // anywhere on this road has to be entered here.
    const std::vector<std::string> firstRun{
        "Levels loop: 1",
        "[LevelLoader] Start loading...",
        "[LevelLoader] Loading complete. Start instantiating...",
        "[LevelLoader] Instantiating complete.",
        "GameplayMenuWindow Start",
        "Ads started!",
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
    // The loading scene is gone by now, so the current event system must be the gameplay scene's,
    // or touches would have no receiver.
    EXPECT_EQ(Eng::EventSystem::current()->sceneObject()->scene()->name(), "GameScene");
    EXPECT_EQ(Eng::SceneManager::sceneCount(), 1);

    // The number of messages so far marks a starting point; Road(log, played) then returns only
    // what came after it.
    const std::size_t played = log.AllMessages().size();
    const std::vector<std::string> play{"[State Machine] Set state: <b>Play</b>", "GameplayMenuWindow Show"};
    Tap();
    EXPECT_EQ(Road(log, played), play);
    // The list is still the same two messages, so the second touch neither sets the state again
    // nor shows the window again.
    Tap();  // only the first touch counts
    EXPECT_EQ(Road(log, played), play);

    const std::size_t restarted = log.AllMessages().size();
    // Turns null when the old level is destroyed, which is how the wait below tells the new level
    // from the old one.
    Eng::Ref<OrvikCore::Game::Level> oldLevel(CurrentLevel());
    CurrentLevel()->Restart();
    // Checked without running a frame: the overlay is active as soon as Restart returns, before
    // the level is taken down.
    EXPECT_TRUE(Overlay()->active);
    ASSERT_TRUE(frames.Until([&] { return !oldLevel && LevelReady(); }));
    // Compared with the first start, the level is not loaded again, only instantiated, and the ads
    // are not started a second time.
    EXPECT_EQ(Road(log, restarted), (std::vector<std::string>{
                                        "Levels loop: 1",
                                        "[LevelLoader] Same level. Start instantiating...",
                                        "[LevelLoader] Instantiating complete.",
                                        "GameplayMenuWindow Start",
                                        "GameSceneStateMachine Initialize",
                                        "[State Machine] Set state: <b>Start</b>",
                                        "[Level] Starting level: <b>1</b>",
                                    }));
    ASSERT_TRUE(frames.Until(OverlayGone));
    const std::size_t replayed = log.AllMessages().size();
    Tap();
    // The new level again waits for a first touch and answers it with the same two messages.
    EXPECT_EQ(Road(log, replayed), play);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Eng::LogType::Exception).empty());
}

TEST_F(GameStartupTest, FiftyRestartsLeaveObjectsHubsAndMemoryFlat) {
    Eng::Debug::SetConsoleEnabled(false);
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    // One full round: restart, wait for the new level, wait for the overlay to leave, tap into
    // play. Each round ends in the same state, so counts taken after different rounds can be
    // compared.
    auto restart = [&] {
        Eng::Ref<OrvikCore::Game::Level> old(CurrentLevel());
        old->Restart();
        ASSERT_TRUE(frames.Until([&] { return !old && LevelReady(); }));
        ASSERT_TRUE(frames.Until(OverlayGone));
        Tap();
    };
    // The debug console keeps the log's last lines: a bounded history, not a leak.
    auto clearConsole = [] {
        // The cast gives null if the bound console is of another kind, and then there is nothing
        // to clear here.
        auto* console = Eng::Di::StaticContext::Container().TryResolve<OrvikCore::Game::IDebugLogConsole>();
        if (auto* mediator = dynamic_cast<OrvikCore::Game::DebugLogConsoleMediator*>(console)) mediator->console().Clear();
    };
    for (int i = 0; i < 5; ++i) restart();  // warm-up: caches, pools and tables settle
    // The baselines are taken after the warm-up rounds, in the state that a restart leaves behind,
    // and not right after the boot.
    const int objects = ObjectCount();
    const std::size_t hubs = ProjectSubHubs();
    game->platform().saveStore->Flush();  // no file text on its way to the disk
    clearConsole();
    const long heap = TestSupport::LiveHeap();
    for (int i = 0; i < 50; ++i) restart();
    // The same flush and clearing as before the first heap reading, so that pending file text or
    // console lines do not count as growth.
    game->platform().saveStore->Flush();
    clearConsole();
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(ProjectSubHubs(), hubs);
    // Equal counts alone would also hold if the warm-up had already left stale hubs behind, so the
    // number itself is checked as well.
    EXPECT_EQ(hubs, 1u);
    // The heap may shrink, but not grow by a single unit of what LiveHeap counts.
    EXPECT_LE(TestSupport::LiveHeap() - heap, 0) << "live heap grew over fifty restarts";
}

TEST_F(GameStartupTest, TheProgramActsAsAMobileBuildAndWritesAnalyticsOnlyWhenAsked) {
    const auto analytics = data.path() / Eng::AnalyticsFileSink::kFileName;
    Boot();
    EXPECT_FALSE(Eng::Application::isMobilePlatform());  // the asset's switch is off
    // The kit must be initialized before the event is sent, or a missing file would prove little.
    ASSERT_TRUE(frames.Until(Eng::Dravokit::IsInitialized));
    Eng::Dravokit::LevelStarted("a");
    EXPECT_FALSE(std::filesystem::exists(analytics));
    // The first game has to end before the second starts with other options, as both use the same
    // platform state and folder.
    game.reset();

    Boot(true, true);
    EXPECT_TRUE(Eng::Application::isMobilePlatform());
    Eng::Dravokit::LevelStarted("b");
    std::ifstream in(analytics);
    std::string line;
    // Only the first line is read. Finding "b" there shows that the event of the earlier run was
    // not written late, ahead of it.
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find(R"("stage":"b")"), std::string::npos) << line;
    game.reset();
    // The mobile flag is global to the process, so ending the game must put it back, or later
    // tests would run as a mobile build.
    EXPECT_FALSE(Eng::Application::isMobilePlatform());
}

// The real camera shows what the main virtual camera sees, from where the scene had it stand.
TEST_F(GameStartupTest, TheGameplaySceneViewsThroughItsMainVirtualCamera) {
    Eng::LogCapture quiet;
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    // The brain moves the camera in LateUpdate, so one more whole frame runs before its pose is
    // read.
    frames(1);
    Eng::Di::SceneContext* sceneContext = nullptr;
    // The first context found is kept; later roots are then passed over.
    for (Eng::SceneObject* root : Eng::SceneManager::GetSceneByName("GameScene")->GetRootObjects())
        if (!sceneContext) sceneContext = root->GetComponentInChildren<Eng::Di::SceneContext>(true);
    ASSERT_NE(sceneContext, nullptr);
    auto* cameras = sceneContext->GetContainer()->Resolve<OrvikCore::Game::VirtualCameraController>();
    auto* brain = sceneContext->GetContainer()->Resolve<Eng::CameraBrain>();
    ASSERT_NE(cameras->main(), nullptr);
    EXPECT_TRUE(cameras->isMainActive());
    // Being marked active is not enough: the brain must be following the very camera that the
    // controller calls main.
    EXPECT_EQ(brain->activeVirtualCamera(), cameras->main());
    EXPECT_EQ(brain->updateMethod(), Eng::BrainUpdateMethod::LateUpdate);
    // The pose set in the scene: 12 up, 10 back, and tilted down by 50 degrees.
    TestSupport::ExpectNear(brain->transform()->position(), {0, 12, -10});
    TestSupport::ExpectNear(brain->transform()->eulerAngles(), {50, 0, 0}, 1e-3f);
}

// Binding order is creation order: the game's contexts hold the framework's bindings first, then
// the game's own and the idle-arcade module's, each in the order its installer lists them.
TEST_F(GameStartupTest, TheGameInstallersBindAfterTheFrameworkInTheirOrder) {
    Eng::LogCapture quiet;
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    // An entry reads: the bound type, the types it can be asked for as, an id in brackets if it
    // has one, single or instance, then eager or lazy. The project's list is compared whole, so a
    // new binding must be entered here at its exact place, and moving an installer changes the
    // expected order.
    EXPECT_EQ(TestSupport::DumpBindings(*Eng::Di::ProjectContext::Instance().GetContainer()),
              (std::vector<std::string>{
                  "HapticService as IHapticService single eager",
                  "TransitionOverlayManager as TransitionOverlayManager single lazy",
                  "RemoteConfigFetcherEngineRC as IRemoteConfigFetcher, IInitializable single eager",
                  "LastRunAppVersionSaveProperty as LastRunAppVersionSaveProperty single eager",
                  "LastRunAppVersionController as LastRunAppVersionController single eager",
                  "SavesBackupController as SavesBackupController single eager",
                  "SlowMotionController as SlowMotionController single lazy",
                  "EngineEventProvider as EngineEventProvider single lazy",
                  "InternetConnectionCheckController as InternetConnectionCheckController, IInitializable single eager",
                  "SoftCurrencyAmountSaveProperty as SoftCurrencyAmountSaveProperty single eager",
                  "MusicEnabledSaveProperty as MusicEnabledSaveProperty single eager",
                  "SoundsEnabledSaveProperty as SoundsEnabledSaveProperty single eager",
                  "HapticEnabledSaveProperty as HapticEnabledSaveProperty single eager",
                  "GameComplexityTunerBiasSaveProperty as GameComplexityTunerBiasSaveProperty single lazy",
                  "BonusLevelsSaveData as BonusLevelsSaveData single lazy",
                  "BoostersSaveData as BoostersSaveData single lazy",
                  "AdsController as AdsController, IDisposable single eager",
                  "NoTouchInterstitialRunner as NoTouchInterstitialRunner single eager",
                  "MidLevelInterstitialRunner as MidLevelInterstitialRunner single eager",
                  "RunInterstitialWithOverlayScreenCommand as RunInterstitialWithOverlayScreenCommand single eager",
                  "AdsStarterViaInitializeController as AdsStarterController, IInitializable single eager",
                  "UpgradesController as UpgradesController single eager",
                  "SignalHub as SignalHub single eager",
                  "OCCheatCommandsController as OCCheatCommandsController single eager",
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
        "CameraBrain as CameraBrain instance lazy",
        "WindowContainer as WindowContainer instance lazy",
        "basic_string<char> as basic_string<char> [CurrSceneName] instance lazy",
        "SignalHub as SignalHub [Project] instance lazy",
        "SignalHub as SignalHub instance lazy",
        "SceneLoader as SceneLoader single eager",
        "RoutineRunner as RoutineRunner, IDisposable single eager",
        "MainCanvas as MainCanvas single eager",
        "VirtualCameraId as VirtualCameraId instance lazy",
        "VirtualCameraController as VirtualCameraController, IInitializable single eager",
        "SoftCurrencyConsumersController as SoftCurrencyConsumersController single eager",
        "PlayerSoftCurrencyCollectModel as PlayerSoftCurrencyCollectModel single eager",
        "SoftCurrencyPresenter as SoftCurrencyPresenter, IInitializable single eager",
        "SoftCurrencyFactoryRequestProvider as SoftCurrencyFactoryRequestProvider single lazy",
        "Pool as Pool, IDisposable single lazy",
        "JoystickController as JoystickController, ISwitchableByState, ITickable single eager",
        "JoystickPresenter as JoystickPresenter single eager",
        "UpgradesWindowController as UpgradesWindowController single lazy",
        "UpgradesAvailabilityWatchController as UpgradesAvailabilityWatchController single eager",
        "UserSettingsController as UserSettingsController single eager",
        "PopUpsController as PopUpsController single lazy",
        "PopUpContainerForWorld as PopUpContainerForWorld single lazy",
        "PopUpContainerForUI as PopUpContainerForUI single lazy",
        "OverlayScreenController as OverlayScreenController single eager",
        "FlyingBunchIconsAnimationPresenter as FlyingBunchIconsAnimationPresenter, IFlyingBunchIconsSpawner single lazy",
        "FlyingBunchIconsAnimationController as FlyingBunchIconsAnimationController single lazy",
        "VCamMainShakeController as VCamMainShakeController single lazy",
        "UIWindowFactory as UIWindowFactory single lazy",
        "IsTutorialActiveRuntimeProperty as IsTutorialActiveRuntimeProperty single lazy",
        "GameSceneStateHandler as SceneStateHandler single eager",
        "GameSceneStateMachine as GameSceneStateMachine, IInitializable single eager",
        "RoomsList as RoomsList single lazy",
        "GridGraph as GridGraph single lazy",
        "ButtonDropAll as ButtonDropAll single lazy",
        "DropAllController as DropAllController, IInitializable single eager",
        "InteractorCharactersCollection as InteractorCharactersCollection single eager",
        "GraduallyPayingController as GraduallyPayingController single eager",
        "PathGraphValidateController as PathGraphValidateController, IInitializable single eager",
        "PopUpSpawnerController as PopUpSpawnerController single eager",
        "RoomsOpeningController as RoomsOpeningController, IInitializable single eager",
        "IAPopUpRunController as IAPopUpRunController single eager",
        "DefaultPaymentProvider as IPaymentProvider single lazy",
        "ProductsPanel as ProductsPanel single lazy",
        "ProductsModel as ProductsModel single eager",
        "ProductsController as ProductsController single eager",
        "ProductOrderController as ProductOrderController single eager",
        "ProductsAcceptController as ProductsAcceptController single eager",
        "MiniGameRunController as MiniGameRunController single eager",
        "EventCatcher as EventCatcher instance lazy",
        "LevelStartWindow as LevelStartWindow instance lazy",
        "ILevelStartWindow as ILevelStartWindow instance lazy",
        "JoystickView as JoystickView, IJoystickAgent, IJoystickScreenAgent instance lazy",
        "IButtonUiClickSfxPlayer as IButtonUiClickSfxPlayer instance lazy",
        "DKSceneMediator as DKSceneMediator, ITutorialAnalytics, IRvAnalytics, IInitializable single eager",
        "ProgressionAnalyticsMediator as ProgressionAnalyticsMediator, IInitializable single eager",
    };
    std::vector<std::string> scene = TestSupport::DumpBindings(*sceneContext->GetContainer());
    // Must come before the resize: a shorter list would be filled up with empty strings, and the
    // comparison would then show those instead of the plain shortage.
    ASSERT_GE(scene.size(), installed.size());
    // Cuts off whatever follows the installers' part, so the level's own bindings can change
    // without touching this list.
    scene.resize(installed.size());
    EXPECT_EQ(scene, installed);
}

// The player presses anywhere and drags: the joystick shows under the finger and steers; it
// hides when the finger lifts.
TEST_F(GameStartupTest, TheJoystickShowsWhereThePlayerPressesAndSteersWithTheDrag) {
    Eng::LogCapture quiet;
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    // The overlay still takes touches while it fades, so a press before this would not reach the
    // joystick.
    ASSERT_TRUE(frames.Until(OverlayGone));
    OrvikCore::Game::JoystickView* view = nullptr;
    for (Eng::SceneObject* root : Eng::SceneManager::GetSceneByName("GameScene")->GetRootObjects())
        if (!view) view = root->GetComponentInChildren<OrvikCore::Game::JoystickView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->sceneObject()->activeSelf());

    // A point away from the middle, so a joystick that merely appeared at the screen's centre
    // would fail.
    const Eng::Vector2 press(Eng::Screen::width() * 0.3f, Eng::Screen::height() * 0.4f);
    Eng::Input::FeedTouchDown(0, press);
    frames(1);
    // The press has had its own frame, so this counts as a drag of 40 pixels upwards from a finger
    // already down.
    Eng::Input::FeedTouchMove(0, press + Eng::Vector2(0, 40));
    frames(2);
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    // The joystick stays where the press began; only its knob follows the finger.
    EXPECT_NEAR(view->transform()->position().x, press.x, 0.01f);
    EXPECT_NEAR(view->transform()->position().y, press.y, 0.01f);
    // The knob is expected as the view's first child, so reordering the children in the asset
    // breaks this lookup.
    auto* knob = dynamic_cast<Eng::RectTransform*>(view->transform()->GetChild(0));
    ASSERT_NE(knob, nullptr);
    // 40 pixels are 40 / scale canvas units of the knob's travel.
    const float scale = view->GetComponentInParent<Eng::Canvas>()->scaleFactor();
    EXPECT_NEAR(knob->anchoredPosition().x, 0, 0.01f);
    // Screen pixels are divided by the canvas scale: at a scale of 2, the 40 pixels would move the
    // knob by 20 units.
    EXPECT_NEAR(knob->anchoredPosition().y, 40 / scale, 0.01f);
    // Lifted where the drag ended, so the finger does not jump back on release.
    Eng::Input::FeedTouchUp(0, press + Eng::Vector2(0, 40));
    frames(1);
    EXPECT_FALSE(view->sceneObject()->activeSelf());
}

TEST_F(GameStartupTest, ThePlayersMoneySurvivesARestart) {
    Eng::LogCapture quiet;
    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    auto* money = SceneContainer()->Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>();
    EXPECT_EQ(money->earned(), 0) << "the start amount";
    // Earning 1234 and using 34 leaves 1200, which the counter shortens to "1.2K". Spending is
    // included so that the saved amount differs from the earned one.
    money->Earn(1234, true);
    money->Use(34);
    auto* counter = SceneContainer()->Resolve<OrvikCore::Game::SoftCurrencyPresenter>()->collectedDisplay();
    ASSERT_NE(counter, nullptr) << "the HUD counter";
    EXPECT_EQ(counter->txtAmount()->text, "1.2K");
    game.reset();  // the game ends: the process returns to its start

    // Read after the game has ended, so this is what the shutdown left on disk.
    std::ifstream file(data.path() / "SaveFile.json");
    const nlohmann::json saved = nlohmann::json::parse(file)["SoftCurrencyAmount"];
    // The entry holds a type name beside the value, and both are part of the saved format, so a
    // change to either would show here.
    EXPECT_EQ(saved, (nlohmann::json{{"__type", "double"}, {"value", 1200.0}}));

    Boot();
    ASSERT_TRUE(frames.Until(LevelReady));
    // Model and presenter are resolved again, because the pointers taken before the reset belonged
    // to the ended game. The amount must return in the model as well as in the counter.
    EXPECT_EQ(SceneContainer()->Resolve<OrvikCore::Game::PlayerSoftCurrencyCollectModel>()->earned(), 1200);
    EXPECT_EQ(SceneContainer()->Resolve<OrvikCore::Game::SoftCurrencyPresenter>()->collectedDisplay()->txtAmount()->text,
              "1.2K");
}

// On a mobile build the runners over the simulated kit come after the game's own project bindings,
// and a rewarded video is a fake screen over the paused game until the player closes it.
TEST_F(GameStartupTest, OnAMobileBuildARewardedVideoPausesTheGameBehindItsScreenAndRewards) {
    Eng::LogCapture log;
    Boot(true);
    ASSERT_TRUE(frames.Until(LevelReady));
    Eng::Di::Container& project = *Eng::Di::ProjectContext::Instance().GetContainer();
    std::vector<std::string> bindings = TestSupport::DumpBindings(project);
    // Keeps only the last five entries, the ones a mobile build adds. The bindings before them are
    // checked by the desktop test, and this also shows that the added ones come last.
    bindings.erase(bindings.begin(), bindings.end() - 5);
    EXPECT_EQ(bindings,
              (std::vector<std::string>{
                  "DKProjectMediator as DKProjectMediator, IAdsStarter single eager",
                  "DKBannerRunner as DKBannerRunner, IAdsStarter, IAdsBannerRunner single eager",
                  "DKInterstitialRunner as DKInterstitialRunner, IAdsStarter, IAdsInterstitialRunner single eager",
                  "DKRvRunner as DKRvRunner, IAdsStarter, IAdsRVRunner single eager",
                  "DKFakeAdScreens as DKFakeAdScreens single eager",
              }));

    auto* video = project.Resolve<OrvikCore::Game::IAdsRVRunner>();
    auto* pause = project.Resolve<OrvikCore::Game::PauseController>();
    // A video is not ready right after the start, and the run below relies on one being there.
    ASSERT_TRUE(frames.Until([&] { return video->IsAvailable(); }));
    OrvikCore::Game::RVResultModel* result = video->TryRun("rv_level_win");
    // A null result would mean that no video was started, and the handler below could not be
    // attached.
    ASSERT_NE(result, nullptr);
    bool earned = false;
    // The outcome is copied inside the close handler, so the test does not need the result object
    // once the video has closed.
    result->onClose.On([&] { earned = result->isEarn; });
    auto* screens = project.Resolve<OrvikCore::Game::DKFakeAdScreens>();
    // The screen does not have to be there when TryRun returns, so frames are run until it
    // appears.
    ASSERT_TRUE(frames.Until([&] { return screens->screen() != nullptr; }));
    auto* screen = dynamic_cast<OrvikCore::Game::FakeRV*>(screens->screen());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(pause->paused());
    // Running out of time only makes the reward due. It neither closes the screen nor ends the
    // pause, which is why closeButton is still needed.
    ASSERT_TRUE(frames.Until([&] { return screen->timedOut(); }, 60 * 8));
    EXPECT_TRUE(pause->paused()) << "until the player closes it";
    screen->closeButton()->onClick.Invoke();
    // Checked before another frame runs: the close handler is called within the click itself.
    EXPECT_TRUE(earned);
    // Unlike the reward, the end of the pause and the removal of the screen are given half a
    // second.
    frames.Seconds(0.5);
    EXPECT_FALSE(pause->paused());
    EXPECT_EQ(screens->screen(), nullptr);
    EXPECT_NE(std::find(log.AllMessages().begin(), log.AllMessages().end(), "RV closed. Earn: True. Amount: 1"),
              log.AllMessages().end());
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
