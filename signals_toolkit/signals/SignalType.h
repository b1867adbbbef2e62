/*
 * Lets a hub create a signal whose class it knows only at run time: Of pairs the type key with a
 * pointer to a matching Create, and SignalHub::Bind later calls that pointer and owns the result.
 */
#pragma once

#include "engine/core/TypeKey.h"
#include "signals_toolkit/signals/ABaseSignal.h"

#include <memory>
#include <type_traits>

namespace OrvikSignals {

// A signal class as a value: its key and how to make one.
class SignalType {
public:
    template <class S>
    static SignalType Of() {
        static_assert(std::is_base_of_v<Api::ISignal, S>, "not a signal class");
        static_assert(std::is_default_constructible_v<S>, "a hub signal needs a constructor without arguments");
        return SignalType(Eng::TypeKey::Of<S>(), &Create<S>);
    }

    Eng::TypeKey key() const { return _key; }

private:
    friend class SignalHub;
    using Factory = std::unique_ptr<Api::ISignal> (*)();

    SignalType(Eng::TypeKey key, Factory create) : _key(key), _create(create) {}

    template <class S>
    static std::unique_ptr<Api::ISignal> Create() {
        auto signal = std::make_unique<S>();
        // Forwarding looks up the same class in other hubs by this key; without a valid one it
        // falls back to comparing hash text.
        static_cast<typename S::BaseSignal&>(*signal)._key = Eng::TypeKey::Of<S>();
        return signal;
    }

    Eng::TypeKey _key;
    Factory _create;
};

}  // namespace OrvikSignals
