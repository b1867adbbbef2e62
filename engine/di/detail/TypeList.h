/*
 * Builds flat, duplicate-free type lists at compile time, from types, from nested lists and from
 * the kernel interfaces a class derives from. Flatten walks its arguments left to right with the
 * result so far in List.
 */
#pragma once

#include <type_traits>

// Compile-time lists of classes: the contracts of one binding, and the interfaces a class names.
namespace Eng::Di {

template <class... Ts>
struct Interfaces;

// Declarations are enough here, because is_base_of needs only the derived class to be complete.
class IInitializable;
class ITickable;
class IFixedTickable;
class IDisposable;

namespace detail {

template <class... Ts>
struct TypeList {};

template <class T, class... Ts>
inline constexpr bool Contains = (std::is_same_v<T, Ts> || ...);

template <class List, class T>
struct AppendUnique;
template <class... Ts, class T>
struct AppendUnique<TypeList<Ts...>, T> {
    using type = std::conditional_t<Contains<T, Ts...>, TypeList<Ts...>, TypeList<Ts..., T>>;
};

// With no arguments left, List is the result. FlatList<A, Interfaces<B, A>, C> grows from <A> to
// <A, B>, skips the second A and ends as <A, B, C>, so the first occurrence sets the order.
template <class List, class... Ts>
struct Flatten {
    using type = List;
};
template <class List, class... Inner, class... Rest>
struct Flatten<List, Interfaces<Inner...>, Rest...> {
    using type = typename Flatten<typename Flatten<List, Inner...>::type, Rest...>::type;
};
template <class List, class... Inner, class... Rest>
struct Flatten<List, TypeList<Inner...>, Rest...> {
    using type = typename Flatten<typename Flatten<List, Inner...>::type, Rest...>::type;
};
template <class List, class T, class... Rest>
struct Flatten<List, T, Rest...> {
    using type = typename Flatten<typename AppendUnique<List, T>::type, Rest...>::type;
};

// Flattened, duplicate-free list of the given types and lists.
template <class... Ts>
using FlatList = typename Flatten<TypeList<>, Ts...>::type;

// A class without a nested Interfaces type gives an empty list; one inherited from a base is found
// too.
template <class T>
struct DeclaredInterfaces {
    using type = TypeList<>;
};
template <class T>
    requires requires { typename T::Interfaces; }
struct DeclaredInterfaces<T> {
    using type = FlatList<typename T::Interfaces>;
};

template <class Base, class T>
using IfBase = std::conditional_t<std::is_base_of_v<Base, T>, TypeList<Base>, TypeList<>>;

template <class T>
using KernelInterfacesOf =
    FlatList<IfBase<IInitializable, T>, IfBase<ITickable, T>, IfBase<IFixedTickable, T>, IfBase<IDisposable, T>>;

}  // namespace detail
}  // namespace Eng::Di
