#pragma once

#include <string_view>

namespace OrvikSignals {
class SignalHub;
}

namespace OrvikSignals::Api {

// What a hub sees of any signal.
class ISignal {
public:
    virtual ~ISignal() = default;

    // The hub the signal belongs to, or null.
    virtual SignalHub* hub() const = 0;
    // Allowed once; a second hub is a programming error.
    virtual void hub(SignalHub* value) = 0;
    virtual bool dispatchToParent() const = 0;
    virtual void dispatchToParent(bool value) = 0;
    // Text naming the signal's class; equal for all signals of one class.
    virtual std::string_view hash() const = 0;
};

}  // namespace OrvikSignals::Api
