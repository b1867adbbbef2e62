#pragma once

#include <cstddef>
#include <cstdint>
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
    using Call = void (*)(void*, Param<Args>...);

public:
    template <class... P>
        requires std::is_invocable_v<void (*)(P...), Param<Args>...>
    Handler(void (*function)(P...)) : _call(&CallFree<void (*)(P...)>), _tag(_call) {
        if (!function) throw std::invalid_argument("A handler needs a function.");
        Store(function);
        _self = reinterpret_cast<void*>(function);
    }

    template <class O, class C, class... P>
        requires std::is_base_of_v<C, O> && std::is_invocable_v<void (C::*)(P...), C*, Param<Args>...>
    Handler(O* target, void (C::*method)(P...)) {
        if (!target || !method) throw std::invalid_argument("A handler needs an object and a method.");
        BindMember<C, P...>(static_cast<C*>(target), method);
    }

    template <class O, class C, class... P>
        requires std::is_base_of_v<C, O> &&
                 std::is_invocable_v<void (C::*)(P...) const, const C*, Param<Args>...>
    Handler(O* target, void (C::*method)(P...) const) {
        if (!target || !method) throw std::invalid_argument("A handler needs an object and a method.");
        BindMember<const C, P...>(static_cast<const C*>(target), method);
    }

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Handler>) && (!std::is_pointer_v<std::decay_t<F>>) &&
                std::is_invocable_v<std::decay_t<F>&, Param<Args>...>
    Handler(F&& callable) : _call(&CallKept<std::decay_t<F>>), _tag(_call) {
        auto kept = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
        _self = _target = kept.get();
        _kept = std::move(kept);
    }

    void operator()(Param<Args>... args) const { _call(_self, args...); }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a._tag == b._tag && a._target == b._target &&
               std::memcmp(a._function, b._function, sizeof a._function) == 0;
    }

private:
    template <class C, class M>
    struct Bound {
        C* object;
        M method;
    };

    template <class M>
    void Store(M function) {
        static_assert(sizeof(M) <= sizeof(_function), "member function pointer too large");
        std::memcpy(_function, &function, sizeof function);
    }

    template <class C, class... P, class M>
    void BindMember(C* object, M method) {
        void* target = const_cast<std::remove_const_t<C>*>(object);
        if (BindDirect<P...>(target, method)) {
            // Identified by the function and the object it runs on, however the pointer was typed.
            _tag = _call;
            _target = _self;
            return;
        }
        _tag = &CallBound<C, M>;
        _target = target;
        Store(method);
        auto bound = std::make_shared<Bound<C, M>>(Bound<C, M>{object, method});
        _self = bound.get();
        _kept = std::move(bound);
        _call = &CallBound<C, M>;
    }

    // Under the Itanium ABI on x86-64 a non-virtual member function is an ordinary function
    // taking `this` first, and its pointer is {address, this adjustment}. A member whose
    // parameters are exactly what the signal passes is therefore called directly, sparing the
    // thunk's second indirect jump; everything else goes through the typed thunk.
    template <class... P, class M>
    bool BindDirect([[maybe_unused]] void* object, [[maybe_unused]] M method) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        if constexpr ((std::is_same_v<P, Param<Args>> && ...) && sizeof...(P) == sizeof...(Args)) {
            struct Representation {
                std::uintptr_t address;
                std::ptrdiff_t adjustment;
            };
            static_assert(sizeof(M) == sizeof(Representation));
            Representation representation;
            std::memcpy(&representation, &method, sizeof representation);
            if ((representation.address & 1) == 0) {
                _call = reinterpret_cast<Call>(representation.address);
                _self = static_cast<char*>(object) + representation.adjustment;
                return true;
            }
        }
#endif
        return false;
    }

    template <class M>
    static void CallFree(void* function, Param<Args>... args) {
        reinterpret_cast<M>(function)(args...);
    }

    template <class C, class M>
    static void CallBound(void* self, Param<Args>... args) {
        const auto& bound = *static_cast<const Bound<C, M>*>(self);
        (bound.object->*bound.method)(args...);
    }

    template <class F>
    static void CallKept(void* self, Param<Args>... args) {
        (*static_cast<F*>(self))(args...);
    }

    // How it is called.
    Call _call = nullptr;
    void* _self = nullptr;
    // What it is: equality looks only at these.
    Call _tag = nullptr;
    void* _target = nullptr;
    alignas(void*) unsigned char _function[2 * sizeof(void*)] = {};
    std::shared_ptr<void> _kept;
};

}  // namespace OrvikSignals
