#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

class State;

// Signals of the scene and room hubs, grouped by topic. Not static, so that the game's catalogue
// can derive from it and reach the framework's groups through its own name.
class OCSgnl {
public:
    class StateMachineSignals {
    public:
        // After every state change, with the new state.
        class Switch : public OrvikSignals::ASignal<State*> {};
    };
};

}  // namespace OrvikCore::Game
