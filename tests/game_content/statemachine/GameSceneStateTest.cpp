/*
 * Checks which state the game scene's state machine enters on touches, end windows and revive
 * signals, and in what order controllers are switched on. The fixture assembles a small scene by
 * hand from an engine, a signal hub, a container and templates it writes itself, and Start binds
 * and initializes them. The tests step no frames: they call pointer handlers, show windows or
 * dispatch signals, then read the result at once. Results come from the current state's id, the
 * captured log and a shared journal written by the switchable controllers and a listener on the
 * level's Play signal.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game_content/facades/GCLevelFacade.h"
#include "game_content/statemachine/GameSceneStateHandler.h"
#include "game_content/statemachine/GameSceneStateMachine.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"
#include "game_framework/levels/Level.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/revive/ReviveWindow.h"
#include "game_framework/ui/windows/LevelStartWindow.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "tests/engine/data/DataTestSupport.h"

namespace GameStateTestTypes {

// One list for the whole program, made on first use. The fixture's constructor empties it, so
// entries from one test do not reach the next.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A switchable controller that writes down its switches.
template <int Tag>
class Switchable : public OrvikCore::Game::ControllerSwitchableByState {
public:
    // The container builds the controller with no arguments, so the priority is left here
    // beforehand. Each Tag has its own copy, which lets several values wait side by side until the
    // controllers are built.
    static inline int priorityToUse = 0;
    Switchable() {
        SetPriority(priorityToUse);
        // End is in neither list, so going from Play to End and back leaves the controller on and
        // adds no journal entry.
        AddActivationStates({"Start", "Play"});
        AddDeactivationStates({"MiniGame"});
    }

protected:
    void ActivateInternal() override { Journal().push_back("on " + std::to_string(Tag)); }
    void DeactivateInternal() override { Journal().push_back("off " + std::to_string(Tag)); }
};

// A level-end window that shows at once.
class EndWindow : public OrvikCore::Game::UIWindow, public OrvikCore::Game::ILevelEndWindow {
public:
    using UIWindow::Show;
    void Init() override {}
    // Sending the start signal is enough to end play in these tests. They call Show() without an
    // argument, which this override would hide if the base's overloads were not brought in by the
    // using-declaration above.
    void Show(float) override { DispatchSignal(showStartSignal()); }
    void Hide(float) override {}
};

}  // namespace GameStateTestTypes

namespace {

using namespace GameCore::GameScene;
using namespace GameStateTestTypes;
using OrvikCore::Game::GameCoreSettings;
using OrvikCore::Game::OCSgnl;
using OrvikCore::Tools::Extensions::ContainerExtensions;
using InteractToPlay = GameCoreSettings::Controls::InteractToPlay;

class GameSceneStateTest : public DataTest::AssetsFixture {
protected:
    // The templates have to be written before Start loads them by the same names.
    GameSceneStateTest() {
        Journal().clear();
        Write("ui/Start", R"({"objects": [{"name": "Start", "components": [
            {"type": "CanvasGroup"}, {"type": "LevelStartWindow", "fields": {"_activeAtStart": true}}]}]})");
        // Level and facade share one object because Start fetches the facade from the level with
        // GetComponent.
        Write("levels/L", R"({"objects": [{"name": "L", "components": [{"type": "Level"}, {"type": "GCLevelFacade"}]}]})");
    }
    // The scene's services as the game scene's installer binds them, switchables of the given
    // priorities first, then the kernel's Initialize.
    void Start(InteractToPlay interact, std::vector<int> priorities = {}) {
        // The settings object is shared between tests, so each Start writes its own value and none
        // carries over.
        GameCoreSettings::def().controls.interactToPlay = interact;
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
        level = Eng::Instantiate(Eng::Assets::LoadTemplate("levels/L"))->GetComponent<OrvikCore::Game::Level>();
        container.Bind<GCLevelFacade>().FromInstance(level->GetComponent<GCLevelFacade>());
        catcher = Eng::SceneObject::Create("Catcher")->AddComponent<OrvikCore::Tools::EventCatcher>();
        container.Bind<OrvikCore::Tools::EventCatcher>().FromInstance(catcher);
        start = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Start"))->GetComponent<OrvikCore::Game::LevelStartWindow>();
        container.Bind<OrvikCore::Game::ILevelStartWindow>().FromInstance(static_cast<OrvikCore::Game::ILevelStartWindow*>(start));
        end = Eng::SceneObject::Create("End")->AddComponent<EndWindow>();
        // Tags are template arguments and must be known at compile time, so the priorities cannot
        // be bound in a loop. Three is the most that take effect; further entries in the vector
        // are ignored.
        if (priorities.size() > 0) Bind<0>(priorities[0]);
        if (priorities.size() > 1) Bind<1>(priorities[1]);
        if (priorities.size() > 2) Bind<2>(priorities[2]);
        ContainerExtensions::BindInterfacesAndBaseTo<OrvikCore::Game::SceneStateHandler, GameSceneStateHandler>(container)
            .AsSingle()
            .NonLazy();
        ContainerExtensions::BindDefault<GameSceneStateMachine>(container);
        container.ResolveRoots();
        // The level and both windows were created outside the container, so their dependencies
        // have to be injected by hand.
        container.Inject(*level);
        container.Inject(*start);
        container.Inject(*end);
        machine = container.Resolve<GameSceneStateMachine>();
        // The listener is added before Initialize, so no Play signal can come before the journal
        // hears it.
        hub.Get<OCSgnl::LevelSignals::Play>()->On([](OrvikCore::Game::Level*) { Journal().push_back("level plays"); });
        // Comes last because it puts the machine into its first state; bindings, injections and
        // listeners must be ready by then.
        container.GetKernel().Initialize();
    }
    // Each Tag makes a separate type, so several controllers can be bound as singles in one
    // container.
    template <int Tag>
    void Bind(int priority) {
        Switchable<Tag>::priorityToUse = priority;
        container.BindInterfacesAndSelfTo<Switchable<Tag>>().AsSingle().NonLazy();
    }
    // Gives a readable word when no state is set, so a failed check prints text instead of
    // following a null pointer.
    std::string State() const { return machine->state() ? machine->state()->id() : "none"; }

    // Destroyed in reverse order: the container goes before the hub bound into it, and the engine
    // goes last. The raw pointers below own nothing.
    Eng::Engine engine;
    OrvikSignals::SignalHub hub{"Scene"};
    Eng::Di::Container container;
    OrvikCore::Game::Level* level = nullptr;
    OrvikCore::Tools::EventCatcher* catcher = nullptr;
    OrvikCore::Game::LevelStartWindow* start = nullptr;
    EndWindow* end = nullptr;
    GameSceneStateMachine* machine = nullptr;
};

TEST_F(GameSceneStateTest, StartsInStartAndSwitchesByDescendingPriorityThenRegistration) {
    // Capturing begins before Start, because the messages checked below are written during
    // initialization.
    Eng::LogCapture log;
    // Controller 1 has priority 5 and goes first; 0 and 2 tie at 0 and keep the order in which
    // they were bound, which gives 1, 0, 2.
    Start(InteractToPlay::Down, {0, 5, 0});
    EXPECT_EQ(State(), "Start");
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{"GameSceneStateMachine Initialize", "[State Machine] Set state: <b>Start</b>"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"on 1", "on 0", "on 2"}));
}

struct TouchCase {
    InteractToPlay setting;
    const char* starts;  // the one pointer phase that starts play
};

class StartTouchTest : public GameSceneStateTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(StartTouchTest, TheTouchOfTheSetKindHidesTheStartWindowAndPlaysOnce) {
    const TouchCase c = GetParam();
    // No switchables are bound here, so the journal can hold nothing but the level's entry.
    Start(c.setting);
    Eng::PointerEventData e;
    // Two whole gestures, so the starting phase comes a second time after play has begun. For "up"
    // the states run Start, Start, Play and then stay at Play. The phase is a std::string, so
    // comparing it with `starts` compares text and not addresses.
    for (const std::string phase : {"down", "drag", "up", "down", "drag", "up"}) {
        const bool wasStart = State() == "Start";
        if (phase == "down") catcher->OnPointerDown(e);
        if (phase == "drag") catcher->OnDrag(e);
        if (phase == "up") catcher->OnPointerUp(e);
        if (wasStart) {
            EXPECT_EQ(State(), phase == c.starts ? "Play" : "Start") << phase;
        }
    }
    EXPECT_EQ(State(), "Play");
    EXPECT_EQ(Journal(), std::vector<std::string>{"level plays"});
}

// The last argument names each case after its phase, so a failure shows which setting it belongs
// to.
INSTANTIATE_TEST_SUITE_P(Settings, StartTouchTest,
                         ::testing::Values(TouchCase{InteractToPlay::Down, "down"}, TouchCase{InteractToPlay::Drag, "drag"},
                                           TouchCase{InteractToPlay::Up, "up"}),
                         [](const auto& info) { return std::string(info.param.starts); });

TEST_F(GameSceneStateTest, EndOnALevelEndWindowPlayAgainOnARevive) {
    Start(InteractToPlay::Down, {0});
    Eng::PointerEventData e;
    catcher->OnPointerDown(e);
    ASSERT_EQ(State(), "Play");
    end->Show();
    EXPECT_EQ(State(), "End");
    hub.Get<OCSgnl::ReviveSignals::Apply>()->Dispatch();
    EXPECT_EQ(State(), "Play");
    // Starts after the first revive, so the log holds just what the repeated one reports.
    Eng::LogCapture log;
    hub.Get<OCSgnl::ReviveSignals::Apply>()->Dispatch();
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"State Play is already set."});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"on 0", "level plays"}));  // on once: it was already on

    // The revive window ends play as it starts showing, as a level-end window does.
    auto* revive = Eng::SceneObject::Create("Revive")->AddComponent<OrvikCore::Game::ReviveWindow>();
    // The repeated revive left the state at Play, so reaching End here is a real change. The
    // signal is sent directly, without showing the window.
    hub.Get<OCSgnl::IUIWindowSignals::ShowStart>()->Dispatch(revive);
    EXPECT_EQ(State(), "End");
}

}  // namespace
