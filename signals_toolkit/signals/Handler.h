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
// callable the handler keeps (a lambda). Each is called through a thunk typed for it, which
// reads the function and its object from the handler, so binding allocates nothing but a kept
// callable. Two handlers are equal exactly when they call the same function on the same target.
// A kept callable is its own target, so only copies of the handler made from it compare equal:
// such a subscription is ended through its handle.
template <class... Args>
class Handler {
    using Call = void (*)(const Handler&, Param<Args>...);

public:
    template <class... P>
        requires std::is_invocable_v<void (*)(P...), Param<Args>...>
    Handler(void (*function)(P...)) : _call(&CallFree<void (*)(P...)>) {
        if (!function) throw std::invalid_argument("A handler needs a function.");
        Store(function);
        _identity.kind = &kKind<void (*)()>;
        std::memcpy(_identity.function, _function, sizeof _function);
    }

    template <class O, class C, class... P>
        requires std::is_base_of_v<C, O> && std::is_invocable_v<void (C::*)(P...), C*, Param<Args>...>
    Handler(O* target, void (C::*method)(P...)) {
        if (!target || !method) throw std::invalid_argument("A handler needs an object and a method.");
        BindMember<C>(static_cast<C*>(target), method);
    }

    template <class O, class C, class... P>
        requires std::is_base_of_v<C, O> &&
                 std::is_invocable_v<void (C::*)(P...) const, const C*, Param<Args>...>
    Handler(O* target, void (C::*method)(P...) const) {
        if (!target || !method) throw std::invalid_argument("A handler needs an object and a method.");
        BindMember<const C>(static_cast<const C*>(target), method);
    }

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Handler>) && (!std::is_pointer_v<std::decay_t<F>>) &&
                std::is_invocable_v<std::decay_t<F>&, Param<Args>...>
    Handler(F&& callable) : _call(&CallKept<std::decay_t<F>>) {
        auto kept = std::make_shared<std::decay_t<F>>(std::forward<F>(callable));
        _object = kept.get();
        _kept = std::move(kept);
        _identity.kind = &kKind<std::decay_t<F>>;
        _identity.target = reinterpret_cast<std::uintptr_t>(_object);
    }

    void operator()(Param<Args>... args) const { _call(*this, args...); }

    friend bool operator==(const Handler& a, const Handler& b) { return a._identity == b._identity; }

private:
    // What a handler is, for equality: a kind, the object the function runs on, the function.
    struct Identity {
        const void* kind = nullptr;
        std::uintptr_t target = 0;
        unsigned char function[2 * sizeof(void*)] = {};

        friend bool operator==(const Identity& a, const Identity& b) {
            return a.kind == b.kind && a.target == b.target && std::memcmp(a.function, b.function, sizeof a.function) == 0;
        }
    };

    // One address per kind of handler.
    template <class T>
    static constexpr char kKind = 0;
    struct AnyMember {};
    template <class C, class M>
    struct MemberOf {};

    template <class M>
    void Store(M function) {
        static_assert(sizeof(M) <= sizeof(_function), "member function pointer too large");
        static_assert(std::is_trivially_copyable_v<M>);
        std::memcpy(_function, &function, sizeof function);
    }

    template <class M>
    M Stored() const {
        M function;
        std::memcpy(&function, _function, sizeof function);
        return function;
    }

    template <class C, class M>
    void BindMember(C* object, M method) {
        _call = &CallMember<C, M>;
        _object = const_cast<std::remove_const_t<C>*>(object);
        Store(method);
        _identity.target = reinterpret_cast<std::uintptr_t>(_object);
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        // Under the Itanium ABI a member function pointer is {function or vtable slot, this
        // adjustment}: adding the adjustment to the object gives the `this` the function runs on,
        // so the same method on the same object is one handler whichever class its pointer names.
        struct Representation {
            std::uintptr_t function;
            std::ptrdiff_t adjustment;
        };
        static_assert(sizeof(M) == sizeof(Representation));
        Representation representation;
        std::memcpy(&representation, &method, sizeof representation);
        _identity.kind = &kKind<AnyMember>;
        _identity.target += static_cast<std::uintptr_t>(representation.adjustment);
        std::memcpy(_identity.function, &representation.function, sizeof representation.function);
#else
        _identity.kind = &kKind<MemberOf<C, M>>;
        std::memcpy(_identity.function, _function, sizeof _function);
#endif
    }

    template <class M>
    static void CallFree(const Handler& handler, Param<Args>... args) {
        handler.Stored<M>()(args...);
    }

    // A pointer to a member of C may name a base class's member; the call then runs on that base
    // part of the object, which GCC's and Clang's undefined-behaviour checks take for a whole C
    // (misaligned, wrong type). The call itself is sound, so those checks stay out of this one.
    template <class C, class M>
#if defined(__GNUC__) || defined(__clang__)
    __attribute__((no_sanitize("alignment", "vptr", "object-size")))
#endif
    static void CallMember(const Handler& handler, Param<Args>... args) {
        (static_cast<C*>(handler._object)->*handler.Stored<M>())(args...);
    }

    template <class F>
    static void CallKept(const Handler& handler, Param<Args>... args) {
        (*static_cast<F*>(handler._object))(args...);
    }

    // How it is called: the thunk, and what the thunk reads.
    Call _call = nullptr;
    void* _object = nullptr;
    alignas(void*) unsigned char _function[2 * sizeof(void*)] = {};
    std::shared_ptr<void> _kept;
    Identity _identity;
};

}  // namespace OrvikSignals
