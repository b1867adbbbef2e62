/*
 * Turns the parameter types of a Construct method into container look-ups and calls the method
 * with the results. MethodParams takes the parameter list from the method's type, RequestOf strips
 * each parameter to its bare form, and the matching ParamRequest fetches the value. CallConstruct
 * joins these steps.
 */
#pragma once

#include "engine/di/Container.h"
#include "engine/di/detail/ContainerAccess.h"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

// The request forms of Inject.h, resolved through a container, and the call of a deduced Construct.
namespace Eng::Di::detail {

template <class T>
struct ParamRequest {
    static_assert(std::is_class_v<T>, "injected values are class types; use T* for objects");
    static T& Get(Container& c, const Injectee* into, std::string_view id) {
        // The result is dereferenced at once, so this form relies on ResolveOne giving an object
        // when the last argument, the optional flag, is false.
        return *static_cast<T*>(ContainerAccess::ResolveOne(c, TypeKey::Of<T>(), id, into, false));
    }
};
template <class T>
struct ParamRequest<T*> {
    static T* Get(Container& c, const Injectee* into, std::string_view id) {
        return static_cast<T*>(ContainerAccess::ResolveOne(c, TypeKey::Of<T>(), id, into, false));
    }
};
template <class T>
struct ParamRequest<Optional<T>> {
    static Optional<T> Get(Container& c, const Injectee* into, std::string_view id) {
        return Optional<T>(static_cast<T*>(ContainerAccess::ResolveOne(c, TypeKey::Of<T>(), id, into, true)));
    }
};
template <class T>
struct ParamRequest<std::vector<T*>> {
    static std::vector<T*> Get(Container& c, const Injectee* into, std::string_view id) {
        std::vector<void*> raw = ContainerAccess::ResolveAll(c, TypeKey::Of<T>(), id, into);
        std::vector<T*> out;
        out.reserve(raw.size());
        for (void* p : raw) out.push_back(static_cast<T*>(p));
        return out;
    }
};
template <FixedString Name, class F>
struct ParamRequest<Id<Name, F>> {
    static Id<Name, F> Get(Container& c, const Injectee* into, std::string_view) {
        // The name in the type replaces the id passed in, so with nested Ids the innermost name
        // wins.
        return Id<Name, F>(ParamRequest<F>::Get(c, into, Name.View()));
    }
};
// The container and its kernel are answered directly from c, without a look-up, and any id is
// ignored.
template <>
struct ParamRequest<Container> {
    static Container& Get(Container& c, const Injectee*, std::string_view) { return c; }
};
template <>
struct ParamRequest<Container*> {
    static Container* Get(Container& c, const Injectee*, std::string_view) { return &c; }
};
template <>
struct ParamRequest<Kernel> {
    static Kernel& Get(Container& c, const Injectee*, std::string_view) { return c.GetKernel(); }
};
template <>
struct ParamRequest<Kernel*> {
    static Kernel* Get(Container& c, const Injectee*, std::string_view) { return &c.GetKernel(); }
};

// A parameter written const Foo& is requested as Foo.
template <class P>
using RequestOf = ParamRequest<std::remove_cvref_t<P>>;

template <class M>
struct MethodParams;
template <class C, class R, class... Ps>
struct MethodParams<R (C::*)(Ps...)> {
    using type = TypeList<Ps...>;
};
// noexcept is part of a method's type, so it needs its own match. A const method matches neither
// form and does not compile.
template <class C, class R, class... Ps>
struct MethodParams<R (C::*)(Ps...) noexcept> {
    using type = TypeList<Ps...>;
};

template <class T, class M, class... Ps>
void CallConstructWith(Container& c, T& object, const Injectee& into, M method, TypeList<Ps...>) {
    // Braced initialisation resolves the parameters left to right.
    std::tuple<decltype(RequestOf<Ps>::Get(c, &into, {}))...> args{RequestOf<Ps>::Get(c, &into, {})...};
    // Values such as vectors are moved out of the tuple, while reference elements stay references
    // to the resolved objects.
    std::apply([&](auto&&... a) { (object.*method)(static_cast<decltype(a)&&>(a)...); }, std::move(args));
}

template <class T, class M>
void CallConstruct(Container& c, T& object, const Injectee& into, M method) {
    CallConstructWith(c, object, into, method, typename MethodParams<M>::type{});
}

// An inherited Construct also counts; its pointer then names the base class, which
// CallConstructWith accepts since M is deduced apart from T.
template <class T>
concept HasConstruct = requires { &T::Construct; };

template <class T>
bool MatchesType(IInjectable* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

}  // namespace Eng::Di::detail
