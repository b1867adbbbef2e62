#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// How objects receive their dependencies.
//
// A class takes injection in one of two ways:
//  1. A plain class the container creates by type may declare one injection method
//         void Construct(IFoo* foo, Eng::Di::Optional<IBar> bar, std::vector<IBaz*> all,
//                        Eng::Di::Id<"Project", SignalHub*> projectHub);
//     whose parameters are deduced from its signature.
//  2. A class hierarchy, and every scene component (the container finds those at run time and only
//     knows them through a base), derives from IInjectable: each level resolves its own fields in
//     an override of Inject (calling the base first), and the virtual Construct() runs once after
//     all fields are set.
//         void Inject(Eng::Di::Injector& in) override { CoreView::Inject(in); in(presenter)(haptic); }
//
// Parameter and field forms:
//   T*                        required: one binding of T, else a container exception
//   T, const T&               required, by value or by reference to the bound object
//   Optional<T>               none when nothing is bound
//   std::vector<T*>           every binding of T in this context and its parents (local first)
//   Id<"name", F>             F (any form above) requested under that id; fields pass the id instead:
//                             in(projectHub, "Project")
//   Container*, Container&    the container that injects the object
//   Kernel*                   that container's kernel (to add objects to Initialize/Tick/Dispose)
// Two bindings matching a single request, a missing required binding and a cycle all throw a
// ContainerException naming the type, the id and the chain of requests.
namespace Eng::Di {

class Container;
class Injector;

// Base of classes injected through their own fields (see above). Injection runs once per object.
class IInjectable {
public:
    virtual ~IInjectable() = default;

    // The injection method; runs once, after every level's Inject has set its fields.
    virtual void Construct() {}

    bool IsInjected() const { return _injected; }

protected:
    // Resolves this level's fields; overrides call their base first.
    virtual void Inject(Injector&) {}

private:
    friend class Container;
    bool _injected = false;
};

// A dependency that may be missing.
template <class T>
class Optional {
public:
    Optional() = default;
    Optional(T* value) : _value(value) {}

    T* get() const { return _value; }
    T* operator->() const { return _value; }
    T& operator*() const { return *_value; }
    explicit operator bool() const { return _value != nullptr; }
    operator T*() const { return _value; }

private:
    T* _value = nullptr;
};

template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// A request under an id: Id<"Project", SignalHub*>.
template <FixedString Name, class F>
class Id {
public:
    Id() = default;
    Id(F value) : value(value) {}

    static constexpr std::string_view id = Name.View();
    F value{};

    operator F() const { return value; }
    auto operator->() const
        requires std::is_pointer_v<F>
    {
        return value;
    }
    F get() const { return value; }
};

// Who is being injected: decides `WhenInjectedInto` conditions and names the request chain.
struct Injectee {
    const std::type_info* type = nullptr;
    IInjectable* injectable = nullptr;
};

}  // namespace Eng::Di
