#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class State;

// The state machine's signals.
class StateMachineSignals {
public:
    // After every state change, with the new state.
    class Switch : public OrvikSignals::ASignal<State*> {};
};

}  // namespace OrvikCore::Game
