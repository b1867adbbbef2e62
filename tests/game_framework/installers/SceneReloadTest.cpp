/*
 * Builds a small gameplay scene, runs it for a few frames, unloads it, and repeats this in one
 * engine to prove that nothing piles up. The scene's state machine switches to Play, the handler
 * passes that on to the workers, directly in the scene and through a tunnel in the rooms, and each
 * worker starts a routine that ends only when stopped. After ten loads to warm up, a hundred more
 * must leave the live heap, the project's bindings and hubs, the counted objects and the running
 * routines as they were.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/services/PlatformServices.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"
#include "game_framework/controllers/SceneObjectContextSwitchableTunnel.h"
#include "game_framework/controllers/scene/RoutineRunner.h"
#include "game_framework/controllers/scene/SceneStateHandler.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/popups/PopUpContainer.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"
#include "game_framework/statemachine/StateMachine.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "tests/game_framework/statemachine/GameStates.h"
#include "tests/support/LiveHeap.h"
#include "tests/support/TestSupport.h"

using namespace OrvikCore::Game;
using Eng::Di::Container;
using OrvikSignals::SignalHub;
using OrvikCore::Tools::Extensions::ContainerExtensions;

namespace ReloadTests {

// Raised and lowered by the constructors and destructors of Machine, Handler and Worker,
// RoomWorker included through its base. Zero after the loads means that each one made was also
// destroyed.
int alive = 0;
// Grows by one per worker activation and is not lowered on unloading, so it proves that the scenes
// really played.
int activations = 0;

using GameStates::Start;
using GameStates::Play;
using GameStates::MiniGame;
using GameStates::End;


// Plays as soon as it starts, as the game's machine does once the start window hides.
class Machine : public StateMachine<Start, Play, MiniGame, End> {
public:
    Machine() { ++alive; }
    ~Machine() override { --alive; }
    void Initialize() override {
        // The base is initialised before the switch to Play, which needs the machine set up.
        StateMachine::Initialize();
        SetState<Play>();
    }
};

// Switches the collected controllers by descending priority, as the game's handler does.
class Handler : public SceneStateHandler {
public:
    Handler() { ++alive; }
    ~Handler() override { --alive; }
    void Construct() override {
        SceneStateHandler::Construct();
        // The hub reports each switch of the state machine here, which is what drives the workers.
        hub->Get<OCSgnl::StateMachineSignals::Switch>()->On(this, &Handler::OnSwitch);
    }
    void OnSwitch(State* state) {
        // Works on a copy, so sorting leaves the base's list in its own order and a change to that
        // list during a switch cannot upset the loop.
        std::vector<ISwitchableByState*> ordered = _switchables;
        // Stable, so equal priorities keep the order in which they were collected: priorities 1,
        // 5, 5 become 5, 5, 1 with the two fives unswapped.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](auto* a, auto* b) { return a->priority() > b->priority(); });
        for (ISwitchableByState* s : ordered) {
            // Activation is asked first and wins if a controller names the same state for both. A
            // state it names for neither leaves it alone.
            if (s->HasActivationState(state->id())) s->Activate();
            else if (s->HasDeactivationState(state->id())) s->Deactivate();
        }
    }
};

// Plays while the game plays, with a routine that runs as long as the scene does.
class Worker : public ControllerSwitchableByState {
public:
    RoutineRunner* runner = nullptr;
    Worker() { ++alive; }
    ~Worker() override { --alive; }
    void Construct() override { AddActivationStates({"Play"}); }

protected:
    void Inject(Eng::Di::Injector& in) override {
        // The base takes its own dependencies first. Leaving this call out would leave them
        // unfilled.
        ControllerSwitchableByState::Inject(in);
        in(runner);
    }
    void ActivateInternal() override {
        ++activations;
        // The worker is passed as the owner of the routine, which has no end of its own.
        runner->Run(this, Forever());
    }

private:
    static Eng::Routine Forever() {
        // Makes a leak visible. With 4-byte ints one routine holds 256 bytes, so three workers
        // left running over a hundred loads would add at least 76,800 bytes to the heap.
        std::vector<int> held(64);  // heap the routine keeps until it is stopped
        for (;;) co_await Eng::WaitForNextFrame();
    }
};
class RoomWorker : public Worker {};

class ReloadLevelFacade : public OCLevelFacade {};

class GameSceneInstaller : public OrvikCoreSceneInstaller {
public:
    // Must be set before the scene context runs, since InstallBindings binds whatever pointer is
    // here.
    OCLevelFacade* facade = nullptr;
    std::string currSceneName() const override { return "GameScene"; }
    void InstallBindings() override {
        // The touch surface the joystick takes, as the scene data places it.
        auto* catcher = Eng::SceneObject::Create("EventCatcher", *sceneObject()->scene())
                            ->AddComponent<OrvikCore::Tools::EventCatcher>();
        Container().Bind<OrvikCore::Tools::EventCatcher>().FromInstance(catcher);
        // The level the money services reach, as the level's installer binds it.
        Container().Bind<OCLevelFacade>().FromInstance(facade);
        OrvikCoreSceneInstaller::InstallBindings();
        // NonLazy creates the handler although nothing asks for it. Otherwise it might never
        // subscribe to the switches.
        ContainerExtensions::BindInterfacesAndBaseTo<SceneStateHandler, Handler>(Container()).AsSingle().NonLazy();
        ContainerExtensions::BindDefault<Machine>(Container());
        ContainerExtensions::BindDefault<Worker>(Container());
    }
    // Stands in for the scene data that would fill the base's field, and is called while the
    // object is still dormant.
    void SetMainCamera(Eng::Camera* camera) { _mainCamera = camera; }
    void BindSeasonStepProgressDisplayBuilder() override {}
};

// A room: its own hub below the scene's, a worker, and the tunnel to the scene's handler.
class RoomInstaller : public Eng::Di::MonoInstaller {
public:
    // Injected from the scene's container before the bindings are made, because the room's own hub
    // is created from it.
    SignalHub* sceneHub = nullptr;
    void Inject(Eng::Di::Injector& in) override { in(sceneHub); }
    void InstallBindings() override {
        // Inside the room this binding hides the scene's hub. The container shares ownership of
        // the sub-hub, so the hub can go when the room does.
        Container().Bind<SignalHub>().FromSharedInstance(sceneHub->CreateSub("Room"));
        ContainerExtensions::BindDefault<RoomWorker>(Container());
        ContainerExtensions::BindDefault<SceneObjectContextSwitchableTunnel>(Container());
    }
};

void LoadAndLeaveOneScene(Eng::Engine& engine) {
    Eng::Scene* scene = engine.CreateScene("GameScene");
    engine.SetActiveScene(scene);
    auto* camera = Eng::SceneObject::Create("Main Camera", *scene)->AddComponent<Eng::Camera>();
    // Dormant until both pop-up containers are attached, so they wake together.
    Eng::SceneObject* canvas = Eng::SceneObject::CreateDormant("Canvas", nullptr, scene);
    Eng::SceneObject::Create("PopUpsWorld", canvas->transform())->AddComponent<PopUpContainerForWorld>();
    Eng::SceneObject::Create("PopUpsUI", canvas->transform())->AddComponent<PopUpContainerForUI>();
    canvas->Wake();
    // Kept asleep while the installer gets its camera and level facade, so nothing wakes half
    // filled.
    Eng::SceneObject* root = Eng::SceneObject::CreateDormant("SceneContext", nullptr, scene);
    auto* context = root->AddComponent<Eng::Di::SceneContext>();
    auto* installer = root->AddComponent<GameSceneInstaller>();
    installer->SetMainCamera(camera);
    installer->facade = Eng::SceneObject::Create("Level", *scene)->AddComponent<ReloadLevelFacade>();
    root->Wake();
    // The rooms are in place and awake before the scene context runs, so they belong to the scene
    // from its start.
    for (const char* name : {"Room1", "Room2"}) {
        Eng::SceneObject* room = Eng::SceneObject::CreateDormant(name, nullptr, scene);
        room->AddComponent<Eng::Di::SceneObjectContext>();
        room->AddComponent<RoomInstaller>();
        room->Wake();
    }
    context->Run();
    // Money in the world: pieces from the pool, one of them back in it before the scene goes.
    auto* pool = context->GetContainer()->Resolve<SoftCurrencyView::Pool>();
    // Capacities 1, 2 and 3. These pieces stay in use until the scene is unloaded, while a fourth
    // goes back, so both kinds are covered.
    for (int i = 0; i < 3; ++i) pool->Spawn()->SetCapacity(i + 1);
    pool->Despawn(pool->Spawn());
    context->GetContainer()->Resolve<PlayerSoftCurrencyCollectModel>()->Earn(1, true);
    // Gives the machine, the handler and the workers frames in which to start and play before the
    // scene is left.
    for (int i = 0; i < 3; ++i) engine.Step(0.02);
    // Another scene takes over as the active one before this one is unloaded.
    engine.SetActiveScene(engine.GetSceneAt(0));
    engine.UnloadScene(scene);
    // One more frame with no time passing, for whatever unloading leaves to the next frame, so the
    // caller measures a settled state.
    engine.Step(0.0);
}

}  // namespace ReloadTests

TEST(SceneReload, AHundredGameplaySceneLoadsLeaveNothingBehind) {
    using namespace ReloadTests;
    activations = 0;
    {
        // Declared first and so destroyed last, because the services below keep their files in it.
        TestSupport::TempDir data;
        Eng::PlatformServices platform;
        platform.saveStore = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{data.path()});
        platform.remoteConfig = std::make_shared<Eng::RemoteConfigStandIn>(data.path() / "a.json", data.path() / "b.json",
                                                                          [](std::function<void()>) {});
        platform.notifications = std::make_shared<Eng::LocalNotificationsStandIn>(data.path());
        platform.clock = std::make_shared<Eng::ManualClock>();
        // The services go into the root container before the project context is asked for, so the
        // project's bindings can reach them.
        platform.BindTo(Eng::Di::StaticContext::Container());
        GameCoreSettings::def().eventCatcher.enableCast = false;
        GameCoreSettings::def().ads.enableBanner.SetRuntimeValue(false);  // the ads need the level manager
        GameCoreSettings::def().ads.enableInterstitial.SetRuntimeValue(false);
        GameCoreSettings::def().ads.enableRewardedVideo.SetRuntimeValue(false);
        GameCoreSettings::def().eventCatcher.enableSwipe = false;
        GameCoreSettings::def().controls.enableJoystick = true;
        GameCoreSettings::def().userSettings.availableHaptic.SetRuntimeValue(true);

        Eng::Engine engine;
        Eng::Debug::SetConsoleEnabled(false);  // no sink keeps the lines
        Eng::Di::ProjectContext& project = Eng::Di::ProjectContext::Instance();
        // Added before the first scene context runs, since that run is what installs the project's
        // bindings.
        project.sceneObject()->AddComponent<OrvikCoreProjectInstaller>();
        for (int i = 0; i < 10; ++i) LoadAndLeaveOneScene(engine);  // warm the engine's own tables
        // Ten loads with one scene worker and two room workers: 10 * 3 = 30.
        EXPECT_EQ(activations, 30) << "each load plays its scene worker and both room workers";

        Container& projectContainer = *project.GetContainer();
        SignalHub* projectHub = projectContainer.Resolve<SignalHub>();
        // Taken after the warm-up, so bindings made by the first loads are part of the baseline.
        const std::size_t projectBindings = projectContainer.BindingCount();
        auto* eep = projectContainer.Resolve<EngineEventProvider>();
        platform.saveStore->Flush();  // no file text on its way to the disk
        const long before = TestSupport::LiveHeap();
        for (int i = 0; i < 100; ++i) LoadAndLeaveOneScene(engine);
        // Flushed as before the first measurement, so pending save data does not count as growth.
        platform.saveStore->Flush();
        const long after = TestSupport::LiveHeap();
        Eng::Debug::SetConsoleEnabled(true);

        // The 30 from the warm-up and 100 * 3 more.
        EXPECT_EQ(activations, 330);
        EXPECT_EQ(alive, 0);
        // No tolerance: a single block left behind, even once in the hundred loads, fails the
        // test.
        EXPECT_EQ(after - before, 0);
        EXPECT_TRUE(projectHub->subs().empty());
        EXPECT_EQ(projectContainer.BindingCount(), projectBindings);
        EXPECT_EQ(eep->runningRoutineCount(), 0) << "every scene routine was stopped with its scene";
    }
}
