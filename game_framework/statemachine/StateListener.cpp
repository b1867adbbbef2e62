/*
 * Turns the hub's state switches into a yes or no for one state id. EnableListen guards the
 * subscription against doubling, and the destructor ends it. While it lasts, OnSwitch dispatches
 * false as well as true.
 */
#include "game_framework/statemachine/StateListener.h"

#include "game_framework/signals/OCSgnl.h"
#include "game_framework/statemachine/State.h"

namespace OrvikCore::Game {

StateListener::StateListener(OrvikSignals::SignalHub* hub, std::string stateId)
    : hub(hub), stateId(std::move(stateId)) {}

// A listener that dies subscribed must not be called afterwards.
StateListener::~StateListener() { EnableListen(false); }

void StateListener::EnableListen(bool value) {
    if (value) {
        // A handle its signal no longer holds does not count, so enabling again subscribes afresh.
        if (_subscription && _subscription->IsAddedToSignal()) return;
        _subscription = hub->Get<OCSgnl::StateMachineSignals::Switch>()->On(true, this, &StateListener::OnSwitch, true);
        return;
    }
    if (!_subscription) return;
    if (_subscription->IsAddedToSignal()) _subscription->Off();
    _subscription.reset();
}

void StateListener::OnSwitch(State* state) { onStateSet.Dispatch(state->id() == stateId); }

}  // namespace OrvikCore::Game
