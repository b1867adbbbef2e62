#pragma once

#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <string>

namespace OrvikCore::Game {

class State;

// Reports on every state change whether the new state is the one it waits for.
class StateListener {
public:
    StateListener(OrvikSignals::SignalHub* hub, std::string stateId);
    ~StateListener();
    StateListener(const StateListener&) = delete;
    StateListener& operator=(const StateListener&) = delete;

    // Subscribes to the hub's Switch at most once, or ends the subscription.
    void EnableListen(bool value);
    void OnSwitch(State* state);

    OrvikSignals::SignalHub* hub;
    std::string stateId;
    OrvikSignals::TheSignalBool onStateSet;

private:
    // Ended through its handle, which stays safe when the hub has already gone.
    OrvikSignals::CallbackHandle _subscription;
};

}  // namespace OrvikCore::Game
