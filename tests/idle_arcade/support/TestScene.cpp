/*
 * Composes the test scene's bindings on top of the framework's and turns a state machine switch
 * into calls on the controllers. The handler subscribes to the Switch signal on its hub, and each
 * switch walks the controllers by priority.
 */
#include "tests/idle_arcade/support/TestScene.h"

#include <algorithm>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game_framework/signals/OCSgnl.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(TestSceneInstaller);
ENG_REGISTER_TYPE(TestLevelFacade);

using OrvikCore::Game::ISwitchableByState;
using OrvikCore::Game::SceneStateHandler;
using OrvikCore::Tools::Extensions::ContainerExtensions;

void TestStateHandler::Construct() {
    SceneStateHandler::Construct();
    hub->Get<OrvikCore::Game::OCSgnl::StateMachineSignals::Switch>()->On(this, &TestStateHandler::OnSwitch);
}

void TestStateHandler::OnSwitch(OrvikCore::Game::State* state) {
    // Sorting a copy keeps the member list in registration order, which the stable sort relies on
    // for equal priorities.
    std::vector<ISwitchableByState*> ordered = _switchables;
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->priority() > b->priority(); });
    for (ISwitchableByState* s : ordered) {
        // Activation is tested first, so a controller that lists the state on both sides is only
        // activated.
        if (s->HasActivationState(state->id())) s->Activate();
        else if (s->HasDeactivationState(state->id())) s->Deactivate();
    }
}

void TestSceneInstaller::Fields(Eng::FieldVisitor& v) {
    OrvikCoreSceneInstaller::Fields(v);
    v.Field("_eventCatcher", _eventCatcher);
}

void TestSceneInstaller::InstallBindings() {
    OrvikCoreSceneInstaller::InstallBindings();
    Eng::Di::Container& c = Container();
    if (_eventCatcher) c.Bind<OrvikCore::Tools::EventCatcher>().FromInstance(_eventCatcher.Get());
    // NonLazy creates the handler although nothing asks for it; otherwise it would never
    // subscribe.
    ContainerExtensions::BindInterfacesAndBaseTo<SceneStateHandler, TestStateHandler>(c).AsSingle().NonLazy();
    ContainerExtensions::BindDefault<TestStateMachine>(c);
}

}  // namespace IdleArcadeTest
