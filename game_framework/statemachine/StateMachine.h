#pragma once

#include "engine/di/Inject.h"
#include "engine/di/Kernel.h"
#include "game_framework/statemachine/State.h"
#include "signals_toolkit/signals/SignalHub.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace OrvikCore::Game {

// A fixed list of states and the current one. Every change is logged and dispatched as
// OCSgnl::StateMachineSignals::Switch on the hub. The typed StateMachine<T1, ...> fills the list.
class StateMachineBase : public Eng::Di::IInjectable, public Eng::Di::IInitializable {
public:
    OrvikSignals::SignalHub* hub = nullptr;

    const std::vector<std::unique_ptr<State>>& states() const { return _states; }
    // None until Initialize.
    State* state() const { return _state; }

    template <class T>
    void SetState() {
        SetState(typeid(T));
    }
    // Selects the state of exactly this class (a subclass does not match).
    void SetState(const std::type_info& stateType);

    // Selects the first state. Subclasses subscribe to what changes the state, then call this.
    void Initialize() override;

    static void Log(std::string_view message);

protected:
    StateMachineBase() = default;
    void Inject(Eng::Di::Injector& in) override;

    std::vector<std::unique_ptr<State>> _states;

private:
    State* _state = nullptr;
};

// The machine of these states, one instance each, in this order; the first is the initial state.
template <class... Ts>
class StateMachine : public StateMachineBase {
    static_assert(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 4, "a state machine has two to four states");
    static_assert((std::is_base_of_v<State, Ts> && ...), "states derive from State");

protected:
    StateMachine() {
        _states.reserve(sizeof...(Ts));
        (_states.push_back(std::make_unique<Ts>()), ...);
    }
};

}  // namespace OrvikCore::Game
