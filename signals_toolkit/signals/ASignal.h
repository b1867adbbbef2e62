#pragma once

#include "signals_toolkit/signals/ABaseSignal.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikSignals {

// A signal whose handlers take Args: `struct Ready : ASignal<Level*> {};`, or ASignal<> for none.
template <class... Args>
class ASignal : public ABaseSignal<Args...> {
    using Base = ABaseSignal<Args...>;

public:
    // Runs a snapshot of the subscriptions, then forwards along the hub tree.
    void Dispatch(Param<Args>... args) {
        if (!this->_callbacks.empty()) {
            bool alive;
            {
                const auto snapshot = this->_callbacks.PinItems();
                for (const auto& callback : snapshot) Base::Emit(*callback, args...);
                // The pinned subscriptions share the signal's lifeline, so this touches no freed memory.
                alive = (*snapshot.begin())->_signal.get() != nullptr;
            }
            if (!alive) return;  // one of its handlers destroyed the signal
            if (this->_hasSpent) this->RemoveSpent();
        }
        if (SignalHub* hub = this->_hub.get()) hub->Forward(*this, args...);
    }

protected:
    ASignal() = default;
};

}  // namespace OrvikSignals
