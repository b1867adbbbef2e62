#pragma once

#include <cstring>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace OrvikSignals {

// How a signal hands an argument on: scalars and references as they are, the rest by const
// reference, so a dispatch copies nothing per handler.
template <class T>
using Param = std::conditional_t<std::is_scalar_v<T> || std::is_reference_v<T>, T, const T&>;

// What a subscription calls: a free function, a member function bound to its object, or a
// callable the handler keeps (a lambda). Two handlers are equal exactly when they call the same
// function on the same target. A kept callable is its own target, so only copies of the handler
// made from it compare equal: such a subscription is ended through its handle.
template <class... Args>
class Handler {
public:
    template <class... P>
        requires std::is_invocable_v<void (*)(P...), Param<Args>...>
    Handler(void (*function)(P...)) : _invoke(&InvokeFree<void (*)(P...)>) {
        if (!function) throw std::invalid_argument("A handler needs a function.");
        Store(function);
    }

    template <class O, class C, class... P>
        requires std::is_base_of_v<C, O> && std::is_invocable_v<void (C::*)(P...), C*, Param<Args>...>
    Handler(O* target, void (C::*method)(P...))
        : _invoke(&InvokeMember<C, void (C::*)(P...)>), _target(static_cast<C*>(target)) {
        if (!target || !method) throw std::invalid_argument("A handler needs an object and a method.");
        Store(method);
    }

    template <class O, class C, class... P>
        requires std::is_base_of_v<C, O> &&
                 std::is_invocable_v<void (C::*)(P...) const, const C*, Param<Args>...>
    Handler(O* target, void (C::*method)(P...) const)
        : _invoke(&InvokeMember<const C, void (C::*)(P...) const>),
          _target(const_cast<C*>(static_cast<const C*>(target))) {
        if (!target || !method) throw std::invalid_argument("A handler needs an object and a method.");
        Store(method);
    }

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Handler>) && (!std::is_pointer_v<std::decay_t<F>>) &&
                std::is_invocable_v<std::decay_t<F>&, Param<Args>...>
    Handler(F&& callable) : _invoke(&InvokeKept<std::decay_t<F>>) {
        auto kept = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
        _target = kept.get();
        _kept = std::move(kept);
    }

    void operator()(Param<Args>... args) const { _invoke(*this, args...); }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a._invoke == b._invoke && a._target == b._target &&
               std::memcmp(a._function, b._function, sizeof a._function) == 0;
    }

private:
    using Invoker = void (*)(const Handler&, Param<Args>...);

    template <class M>
    void Store(M function) {
        static_assert(sizeof(M) <= sizeof(_function), "member function pointer too large");
        std::memcpy(_function, &function, sizeof function);
    }

    template <class M>
    M Load() const {
        M function;
        std::memcpy(&function, _function, sizeof function);
        return function;
    }

    template <class M>
    static void InvokeFree(const Handler& self, Param<Args>... args) {
        self.Load<M>()(args...);
    }

    template <class C, class M>
    static void InvokeMember(const Handler& self, Param<Args>... args) {
        (static_cast<C*>(self._target)->*self.Load<M>())(args...);
    }

    template <class F>
    static void InvokeKept(const Handler& self, Param<Args>... args) {
        (*static_cast<F*>(self._target))(args...);
    }

    Invoker _invoke;
    void* _target = nullptr;
    alignas(void*) unsigned char _function[2 * sizeof(void*)] = {};
    std::shared_ptr<void> _kept;
};

}  // namespace OrvikSignals
