/*
 * Moves between a fixed set of states and announces each move on the hub. Initialize and the typed
 * SetState both go through the type_info overload, which refuses an unknown state or the current
 * one with an error and no signal.
 */
#include "game_framework/statemachine/StateMachine.h"

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "game_framework/signals/OCSgnl.h"

#include <string>

namespace OrvikCore::Game {

void StateMachineBase::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(hub);
}

void StateMachineBase::SetState(const std::type_info& stateType) {
    State* found = nullptr;
    for (const auto& s : _states) {
        // State is polymorphic, so typeid gives the concrete class of the object.
        if (typeid(*s) == stateType) {
            found = s.get();
            break;
        }
    }
    if (!found) {
        Eng::Debug::LogError("Couldn't find a state");
        return;
    }
    if (found == _state) {
        Eng::Debug::LogError("State " + found->id() + " is already set.");
        return;
    }
    // Set before the dispatch, so a listener that asks state() gets the new one.
    _state = found;
    Log("Set state: <b>" + found->id() + "</b>");
    hub->Get<OCSgnl::StateMachineSignals::Switch>()->Dispatch(found);
}

void StateMachineBase::Initialize() {
    if (_states.empty()) {
        Eng::Debug::LogError("Couldn't find a state");
        return;
    }
    // This already dispatches Switch, so a listener must be subscribed by now to hear of the first
    // state.
    SetState(typeid(*_states.front()));
}

void StateMachineBase::Log(std::string_view message) { Eng::Debug::Log("[State Machine] " + std::string(message)); }

}  // namespace OrvikCore::Game
