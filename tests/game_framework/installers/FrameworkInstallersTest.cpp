/*
 * Checks what the framework's installers put into the root, project and scene containers, and how
 * settings switches change that. A case adjusts the shared settings, builds the real contexts and
 * compares the containers' binding dumps line by line, so the order of bindings counts as well as
 * their presence. Scene containers sit on top of the project's, which sits on the root container
 * with the platform services. Settings have to be in place before the context that reads them is
 * built, and scenes are unloaded before the next one is loaded in a loop.
 */
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/di/ContainerException.h"
#include "engine/scene/Scene.h"
#include "engine/services/AppInfo.h"
#include "engine/services/PlatformServices.h"
#include "engine/tween/Tweens.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "game_framework/cameras/VirtualCameraId.h"
#include "game_framework/controllers/scene/BonusLevelsController.h"
#include "game_framework/controllers/scene/BoostersController.h"
#include "game_framework/controllers/scene/JoystickController.h"
#include "game_framework/controllers/scene/LevelEndWindowController.h"
#include "game_framework/controllers/scene/ReviveController.h"
#include "game_framework/controllers/scene/RoutineRunner.h"
#include "game_framework/controllers/scene/SlideControlController.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/fever/FeverController.h"
#include "game_framework/installers/OrvikCorePreProjectInstaller.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/installers/PreProjectContext.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/levels/StoryLevelsCollection.h"
#include "game_framework/popups/PopUpContainer.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/remoteconfig/RemoteConfigsAdaptController.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SoftCurrencyConsumersController.h"
#include "game_framework/softcurrency/SoftCurrencyPresenter.h"
#include "game_framework/steps/SeasonsController.h"
#include "game_framework/steps/StepProgressDisplayBuilder.h"
#include "game_framework/upgrades/UpgradesAvailabilityWatchController.h"
#include "game_framework/upgrades/UpgradesWindowController.h"
#include "game_framework/views/hud/LevelProgressDisplay.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/input/CastEventCatcher.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "signals_toolkit/input/SwipeEventCatcher.h"
#include "tests/support/BindingDump.h"
#include "tests/support/TestSupport.h"

using namespace OrvikCore::Game;
using Eng::Di::Container;
using Eng::Di::ContainerException;
using Eng::Di::ProjectContext;
using Eng::Di::StaticContext;
using OrvikSignals::SignalHub;
using TestSupport::DumpBindings;

namespace InstallerTests {

// The gameplay scene's installer as a game writes it: the base installation, then its own.
class TestSceneInstaller : public OrvikCoreSceneInstaller {
public:
    // Static, because a case sets it before the installer exists: LoadScene creates the installer
    // itself. The fixture's constructor clears it so that nothing carries over from the case
    // before.
    static inline std::function<void(Eng::Di::Container&)> more;
    std::string currSceneName() const override { return "GameScene"; }
    void InstallBindings() override {
        // The base installation comes first, so whatever a case adds ends up at the end of the
        // dump. Eager services of the base may still depend on those additions, as the swipe
        // catcher does on the event catcher.
        OrvikCoreSceneInstaller::InstallBindings();
        // An empty std::function throws when called, hence the check.
        if (more) more(Container());
    }
    // This and SetBrain fill protected fields that the installation reads, so they must be called
    // before the context runs.
    void SetMainCamera(Eng::Camera* camera) { _mainCamera = camera; }
    void SetBrain(Eng::CameraBrain* brain, Eng::BrainUpdateMethod method) {
        _virtualCameraBrain = brain;
        _virtualCameraBrainUpdateMethod = method;
    }
    // The season display's builder is left to the game's installer. The base calls this hook as
    // part of the seasons bindings, which is why the builder appears right after the seasons
    // presenter in the dump.
    void BindSeasonStepProgressDisplayBuilder() override {
        Container().Bind<StepProgressDisplayBuilder<SeasonsProgressDisplay>>().AsSingle();
    }
};

// Adds nothing to the base; it is the concrete component that a scene object can carry, and it is
// bound under the base type.
class TestLevelFacade : public OCLevelFacade {};

// Builds the contexts from the outside in: platform services in the root container at
// construction, the project context on request, then a scene on top of it. The settings object is
// shared by the whole process, so within one case changes last until that case sets them back.
class FrameworkInstallersTest : public ::testing::Test {
protected:
    FrameworkInstallersTest() {
        TestSceneInstaller::more = nullptr;
        auto& s = GameCoreSettings::def();
        // The baseline is a framework with these optional parts switched off. A case turns on just
        // what it is about, and an unexpected line in a dump then points to that switch.
        s.softCurrency.enableSoftCurrency.SetRuntimeValue(false);
        s.popUps.enable = false;
        s.upgrades.enable.SetRuntimeValue(false);
        s.pushNotifications.enableBrelo.SetRuntimeValue(false);
        // The ads services need the level manager; their own cases switch them on.
        s.ads.enableBanner.SetRuntimeValue(false);
        s.ads.enableInterstitial.SetRuntimeValue(false);
        s.ads.enableRewardedVideo.SetRuntimeValue(false);
        s.eventCatcher.enableCast = false;
        s.eventCatcher.enableSwipe = false;
        s.controls.enableJoystick = false;
        s.remoteConfigs.enable = false;
        for (auto* offered : {&s.userSettings.availableMusic, &s.userSettings.availableSounds,
                              &s.userSettings.availableHaptic, &s.userSettings.availableGameInfo})
            offered->SetRuntimeValue(false);

        // The save store works in the temporary directory, so cases can write a save before the
        // contexts start and read the files afterwards.
        platform.saveStore = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{data.path()});
        platform.remoteConfig = std::make_shared<Eng::RemoteConfigStandIn>(
            data.path() / "RemoteConfig.json", data.path() / "RemoteConfigOverride.json",
            [this](std::function<void()> f) { posted.push_back(std::move(f)); });
        platform.notifications = std::make_shared<Eng::LocalNotificationsStandIn>(data.path());
        platform.clock = std::make_shared<Eng::ManualClock>();
        platform.haptics = std::make_shared<Eng::HapticsStandIn>();
        // Done last, when the services above have been filled in. These bindings are also the ones
        // the root container case has to leave out of its comparison.
        platform.BindTo(StaticContext::Container());
    }
    // The project context with the framework's project installer on its object.
    Container& Project() {
        ProjectContext& project = ProjectContext::Instance();
        // Adding the installer only when it is absent makes this safe to call repeatedly: later
        // calls return the same container. Once the context's object has been destroyed,
        // Instance() makes a new one and the installer is added again.
        if (!project.GetComponent<OrvikCoreProjectInstaller>()) project.sceneObject()->AddComponent<OrvikCoreProjectInstaller>();
        project.EnsureIsInitialized();
        return *project.GetContainer();
    }

    // A gameplay scene with its context, main camera and scene installer, run.
    Container& LoadScene() {
        // The project context comes first because the scene's container resolves through it, for
        // example to reach the project's signal hub.
        Project();
        scene = engine.CreateScene("GameScene");
        engine.SetActiveScene(scene);
        camera = Eng::SceneObject::Create("Main Camera", *scene)->AddComponent<Eng::Camera>();
        brain = camera->sceneObject()->AddComponent<Eng::CameraBrain>();
        // Runs before the context exists, so that objects such as cameras are already in the
        // hierarchy when the installer looks for them.
        if (populate) populate(*scene);
        // Dormant until the context, the installer, the camera and the brain's settings are all in
        // place. Wake and Run then follow in that order, and the container is complete when Run
        // returns.
        Eng::SceneObject* root = Eng::SceneObject::CreateDormant("SceneContext", nullptr, scene);
        sceneContext = root->AddComponent<Eng::Di::SceneContext>();
        auto* installer = root->AddComponent<TestSceneInstaller>();
        installer->SetMainCamera(camera);
        installer->SetBrain(brain, brainUpdateMethod);
        root->Wake();
        sceneContext->Run();
        return *sceneContext->GetContainer();
    }

    void UnloadScene() {
        // The engine's first scene is made active before the gameplay scene goes, so the active
        // scene is never the one being unloaded.
        engine.SetActiveScene(engine.GetSceneAt(0));
        engine.UnloadScene(scene);
        // A step of no length lets the engine finish the unload without moving time forward.
        engine.Step(0.0);
    }

    // What the scene's own objects bring to its container, as a game's scene data binds them.
    enum SceneData : unsigned {
        // The values are powers of two, so they combine: TouchSurface | LevelFacade is 2 + 1 = 3,
        // and GiveScene tests each bit with &.
        LevelFacade = 1,      // the level's facade, which scene controllers reach the level through
        TouchSurface = 2,     // the event catcher of the game surface
        PopUpContainers = 4,  // the world and UI pop-up containers, found in the hierarchy
        ProgressBar = 8,      // the HUD's level progress display
    };
    // The next scene's additions: the objects of `data`, then `extra`.
    void GiveScene(unsigned data, std::function<void(Container&)> extra = {}) {
        // This only stores the work. It runs inside LoadScene, after the base installation, and
        // reads the scene member at that point, so GiveScene is called before the scene exists.
        // The extra function is moved in because the stored one outlives this call. A new call
        // replaces the previous additions.
        TestSceneInstaller::more = [this, data, extra = std::move(extra)](Container& sc) {
            if (data & TouchSurface) {
                auto* catcher =
                    Eng::SceneObject::Create("EventCatcher", *scene)->AddComponent<OrvikCore::Tools::EventCatcher>();
                sc.Bind<OrvikCore::Tools::EventCatcher>().FromInstance(catcher);
            }
            if (data & ProgressBar) {
                auto* bar = Eng::SceneObject::Create("Progress", *scene)->AddComponent<LevelProgressDisplay>();
                sc.Bind<LevelProgressDisplay>().FromInstance(bar);
            }
            if (data & LevelFacade) {
                auto* facade = Eng::SceneObject::Create("Level", *scene)->AddComponent<TestLevelFacade>();
                // The cast makes the instance match the base type it is bound under, which is what
                // the scene controllers ask for.
                sc.Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(facade));
            }
            if (data & PopUpContainers) {
                // These two are only placed in the hierarchy and not bound here; the framework's
                // pop-up bindings look them up in the scene.
                Eng::SceneObject::Create("WorldPopUps", *scene)->AddComponent<PopUpContainerForWorld>();
                Eng::SceneObject::Create("UIPopUps", *scene)->AddComponent<PopUpContainerForUI>();
            }
            if (extra) extra(sc);
        };
    }
    // The bindings of the scene whose line starts with one of `prefixes`, in binding order;
    // without `instances`, the objects the test's scene data bound are left out.
    static std::vector<std::string> BoundStartingWith(Container& sc, std::initializer_list<std::string_view> prefixes,
                                                      bool instances = true) {
        std::vector<std::string> found;
        for (const std::string& line : DumpBindings(sc)) {
            // A line begins with the bound type's name, so a prefix selects a family:
            // "SoftCurrency" takes in its controller, presenter and factory provider, but not
            // PlayerSoftCurrencyCollectModel, which needs a prefix of its own.
            const bool mine = std::any_of(prefixes.begin(), prefixes.end(),
                                          [&](std::string_view prefix) { return line.starts_with(prefix); });
            // With instances off, a line such as "LevelProgressDisplay as LevelProgressDisplay
            // instance lazy" is dropped although its prefix matches, because the scene data bound
            // it and not the framework.
            if (mine && (instances || line.find(" instance ") == std::string::npos)) found.push_back(line);
        }
        return found;
    }

    // Declared first and so destroyed last: the directory outlives the services and the engine
    // that use it.
    TestSupport::TempDir data;
    Eng::PlatformServices platform;
    std::vector<std::function<void()>> posted;
    Eng::Engine engine;
    Eng::Scene* scene = nullptr;
    Eng::Camera* camera = nullptr;
    Eng::CameraBrain* brain = nullptr;
    // Read by LoadScene, so a case that wants another method sets it beforehand.
    Eng::BrainUpdateMethod brainUpdateMethod = Eng::BrainUpdateMethod::LateUpdate;
    // Scene objects made before the scene's context runs.
    std::function<void(Eng::Scene&)> populate;
    Eng::Di::SceneContext* sceneContext = nullptr;
};

}  // namespace InstallerTests

using namespace InstallerTests;

// The cases run in sequence on the same settings object, each on a new project context. A case
// therefore first switches off what an earlier one turned on, and changing the order of the cases
// changes what they test.
TEST_F(FrameworkInstallersTest, ProjectContextBindings) {
    struct Case {
        const char* name;
        std::function<void(GameCoreSettings&)> settings;
        std::vector<std::string> dump;
    };
    // A dump line gives the type, the types it can be resolved as, whether it is a single object,
    // an instance or transient, and whether it is made at start-up (eager) or at the first request
    // (lazy). Lines stand in binding order.
    const std::vector<std::string> head = {
        "TransitionOverlayManager as TransitionOverlayManager single lazy",
        "RemoteConfigFetcherEngineRC as IRemoteConfigFetcher, IInitializable single eager",
        "LastRunAppVersionSaveProperty as LastRunAppVersionSaveProperty single eager",
        "LastRunAppVersionController as LastRunAppVersionController single eager",
        "SavesBackupController as SavesBackupController single eager",
        "SlowMotionController as SlowMotionController single lazy",
        "EngineEventProvider as EngineEventProvider single lazy",
        "InternetConnectionCheckController as InternetConnectionCheckController, IInitializable single eager",
    };
    // The reset of looped levels, when switched on, comes between the version and the backup.
    std::vector<std::string> headWithReset = head;
    // Four lines come before it, the last being the version controller, so index 4 is the place
    // the backup controller had.
    headWithReset.insert(headWithReset.begin() + 4,
                         "ResetProgressOfLoopedLevelsController as ResetProgressOfLoopedLevelsController single eager");
    const std::vector<std::string> saveProperties = {
        "MusicEnabledSaveProperty as MusicEnabledSaveProperty single eager",
        "SoundsEnabledSaveProperty as SoundsEnabledSaveProperty single eager",
        "HapticEnabledSaveProperty as HapticEnabledSaveProperty single eager",
        "GameComplexityTunerBiasSaveProperty as GameComplexityTunerBiasSaveProperty single lazy",
        "BonusLevelsSaveData as BonusLevelsSaveData single lazy",
        "BoostersSaveData as BoostersSaveData single lazy",
    };
    const std::vector<std::string> tail = {
        "SignalHub as SignalHub single eager",
        "OCCheatCommandsController as OCCheatCommandsController single eager",
        "PauseController as PauseController single eager",
        "AndroidNotificationsHandler as IPushNotificationsHandler single lazy",
    };
    // Strings the groups together in the order given, so where a group stands in the call is where
    // its lines must stand in the dump.
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const std::vector<Case> cases = {
        {"switches off", [](GameCoreSettings&) {}, join({head, saveProperties, tail})},
        {"soft currency and the re-engagement notification on",
         [](GameCoreSettings& s) {
             // These two switches add lines in different places: the money's save property goes
             // before the other save properties, while the notification's pair comes at the very
             // end.
             s.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
             s.pushNotifications.enableBrelo.SetRuntimeValue(true);
         },
         join({head,
               {"SoftCurrencyAmountSaveProperty as SoftCurrencyAmountSaveProperty single eager"},
               saveProperties,
               tail,
               {"BreloPushNotificationSaveData as BreloPushNotificationSaveData single lazy",
                "BreloPushNotificationScheduler as BreloPushNotificationScheduler single eager"}})},
        {"reset of looped levels on",
         [](GameCoreSettings& s) {
             s.softCurrency.enableSoftCurrency.SetRuntimeValue(false);
             s.pushNotifications.enableBrelo.SetRuntimeValue(false);
             s.levels.resetProgressOfLoopedLevels.SetRuntimeValue(true);
             // The ad cases further down need the level manager too and do not create it
             // themselves, so this case has to stay ahead of them.
             LevelManager::instance();  // binds the saved level into the root container
         },
         join({headWithReset, saveProperties, tail})},
        {"banner ads, started at initialisation",
         [](GameCoreSettings& s) {
             s.levels.resetProgressOfLoopedLevels.SetRuntimeValue(false);
             s.ads.enableBanner.SetRuntimeValue(true);
         },
         join({head,
               saveProperties,
               {"AdsController as AdsController, IDisposable single eager",
                "AdsStarterViaInitializeController as AdsStarterController, IInitializable single eager"},
               tail})},
        {"interstitials behind the cover, started by the remote switch",
         [](GameCoreSettings& s) {
             // With the banner off again, the interstitials alone must bring in the AdsController.
             s.ads.enableBanner.SetRuntimeValue(false);
             s.ads.enableInterstitial.SetRuntimeValue(true);
             s.ads.midLevelRunWithOverlayScreen.SetRuntimeValue(true);
             // This swaps the starter: the dump has AdsStarterViaRemoteConfigController in place
             // of the one that starts at initialisation, preceded by the remote value it waits
             // for.
             s.ads.startViaRemoteConfig.SetRuntimeValue(true);
         },
         join({head,
               saveProperties,
               {"AdsController as AdsController, IDisposable single eager",
                "NoTouchInterstitialRunner as NoTouchInterstitialRunner single eager",
                "MidLevelInterstitialRunner as MidLevelInterstitialRunner single eager",
                "RunInterstitialWithOverlayScreenCommand as RunInterstitialWithOverlayScreenCommand single eager",
                "ShowAdsRC as ShowAdsRC, IRemoteConfigValueBase, IRemoteConfigValue<bool> single eager",
                "AdsStarterViaRemoteConfigController as AdsStarterController single eager"},
               tail})},
        {"upgrades on, after the ads",
         [](GameCoreSettings& s) {
             s.ads.enableInterstitial.SetRuntimeValue(false);
             s.ads.midLevelRunWithOverlayScreen.SetRuntimeValue(false);
             s.ads.startViaRemoteConfig.SetRuntimeValue(false);
             // The banner is on again so that there are ad bindings to come after; the upgrades
             // line must stand between them and the signal hub.
             s.ads.enableBanner.SetRuntimeValue(true);
             s.upgrades.enable.SetRuntimeValue(true);
         },
         join({head,
               saveProperties,
               {"AdsController as AdsController, IDisposable single eager",
                "AdsStarterViaInitializeController as AdsStarterController, IInitializable single eager",
                "UpgradesController as UpgradesController single eager"},
               tail})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.settings(GameCoreSettings::def());
        // Captures what the start-up logs, so that it does not clutter the output.
        Eng::LogCapture quiet;
        EXPECT_EQ(DumpBindings(Project()), c.dump);
        // The installation also sets these process-wide values; they are checked after the dump
        // because Project() is what runs it.
        EXPECT_EQ(Eng::Application::targetFrameRate(), 60);
        EXPECT_EQ(Eng::Tweens::TweenersCapacity(), 500);
        EXPECT_EQ(Eng::Tweens::SequencesCapacity(), 250);
        // Destroyed at once, not at the next frame, so that the next case's Instance() builds a
        // new context with the changed settings.
        Eng::Object::DestroyImmediate(ProjectContext::Instance().sceneObject());
    }
}

// The reset throws progress away, so the backup has to hold the state from before it. The last run
// was 1.0.0 and the application is now 1.1.0, the version the reset is configured for, so both
// steps are due in the same start.
TEST_F(FrameworkInstallersTest, AnUpdateIsBackedUpBeforeTheLoopedLevelsReset) {
    auto& levels = GameCoreSettings::def().levels;
    levels.resetProgressOfLoopedLevels.SetRuntimeValue(true);
    levels.resetProgressForAppVersion.SetRuntimeValue("1.1.0");
    levels.resetProgressToLevel.SetRuntimeValue(3);
    levels.storyLevelsCollection = std::make_shared<SimpleStoryLevelsCollection>(std::vector<Eng::AssetRef>(5));
    platform.saveStore->Save<std::string>("LastRunAppVersion", "1.0.0");
    // The saved values are written before the level manager and the project context exist, since
    // those read them as they start.
    platform.saveStore->Save("Level", 4);
    Eng::AppInfo::SetVersion("1.1.0");
    LevelManager::instance();

    Eng::LogCapture log;
    Project();
    // The backup is reported first, although the dump of the project context lists the reset
    // controller ahead of the backup controller. The binding order alone does not tell which one
    // does its work first.
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{"Last run version is lower. Creating backup...",
                                        "Resetting progress for looped levels...", "Resetting is done."}));
    // The configured level 3 is stored as 2, one less. The default of -1 tells a missing key from
    // a real level.
    EXPECT_EQ(platform.saveStore->Load("Level", -1), 2);
    // A second store opened on the backup file in the same directory; it must still hold the 4
    // from before the reset.
    Eng::SaveStore backup(Eng::SaveStoreOptions{data.path(), "SaveFile.json.bak"});
    EXPECT_EQ(backup.Load("Level", -1), 4);
}

namespace InstallerTests {
// Answers every remote key with its default; the adapter requires one.
class NoRemoteValues : public IRemoteConfigGetter {
public:
    bool GetConfigValue(const std::string&, bool d) override { return d; }
    int GetConfigValue(const std::string&, int d) override { return d; }
    float GetConfigValue(const std::string&, float d) override { return d; }
    std::string GetConfigValue(const std::string&, const std::string& d) override { return d; }
};
}  // namespace InstallerTests

// The pre-project installer writes into the root container, which already holds the platform
// services and the getter, so only the lines added by the installer are compared.
TEST_F(FrameworkInstallersTest, RootContainerBindings) {
    NoRemoteValues getter;
    // Bound before the passes begin, because with the switch on the adapter is created eagerly and
    // needs a getter by then. The local object lives until the end of the case.
    StaticContext::Container().Bind<IRemoteConfigGetter>().FromInstance(static_cast<IRemoteConfigGetter*>(&getter));
    for (const bool enable : {false, true}) {
        SCOPED_TRACE(enable ? "remote key pairs on" : "remote key pairs off");
        // Counted anew in each pass and before the installer runs. The dump is in binding order,
        // so removing that many lines from the front leaves what this pass added.
        const std::size_t platformBindings = StaticContext::Container().BindingCount();
        GameCoreSettings::def().remoteConfigs.enable = enable;
        PreProjectContext& context = PreProjectContext::instance();
        // The installer must be on the object before Initialize, which is the call that runs it.
        context.sceneObject()->AddComponent<OrvikCorePreProjectInstaller>();
        context.Initialize();
        std::vector<std::string> dump = DumpBindings(StaticContext::Container());
        dump.erase(dump.begin(), dump.begin() + static_cast<long>(platformBindings));
        const std::string model = "BonusLevelsModel as BonusLevelsModel, IBonusLevelState single lazy";
        const std::vector<std::string> expected =
            enable ? std::vector<std::string>{"RemoteConfigsAdaptController as RemoteConfigsAdaptController single eager", model}
                   : std::vector<std::string>{model};
        EXPECT_EQ(dump, expected);
        if (enable) {
            EXPECT_NE(StaticContext::Container().TryResolve<RemoteConfigsAdaptController>(), nullptr);
        }
        // Clears the context so that the second pass gets a new one, with an installer that sees
        // the changed switch.
        Eng::Object::DestroyImmediate(context.sceneObject());
    }
}

// Compares the whole scene dump, so any binding that is added, lost or moved in the base
// installation shows up here. The cases vary the event catchers and expect the rest to stay the
// same.
TEST_F(FrameworkInstallersTest, SceneContextBindings) {
    using Cast = GameCoreSettings::EventCatcher::CastType;
    struct Case {
        const char* name;
        bool enableCast;
        // A plain int, so that a case can also try a number that matches no known cast type. Such
        // a value binds no catcher and must not stop the scene from loading.
        int type;
        bool enableSwipe;
        std::vector<std::string> catchers;
    };
    const std::vector<Case> cases = {
        {"catchers off", false, 1, false, {}},
        {"ray", true, 0, false, {"RayCastEventCatcher as CastEventCatcher single lazy"}},
        {"sphere", true, 1, false, {"SphereCastEventCatcher as CastEventCatcher single lazy"}},
        {"an unknown cast type", true, 7, false, {}},
        {"swipe only", false, 0, true, {"SwipeEventCatcher as SwipeEventCatcher, ITickable single eager"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = GameCoreSettings::def();
        s.eventCatcher.enableCast = c.enableCast;
        s.eventCatcher.type = static_cast<Cast>(c.type);
        s.eventCatcher.enableSwipe = c.enableSwipe;
        // Different in purpose from the type: it checks that a setting's value, and not just its
        // switch, reaches the catcher made from it.
        s.eventCatcher.radius = 0.75f;
        // The catchers take the scene's event catcher, which the scene data provides.
        GiveScene(TouchSurface);
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        // The text in square brackets is the id a binding is registered under. The project's hub
        // is bound again here with the id Project, next to the scene's own hub, which has none.
        std::vector<std::string> expected = {
            "Camera as Camera instance lazy",
            "CameraBrain as CameraBrain instance lazy",
            "WindowContainer as WindowContainer instance lazy",
            "basic_string<char> as basic_string<char> [CurrSceneName] instance lazy",
            "SignalHub as SignalHub [Project] instance lazy",
            "SignalHub as SignalHub instance lazy",
            "SceneLoader as SceneLoader single eager",
            "RoutineRunner as RoutineRunner, IDisposable single eager",
            "MainCanvas as MainCanvas single eager",
            "VirtualCameraController as VirtualCameraController, IInitializable single eager",
        };
        // The catchers sit between the camera controller and the overlays; with none switched on,
        // those two lines are neighbours.
        expected.insert(expected.end(), c.catchers.begin(), c.catchers.end());
        expected.push_back("OverlayScreenController as OverlayScreenController single eager");
        expected.push_back(
            "FlyingBunchIconsAnimationPresenter as FlyingBunchIconsAnimationPresenter, IFlyingBunchIconsSpawner single "
            "lazy");
        expected.push_back("FlyingBunchIconsAnimationController as FlyingBunchIconsAnimationController single lazy");
        expected.push_back("VCamMainShakeController as VCamMainShakeController single lazy");
        expected.push_back("UIWindowFactory as UIWindowFactory single lazy");
        expected.push_back("IsTutorialActiveRuntimeProperty as IsTutorialActiveRuntimeProperty single lazy");
        // The scene data is bound after the base installation, so its event catcher is the last
        // line even though the catchers above depend on it.
        expected.push_back("EventCatcher as EventCatcher instance lazy");
        EXPECT_EQ(DumpBindings(sc), expected);
        if (c.enableCast && c.type == 1) {
            // The catcher is bound under its base type, so a cast is needed to reach the radius.
            // The check is limited to the sphere case because a ray has none.
            auto* sphere = dynamic_cast<OrvikCore::Tools::SphereCastEventCatcher*>(sc.Resolve<OrvikCore::Tools::CastEventCatcher>());
            ASSERT_NE(sphere, nullptr);
            EXPECT_FLOAT_EQ(sphere->radius, 0.75f);
            EXPECT_EQ(sphere->mainCamera, camera);
        }
        UnloadScene();
    }
}

// The live camera's object is the only active one, so the ids of inactive cameras count too.
TEST_F(FrameworkInstallersTest, TheCamerasOfTheSceneReachTheirControllerAndTheBrainItsUpdateMethod) {
    Eng::VirtualCamera* main = nullptr;
    Eng::VirtualCamera* shot = nullptr;
    // Called from LoadScene while this case is still running, so capturing the local pointers by
    // reference is sound.
    populate = [&](Eng::Scene& s) {
        auto make = [&](const char* id, Eng::Transform* parent) {
            // Without a parent the object goes straight into the scene being populated; with one
            // it takes the parent's place in the hierarchy.
            Eng::SceneObject* o = parent ? Eng::SceneObject::Create(id, parent) : Eng::SceneObject::Create(id, s);
            o->AddComponent<VirtualCameraId>()->SetId(id);
            return o->AddComponent<Eng::VirtualCamera>();
        };
        main = make("Main", nullptr);
        Eng::SceneObject* shots = Eng::SceneObject::Create("Shots", s);
        shot = make("Shot", shots->transform());
        // An inactive object below another one is the hard case for a search of the hierarchy, and
        // its id must still be found.
        shot->sceneObject()->SetActive(false);
    };
    // Differs from the fixture's LateUpdate, so the check cannot pass on the default value.
    brainUpdateMethod = Eng::BrainUpdateMethod::FixedUpdate;
    Container& sc = LoadScene();
    EXPECT_EQ(brain->updateMethod(), Eng::BrainUpdateMethod::FixedUpdate);
    auto* cameras = sc.Resolve<VirtualCameraController>();
    EXPECT_EQ(cameras->main(), main);
    EXPECT_EQ(cameras->Get("Shot"), shot);
    EXPECT_TRUE(cameras->isMainActive());
    const std::vector<std::string> dump = DumpBindings(sc);
    // One line for each camera id, the inactive one included.
    EXPECT_EQ(std::count(dump.begin(), dump.end(), "VirtualCameraId as VirtualCameraId instance lazy"), 2);
}

// Only the display and the level are supplied by the scene data, and they are there in both
// passes; the controllers must come and go with the switch alone.
TEST_F(FrameworkInstallersTest, SeasonsAreBoundOnlyWhenSwitchedOn) {
    for (bool seasons : {false, true}) {
        SCOPED_TRACE(seasons);
        GameCoreSettings::def().levels.enableSeasons.SetRuntimeValue(seasons);
        LevelManager::instance();  // the seasons controller reads the level order
        // The season display and the level are scene data.
        GiveScene(LevelFacade, [this](Container& sc) {
            Eng::SceneObject* o = Eng::SceneObject::Create("Seasons", *scene);
            sc.Bind<SeasonsProgressDisplay>().FromInstance(o->AddComponent<SeasonsProgressDisplay>());
        });
        Container& sc = LoadScene();
        const std::vector<std::string> dump = DumpBindings(sc);
        const auto at =
            std::find(dump.begin(), dump.end(), "SeasonsController as SeasonsController, IInitializable single eager");
        // An assertion that ends the case on failure, because the lines below step on from this
        // position and need it to be valid.
        ASSERT_EQ(at != dump.end(), seasons);
        if (seasons) {
            EXPECT_EQ(*(at + 1), "SeasonsPresenter as SeasonsPresenter, IInitializable single eager");
            EXPECT_EQ(*(at + 2),
                      "StepProgressDisplayBuilder<OrvikCore::Game::SeasonsProgressDisplay> as "
                      "StepProgressDisplayBuilder<OrvikCore::Game::SeasonsProgressDisplay> single lazy");
        }
        UnloadScene();
    }
}

// All four combinations are tried, so a controller that depended on the other one's switch would
// be noticed.
TEST_F(FrameworkInstallersTest, BonusLevelsAndBoostersAreBoundEachByItsOwnSwitch) {
    const std::string bonus = "BonusLevelsController as BonusLevelsController single eager";
    const std::string boosters = "BoostersController as BoostersController single eager";
    struct Case {
        bool bonusLevels, boosters;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "bonus levels " << c.bonusLevels << ", boosters " << c.boosters);
        GameCoreSettings::def().bonusLevels.enable.SetRuntimeValue(c.bonusLevels);
        GameCoreSettings::def().boosters.enable.SetRuntimeValue(c.boosters);
        LevelManager::instance();  // the bonus index counts from the saved level
        // The touch surface and the level are scene data; the model is the root container's.
        BonusLevelsModel model;
        GiveScene(TouchSurface | LevelFacade,
                  [&model](Container& sc) { sc.Bind<BonusLevelsModel>().FromInstance(&model); });
        Container& sc = LoadScene();
        const std::vector<std::string> dump = DumpBindings(sc);
        // Counting, where a search would do, also catches a controller that is bound twice.
        EXPECT_EQ(std::count(dump.begin(), dump.end(), bonus), c.bonusLevels ? 1 : 0);
        EXPECT_EQ(std::count(dump.begin(), dump.end(), boosters), c.boosters ? 1 : 0);
        // Resolving goes beyond the dump: it shows that the controller can be built from what the
        // scene offers, and that TryResolve gives null when the switch is off.
        EXPECT_EQ(sc.TryResolve<BonusLevelsController>() != nullptr, c.bonusLevels);
        EXPECT_EQ(sc.TryResolve<BoostersController>() != nullptr, c.boosters);
        UnloadScene();
    }
}

// The game binds no level-end windows, and its bonus levels do without them (the scenes above);
// a game that binds them gets the bonus win window for a won bonus level.
TEST_F(FrameworkInstallersTest, ABonusLevelShowsTheBonusWinWindowWhereTheLevelEndWindowsAreBound) {
    GameCoreSettings::def().bonusLevels.enable.SetRuntimeValue(true);
    LevelManager::instance();
    const Eng::AssetRef bonusLevel("levels/Bonus");
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "a bonus level starts" : "a story level starts");
        BonusLevelsModel model;
        // A null pointer means that no bonus level is waiting, so the scene starts as a story
        // level.
        model.levelRefToPlay = pending ? &bonusLevel : nullptr;
        GiveScene(TouchSurface | LevelFacade, [&model](Container& sc) {
            sc.Bind<BonusLevelsModel>().FromInstance(&model);
            // Done the way a game would do it, after the base installation. The bonus controller
            // still receives the window controller, though that is bound later than itself.
            OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<LevelEndWindowController>(sc);
        });
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        auto* windows = sc.Resolve<LevelEndWindowController>();
        EXPECT_EQ(sc.Resolve<BonusLevelsController>()->levelEndWindowController.get(), windows);
        // Only the win window changes for a bonus level; the fail window is the same for both
        // kinds. The choice has been made by the time LoadScene returns.
        EXPECT_EQ(windows->winWindowId, pending ? "LevelBonusWin" : "LevelWin");
        EXPECT_EQ(windows->failWindowId, "LevelFail");
        EXPECT_EQ(model.isCurrLevelBonus, pending);
        UnloadScene();
    }
}

namespace InstallerTests {
// A scene service taking both hubs and the scene's name.
class HubReader {
public:
    SignalHub* hub = nullptr;
    SignalHub* projectHub = nullptr;
    std::string sceneName;
    // The container picks the arguments by type and id. A plain SignalHub* gets the hub bound
    // without an id, the Id wrapper gets the one registered under the given name, and the string
    // is told apart from other strings in the same way.
    void Construct(SignalHub* h, Eng::Di::Id<"Project", SignalHub*> p, Eng::Di::Id<"CurrSceneName", std::string> name) {
        hub = h;
        projectHub = p;
        sceneName = name;
    }
};
// Asks for an id nothing is bound under.
class Misnamed {
public:
    // Differs from the real id by one letter. The type itself is bound, so it is the id that makes
    // the request fail.
    void Construct(Eng::Di::Id<"Projekt", SignalHub*>) {}
};
}  // namespace InstallerTests

// Two hubs of one type are reachable from a scene, and a service that got the wrong one would
// listen at the wrong level. The case also follows both across an unload: the scene's hub leaves
// its parent, while the project's objects stay.
TEST_F(FrameworkInstallersTest, SceneServicesGetTheSceneHubUnnamedAndTheProjectHubByItsId) {
    TestSceneInstaller::more = [](Container& sc) { sc.Bind<HubReader>().AsSingle().NonLazy(); };
    Eng::LogCapture quiet;
    Container& sc = LoadScene();
    // The project context already exists after LoadScene, so this returns the same container and
    // not a new one.
    auto* projectHub = Project().Resolve<SignalHub>();
    auto* reader = sc.Resolve<HubReader>();
    EXPECT_EQ(reader->projectHub, projectHub);
    EXPECT_EQ(projectHub->id(), "Project");
    ASSERT_NE(reader->hub, nullptr);
    EXPECT_EQ(reader->hub->id(), "Scene");
    EXPECT_EQ(reader->hub->parent(), projectHub);
    EXPECT_EQ(reader->sceneName, "GameScene");
    EXPECT_EQ(sc.Resolve<RoutineRunner>()->hub, reader->hub);
    // The scene's hub has registered itself with the project's as its one child; after the unload
    // the list must be empty again.
    EXPECT_EQ(projectHub->subs(), (std::vector<SignalHub*>{reader->hub}));

    // The engine event provider: made at the first request, on a named object that survives loads.
    auto* eep = sc.Resolve<RoutineRunner>()->eep;
    ASSERT_NE(eep, nullptr);
    EXPECT_EQ(eep->sceneObject()->name(), "EngineEventProvider");
    EXPECT_EQ(eep->sceneObject()->scene(), engine.dontDestroyOnLoadScene());
    UnloadScene();
    EXPECT_TRUE(projectHub->subs().empty());
    // The same pointer as before the unload, so the provider belongs to the project and is not
    // made again for the next scene.
    EXPECT_EQ(Project().Resolve<EngineEventProvider>(), eep);
}

TEST_F(FrameworkInstallersTest, MisconfigurationNamesTheTypeTheIdAndTheRequestChain) {
    // Eager, so that the request is made while the scene loads. A lazy binding would not be built
    // there, and no error would appear.
    TestSceneInstaller::more = [](Container& sc) { sc.Bind<Misnamed>().AsSingle().NonLazy(); };
    Eng::LogCapture quiet;
    try {
        LoadScene();
        ADD_FAILURE() << "no exception";
    } catch (const ContainerException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to resolve 'OrvikSignals::SignalHub' with id 'Projekt'. Request chain: InstallerTests::Misnamed -> "
                  "OrvikSignals::SignalHub(\"Projekt\")");
    }
}

// The hook is called directly, as it would be at start-up. Nothing in this case asks for a context
// before the first check, since that would create the instance whose absence is tested.
TEST_F(FrameworkInstallersTest, StartUpHookMakesThePreProjectContextOnlyWhenTheSettingsAskForIt) {
    GameCoreSettings::def().core.initializeOnLoadPreProjectContext = false;
    PreProjectContext::OnBeforeFirstSceneLoad();
    EXPECT_FALSE(PreProjectContext::HasInstance());
    GameCoreSettings::def().core.initializeOnLoadPreProjectContext = true;
    PreProjectContext::OnBeforeFirstSceneLoad();
    ASSERT_TRUE(PreProjectContext::HasInstance());
    // The context has no installer here; the hook creates it but leaves the initialisation to a
    // later call.
    EXPECT_FALSE(PreProjectContext::instance().initialized) << "a bare context starts when asked";
}

// Each switch is tried alone, so that neither controller family can come in through the other's
// setting.
TEST_F(FrameworkInstallersTest, ThemeAndDifficultyTunerControllersFollowTheirSwitches) {
    struct Case {
        const char* name;
        bool themes, tuner;
        std::vector<std::string> added;
    };
    const std::vector<Case> cases = {
        {"both off", false, false, {}},
        {"themes", true, false,
         {"LevelThemeController as LevelThemeController, IInitializable, IDisposable single eager"}},
        {"tuner", false, true,
         {"GameComplexityTunerCalculateController as GameComplexityTunerCalculateController single eager",
          "GameComplexityTunerActivateController as GameComplexityTunerActivateController single eager"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = GameCoreSettings::def();
        s.themes.useThemes = c.themes;
        // The list is emptied, so the theme controller has to be bound and start on the switch
        // alone, with no theme to choose from.
        s.themes.themes.clear();
        s.gameComplexityTuner.enable.SetRuntimeValue(c.tuner);
        s.gameComplexityTuner.rankToBias = {{UserRank::Newbie, 1}};
        // What the level brings: its facade, and the level number of the level manager.
        GiveScene(LevelFacade, [this](Container& sc) {
            // Bound straight into the scene here, so the case does without the level manager. The
            // property is given the fixture's save store as an explicit argument.
            sc.Bind<LevelNumSaveProperty>().FromInstance(sc.Instantiate<LevelNumSaveProperty>(platform.saveStore));
        });
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        EXPECT_EQ(BoundStartingWith(sc, {"LevelTheme", "GameComplexityTuner"}), c.added);
        UnloadScene();
    }
}

// The dialog needs both settings: the watchdog to notice the lost connection and the permission to
// block play. Either one alone must bind nothing.
TEST_F(FrameworkInstallersTest, TheNoInternetDialogComesOnlyWithTheWatchdogOnAndBlockingPlay) {
    struct Case {
        const char* name;
        bool enable, block;
        std::vector<std::string> added;
    };
    const std::vector<Case> cases = {
        {"both off", false, false, {}},
        {"watchdog only", true, false, {}},
        {"blocking without the watchdog", false, true, {}},
        {"both on", true, true, {"NoInternetDialogController as NoInternetDialogController, IDisposable single eager"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = GameCoreSettings::def().internetConnectionCheck;
        s.enable.SetRuntimeValue(c.enable);
        s.blockGameWhenNoConnection.SetRuntimeValue(c.block);
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        const std::vector<std::string> dump = DumpBindings(sc);
        std::vector<std::string> found;
        for (std::size_t i = 0; i < dump.size(); ++i) {
            // find returns 0 when the line starts with the text, so any other result, including
            // not found, skips the line.
            if (dump[i].find("NoInternet") != 0) continue;
            found.push_back(dump[i]);
            // The next line exists whenever this is reached, because the overlay controller is
            // part of each scene's base bindings.
            EXPECT_EQ(dump[i + 1], "OverlayScreenController as OverlayScreenController single eager")
                << "the step before the overlays";
        }
        EXPECT_EQ(found, c.added);
        UnloadScene();
    }
}

// There is no case with money but without pop-ups, because the money's presenter takes the pop-ups
// controller and could not be built without it.
TEST_F(FrameworkInstallersTest, MoneyAndPopUpsFollowTheirSwitches) {
    struct Case {
        const char* name;
        bool money, magnet, scatter, popUps;
        std::vector<std::string> added;
    };
    const std::vector<std::string> money = {
        "SoftCurrencyConsumersController as SoftCurrencyConsumersController single eager",
        "PlayerSoftCurrencyCollectModel as PlayerSoftCurrencyCollectModel single eager",
        "SoftCurrencyPresenter as SoftCurrencyPresenter, IInitializable single eager",
        "SoftCurrencyFactoryRequestProvider as SoftCurrencyFactoryRequestProvider single lazy",
        "Pool as Pool, IDisposable single lazy",
    };
    const std::vector<std::string> popUps = {
        "PopUpsController as PopUpsController single lazy",
        "PopUpContainerForWorld as PopUpContainerForWorld single lazy",
        "PopUpContainerForUI as PopUpContainerForUI single lazy",
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Case> cases = {
        {"all off", false, true, true, false, {}},
        {"pop-ups only", false, false, false, true, popUps},
        {"money with pop-ups", true, false, false, true, join(money, popUps)},
        {"money with magnet and scatter", true, true, true, true,
         join(join(money, {"SoftCurrencyMagnetController as SoftCurrencyMagnetController, IFixedTickable single eager",
                           "SoftCurrencyScatterController as SoftCurrencyScatterController single eager"}),
              popUps)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = GameCoreSettings::def();
        s.softCurrency.enableSoftCurrency.SetRuntimeValue(c.money);
        s.softCurrency.enableMagnet = c.magnet;
        s.softCurrency.scatter.enable = c.scatter;
        s.popUps.enable = c.popUps;
        // The level and the two pop-up containers come with the scene.
        GiveScene(LevelFacade | PopUpContainers);
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        EXPECT_EQ(BoundStartingWith(sc, {"SoftCurrency", "PlayerSoftCurrency", "PopUp", "Pool"}), c.added);
        if (c.money) {
            EXPECT_NE(sc.Resolve<SoftCurrencyPresenter>()->popUpsController, nullptr);
            // A scene can reach two hubs, so the check makes sure that the consumers listen on the
            // scene's own.
            EXPECT_EQ(sc.Resolve<SoftCurrencyConsumersController>()->hub, sc.Resolve<SignalHub>()) << "the scene hub";
        }
        UnloadScene();
    }
}

// One switch works in two places: the project container gets the upgrades controller and the scene
// container gets the window and the watcher that use it.
TEST_F(FrameworkInstallersTest, TheUpgradesFollowTheirSwitch) {
    for (const bool upgrades : {false, true}) {
        SCOPED_TRACE(upgrades);
        auto& s = GameCoreSettings::def();
        // Both stay on in the two passes, because the watcher takes the player's money and the
        // money in turn takes the pop-ups.
        s.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
        s.popUps.enable = true;
        s.upgrades.enable.SetRuntimeValue(upgrades);
        // The money's presenter takes the pop-ups, whose containers come with the scene.
        GiveScene(LevelFacade | PopUpContainers);
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        const std::vector<std::string> bound = {
            "UpgradesWindowController as UpgradesWindowController single lazy",
            "UpgradesAvailabilityWatchController as UpgradesAvailabilityWatchController single eager"};
        EXPECT_EQ(BoundStartingWith(sc, {"Upgrades"}), upgrades ? bound : std::vector<std::string>{});
        if (upgrades) {
            auto* watch = sc.Resolve<UpgradesAvailabilityWatchController>();
            // The controller comes from the project's container, so the scene must share that one
            // object and not make its own.
            EXPECT_EQ(watch->upgradesController, Project().Resolve<UpgradesController>()) << "the application's";
            EXPECT_EQ(watch->playerSoftCurrency, sc.Resolve<PlayerSoftCurrencyCollectModel>());
            EXPECT_EQ(watch->hub, sc.Resolve<SignalHub>()) << "the scene hub";
            EXPECT_NE(sc.Resolve<UpgradesWindowController>()->windowFactory, nullptr);
        }
        UnloadScene();
        // Unlike the cases that change only scene settings, this one needs a new project context
        // for each pass, since the project's bindings depend on the switch too. The scene goes
        // first because it uses the project's services.
        Eng::Object::DestroyImmediate(ProjectContext::Instance().sceneObject());
    }
}

TEST_F(FrameworkInstallersTest, TheBaseInstallationLeavesTheFeverMeterToTheGame) {
    Eng::LogCapture quiet;
    Container& sc = LoadScene();
    // TryResolve returns null for a missing binding, where Resolve would throw.
    EXPECT_EQ(sc.TryResolve<FeverController>(), nullptr);
    UnloadScene();
}

TEST_F(FrameworkInstallersTest, TheReviveFollowsItsSwitchAndTheLevelEndWindowsAreLeftToTheGame) {
    LevelManager::instance();  // the revive reads the saved level
    for (const bool revive : {false, true}) {
        SCOPED_TRACE(revive);
        GameCoreSettings::def().revive.enable.SetRuntimeValue(revive);
        GiveScene(LevelFacade);
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        // The window prefix is included although it must match nothing: a level-end window bound
        // by the framework would appear as an extra line and fail the comparison.
        EXPECT_EQ(BoundStartingWith(sc, {"Revive", "LevelEndWindow"}),
                  revive ? std::vector<std::string>{"ReviveController as ReviveController single eager"}
                         : std::vector<std::string>{});
        if (revive) {
            // The save is empty, so the game stands at its first level. The controller is bound
            // and working, yet offers no revive this early.
            EXPECT_FALSE(sc.Resolve<ReviveController>()->available) << "from the third level on";
        }
        UnloadScene();
    }
}

// Each case turns on one of the three features and sets the other two back to off, so the cases do
// not depend on their order.
TEST_F(FrameworkInstallersTest, ControlsAndTheLevelProgressFollowTheirSwitches) {
    struct Case {
        const char* name;
        bool joystick, slide, progress;
        std::vector<std::string> added;
    };
    const std::vector<Case> cases = {
        {"all off", false, false, false, {}},
        {"joystick",
         true,
         false,
         false,
         {"JoystickController as JoystickController, ISwitchableByState, ITickable single eager",
          "JoystickPresenter as JoystickPresenter single eager"}},
        {"slide control", false, true, false, {"SlideControlController as SlideControlController transient lazy"}},
        {"level progress",
         false,
         false,
         true,
         {"LevelProgressPresenter as LevelProgressPresenter single eager",
          "LevelProgressModel as LevelProgressModel single eager"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& s = GameCoreSettings::def();
        s.controls.enableJoystick = c.joystick;
        s.controls.enableSlideControl = c.slide;
        s.levels.enableLevelProgress.SetRuntimeValue(c.progress);
        // What the scene data brings: the touch surface, the progress bar, the level's facade.
        GiveScene(TouchSurface | ProgressBar | LevelFacade);
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        // The scene data binds a LevelProgressDisplay in each case, and its name matches the last
        // prefix. Leaving out instances keeps the comparison to what the framework itself binds.
        EXPECT_EQ(BoundStartingWith(sc, {"Joystick", "SlideControl", "LevelProgress"}, /*instances*/ false), c.added);
        if (c.joystick) {
            EXPECT_TRUE(sc.Resolve<JoystickController>()->isActive()) << "active from the start";
        }
        if (c.slide) {
            // The binding is transient, so two requests must give two separate objects.
            EXPECT_NE(sc.Resolve<SlideControlController>(), sc.Resolve<SlideControlController>());
        }
        UnloadScene();
    }
}

// The four offers are tried one at a time, so each must be enough by itself; with none of them the
// controller is left out.
TEST_F(FrameworkInstallersTest, TheUserSettingsControllerComesWithAnyOfferedSwitch) {
    struct Case {
        const char* name;
        // A pointer to a member names which of the four switches the case turns on, and null
        // stands for none.
        BoolPlatformDecoupledConfig UserSettings::*offered;
        bool bound;
    };
    const std::vector<Case> cases = {
        {"none offered", nullptr, false},
        {"music", &UserSettings::availableMusic, true},
        {"sounds", &UserSettings::availableSounds, true},
        {"haptic", &UserSettings::availableHaptic, true},
        {"game info", &UserSettings::availableGameInfo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserSettings& s = GameCoreSettings::def().userSettings;
        for (auto* offered : {&s.availableMusic, &s.availableSounds, &s.availableHaptic, &s.availableGameInfo})
            offered->SetRuntimeValue(false);
        if (c.offered) (s.*c.offered).SetRuntimeValue(true);
        GiveScene(LevelFacade);
        Eng::LogCapture quiet;
        Container& sc = LoadScene();
        EXPECT_EQ(BoundStartingWith(sc, {"UserSettingsController"}),
                  c.bound ? std::vector<std::string>{"UserSettingsController as UserSettingsController single eager"}
                          : std::vector<std::string>{});
        UnloadScene();
    }
}
