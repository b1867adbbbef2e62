/*
 * Checks a state machine that holds a fixed list of states and announces each change on a signal
 * hub, together with the two listeners that follow those announcements. The fixture binds one hub
 * and one machine in a container and subscribes a recorder that notes the id of every announced
 * state. Nothing initialises the machine for a test: it has no current state until Initialize or
 * SetState is called. The listeners are tested by the reports they give and by the number of
 * subscribers left on the hub.
 */
#include "game_framework/statemachine/StateMachine.h"

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/statemachine/StateListener.h"
#include "game_framework/statemachine/StateListenerMB.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include "tests/game_framework/statemachine/GameStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogEntry;
using Eng::LogType;
using OrvikSignals::SignalHub;

namespace {

using GameStates::Start;
using GameStates::Play;
using GameStates::MiniGame;
using GameStates::End;

// Deliberately left out of GameMachine's list, to ask for a state that cannot be found.
struct Elsewhere : State {
    std::string id() const override { return "Elsewhere"; }
};
// Shares Play's name but is another class.
struct PlayVariant : Play {};

// The order of the arguments is the order of states(), and the first one is what Initialize
// selects.
class GameMachine : public StateMachine<Start, Play, MiniGame, End> {};

using Switch = OCSgnl::StateMachineSignals::Switch;

class StateMachineTest : public ::testing::Test {
protected:
    StateMachineTest() {
        // A single instance, so the hub resolved here is the very one injected into the machine
        // and the listeners can share it.
        container.Bind<SignalHub>().AsSingle().WithArguments(std::string("Scene"));
        container.BindInterfacesAndSelfTo<GameMachine>().AsSingle();
        hub = container.Resolve<SignalHub>();
        machine = container.Resolve<GameMachine>();
        // This recorder is one subscriber on every test's hub, so the counts checked below include
        // it.
        hub->Get<Switch>()->On([this](State* s) { switched.push_back(s->id()); });
    }

    Eng::Di::Container container;
    SignalHub* hub = nullptr;
    GameMachine* machine = nullptr;
    std::vector<std::string> switched;
};

constexpr auto Info = LogType::Log;
constexpr auto Error = LogType::Error;

}  // namespace

TEST_F(StateMachineTest, HoldsOneInstanceOfEachStateInOrderAndNoCurrentStateBeforeInitialize) {
    std::vector<std::string> ids;
    for (const auto& s : machine->states()) ids.push_back(s->id());
    EXPECT_EQ(ids, (std::vector<std::string>{"Start", "Play", "MiniGame", "End"}));
    EXPECT_EQ(machine->state(), nullptr);
    EXPECT_EQ(machine->hub, hub);
}

TEST_F(StateMachineTest, InitializeSelectsTheFirstStateAndAnnouncesIt) {
    LogCapture log;
    machine->Initialize();
    EXPECT_EQ(log.Entries(), (std::vector<LogEntry>{{Info, "[State Machine] Set state: <b>Start</b>"}}));
    EXPECT_EQ(switched, (std::vector<std::string>{"Start"}));
    ASSERT_NE(machine->state(), nullptr);
    // The current state is the held instance itself, not a copy, so pointers to it can be
    // compared.
    EXPECT_EQ(machine->state(), machine->states().front().get());
}

TEST_F(StateMachineTest, SwitchingRules) {
    struct Case {
        const char* name;
        bool initialize;
        void (*calls)(GameMachine&);
        // The log and switched columns hold just what the calls cause; the output of Initialize is
        // cleared before they run.
        std::vector<LogEntry> log;
        std::vector<std::string> switched;
        const char* current;  // null: none
    };
    // States are matched by exact class, not by id: PlayVariant also answers "Play" and is still
    // not found. A refused change logs an error, sends no signal and keeps the current state.
    // SetState works before Initialize too, as the last case shows by going straight to End.
    const std::vector<Case> cases = {
        {"a new state", true, [](GameMachine& m) { m.SetState<Play>(); },
         {{Info, "[State Machine] Set state: <b>Play</b>"}}, {"Play"}, "Play"},
        {"the same state twice", true,
         [](GameMachine& m) {
             m.SetState<Play>();
             m.SetState<Play>();
         },
         {{Info, "[State Machine] Set state: <b>Play</b>"}, {Error, "State Play is already set."}}, {"Play"}, "Play"},
        {"the current state", true, [](GameMachine& m) { m.SetState<Start>(); },
         {{Error, "State Start is already set."}}, {}, "Start"},
        {"a state the machine does not hold", true, [](GameMachine& m) { m.SetState<Elsewhere>(); },
         {{Error, "Couldn't find a state"}}, {}, "Start"},
        {"a subclass of a held state", true, [](GameMachine& m) { m.SetState<PlayVariant>(); },
         {{Error, "Couldn't find a state"}}, {}, "Start"},
        {"an unknown state before initialising", false, [](GameMachine& m) { m.SetState<Elsewhere>(); },
         {{Error, "Couldn't find a state"}}, {}, nullptr},
        {"by type value, before initialising", false, [](GameMachine& m) { m.SetState(typeid(End)); },
         {{Info, "[State Machine] Set state: <b>End</b>"}}, {"End"}, "End"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh machine for each case, so no state carries over. Injection gives it the
        // fixture's hub, and so the recorder hears it.
        GameMachine m;
        container.Inject(m);
        LogCapture log;
        if (c.initialize) m.Initialize();
        // Drops the "Start" that Initialize announced, leaving only the signals of the case
        // itself.
        switched.clear();
        log.Clear();
        c.calls(m);
        EXPECT_EQ(log.Entries(), c.log);
        EXPECT_EQ(switched, c.switched);
        if (c.current) {
            ASSERT_NE(m.state(), nullptr);
            EXPECT_EQ(m.state()->id(), c.current);
        } else {
            EXPECT_EQ(m.state(), nullptr);
        }
    }
}

TEST_F(StateMachineTest, AChangeFromInsideASwitchHandlerRunsNestedInTheOuterDispatch) {
    // Subscribed before the recorder, so the nested change reaches the recorder first.
    SignalHub other("Other");
    GameMachine m;
    // The hub is set by hand instead of injected, since a hub with no subscribers lets the test
    // choose the order of the handlers.
    m.hub = &other;
    std::vector<std::string> seen;
    other.Get<Switch>()->On([&m](State* s) {
        // Reacts to Start alone, so the nested change to Play does not ask for Play again.
        if (s->id() == "Start") m.SetState<Play>();
    });
    other.Get<Switch>()->On([&seen](State* s) { seen.push_back(s->id()); });
    LogCapture log;
    m.Initialize();
    // Initialize sends Start to the first handler, which sets Play. That inner dispatch runs to
    // its end and reaches the recorder before the outer one goes on with Start. The last id a
    // subscriber hears may therefore not be the current state, as the next check shows.
    EXPECT_EQ(seen, (std::vector<std::string>{"Play", "Start"}));
    EXPECT_EQ(m.state()->id(), "Play");
    // The log keeps the order in which the changes were made, so each line is written before its
    // signal goes out.
    EXPECT_EQ(log.Messages(Info), (std::vector<std::string>{"[State Machine] Set state: <b>Start</b>",
                                                            "[State Machine] Set state: <b>Play</b>"}));
}

TEST_F(StateMachineTest, ListenerReportsWhetherTheNewStateIsItsOwn) {
    StateListener listener(hub, "Play");
    std::vector<bool> reports;
    listener.onStateSet.On([&reports](bool v) { reports.push_back(v); });
    listener.EnableListen(true);
    // Enabling twice must not subscribe twice, or each switch would be reported double.
    listener.EnableListen(true);
    LogCapture quiet;
    EXPECT_EQ(hub->Get<Switch>()->count(), 2) << "the recorder and the listener once";

    machine->Initialize();
    machine->SetState<Play>();
    machine->SetState<End>();
    // One report for each switch: Start is not its own, Play is, End is not.
    EXPECT_EQ(reports, (std::vector<bool>{false, true, false}));

    listener.EnableListen(false);
    machine->SetState<Play>();
    // Play would have been a fourth report, but the listener was off.
    EXPECT_EQ(reports.size(), 3u);
    listener.EnableListen(false);  // already off: harmless
}

TEST_F(StateMachineTest, ListenerThatDiesSubscribedIsNoLongerCalled) {
    {
        // The inner scope ends while the listener is still subscribed. Its destructor has to
        // remove the handler, or the hub would go on to call a dead object.
        StateListener listener(hub, "Play");
        listener.EnableListen(true);
    }
    EXPECT_EQ(hub->Get<Switch>()->count(), 1);
    LogCapture quiet;
    machine->Initialize();
    EXPECT_EQ(switched.size(), 1u);
}

TEST_F(StateMachineTest, ListenerComponentRaisesItsEventOnlyForItsStateAndOnlyWhileEnabled) {
    Eng::Engine engine;
    engine.SetActiveScene(engine.CreateScene("Game"));
    // Dormant, so the state id and the injection are both in place before the component wakes and
    // starts to listen.
    Eng::SceneObject* object = Eng::SceneObject::CreateDormant("PlayOnly");
    auto* component = object->AddComponent<StateListenerMB>();
    component->stateId = "Play";
    int raised = 0;
    component->onStateSet.On([&raised] { ++raised; });
    // The listener exists once injection is done and already carries the component's state id, so
    // stateId has to be assigned before this call.
    container.InjectSceneObject(*object);
    ASSERT_NE(component->listener(), nullptr);
    EXPECT_EQ(component->listener()->stateId, "Play");
    object->Wake();

    LogCapture quiet;
    machine->Initialize();
    // Unlike StateListener, which reports false for a foreign state, the component stays silent
    // when Start is set.
    EXPECT_EQ(raised, 0);
    machine->SetState<Play>();
    EXPECT_EQ(raised, 1);

    component->SetEnabled(false);
    machine->SetState<End>();
    machine->SetState<Play>();
    EXPECT_EQ(raised, 1) << "missed while disabled";

    component->SetEnabled(true);
    // Play is still current from the disabled phase, and setting it again would be refused, so the
    // machine leaves it first. Enabling alone does not make up for the missed event.
    machine->SetState<Start>();
    machine->SetState<Play>();
    EXPECT_EQ(raised, 2);
    // Turning the component off and on again leaves one subscription, not two.
    EXPECT_EQ(hub->Get<Switch>()->count(), 2) << "the recorder and the component, once";
}
