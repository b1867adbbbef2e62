#pragma once

#include "engine/di/Container.h"
#include "engine/di/detail/BindingOptions.h"
#include "engine/di/detail/Providers.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Eng::Di {

// Declares one binding step by step: Container::Bind<Contracts...>() gives it. Every call returns
// the binder, so calls chain in any order.
template <class T, class... Cs>
class Binder : public detail::BindingOptions<Binder<T, Cs...>> {
    using Options = detail::BindingOptions<Binder<T, Cs...>>;
    using Options::_binding;
    using Options::_container;

public:
    // The concrete class made for the contracts.
    template <class U>
    Binder<U, Cs...> To() {
        static_assert((std::is_base_of_v<Cs, U> && ...), "the concrete class must derive from every contract");
        SetConcrete<U>(*_binding);
        if constexpr (detail::CanNew<U>)
            _binding->SetSharedProvider(detail::SharedNewProvider<U>());
        else
            _binding->SetSharedProvider(nullptr);
        return Binder<U, Cs...>(*_container, *_binding);
    }

    // One shared object in this container.
    Binder& AsSingle() {
        if (_binding->scope != detail::Scope::Instance) _binding->scope = detail::Scope::Single;
        return *this;
    }
    // A new object for every request.
    Binder& AsTransient() {
        if (_binding->scope != detail::Scope::Instance) _binding->scope = detail::Scope::Transient;
        return *this;
    }

    // A new T made by the container (the default for a constructible class).
    Binder& FromNew()
        requires detail::CanNew<T>
    {
        _binding->SetSharedProvider(detail::SharedNewProvider<T>());
        return *this;
    }
    // A new T made with these constructor arguments.
    template <class... A>
    Binder& WithArguments(A&&... args)
        requires(!std::is_void_v<T> && std::is_constructible_v<T, std::decay_t<A>&...>)
    {
        _binding->SetProvider(std::make_unique<detail::NewProvider<T, std::decay_t<A>...>>(std::forward<A>(args)...));
        return *this;
    }

    // An existing object; the container neither owns nor injects it.
    template <class U>
    decltype(auto) FromInstance(U* instance) {
        if constexpr (std::is_void_v<T>) {
            return To<U>().FromInstance(instance);
        } else {
            static_assert(std::is_base_of_v<T, U>, "the instance must be of the bound class");
            _binding->scope = detail::Scope::Instance;
            _binding->instance = static_cast<T*>(instance);
            if constexpr (std::is_base_of_v<Object, U>) _binding->Watch(instance);
            _binding->SetSharedProvider(nullptr);
            return (*this);
        }
    }
    template <class U>
    decltype(auto) FromInstance(U& instance) {
        return FromInstance(&instance);
    }
    // An existing object shared with the container, which keeps it alive until it is disposed
    // (not injected).
    template <class U>
    decltype(auto) FromSharedInstance(std::shared_ptr<U> instance) {
        U* raw = instance.get();
        detail::ContainerAccess::Own(*_container, std::move(instance));
        return FromInstance(raw);
    }

    // A new T on a new scene object, named by WithSceneObjectName (else after the class).
    Binder& FromNewComponentOnNewSceneObject()
        requires std::is_base_of_v<Component, T>
    {
        _binding->SetSharedProvider(detail::SharedProvider<detail::NewComponentProvider<T>>());
        return *this;
    }
    // The first T found in the context's hierarchy, in hierarchy order: on active objects only, or
    // on inactive ones too.
    Binder& FromComponentInHierarchy(bool includeInactive = false)
        requires std::is_base_of_v<Component, T>
    {
        _binding->Scene().includeInactive = includeInactive;
        _binding->SetSharedProvider(detail::SharedProvider<detail::HierarchyProvider<T>>());
        return *this;
    }
    // The first T (inactive objects included) of a new instance of the template, injected by this
    // container before it wakes.
    Binder& FromComponentInNewPrefab(const SceneObject* prefab)
        requires std::is_base_of_v<Component, T>
    {
        _binding->Scene().prefab = const_cast<SceneObject*>(prefab);
        _binding->SetSharedProvider(detail::SharedProvider<detail::PrefabProvider<T>>());
        return *this;
    }
    Binder& WithSceneObjectName(std::string_view name) {
        _binding->Scene().objectName = std::string(name);
        return *this;
    }
    // New objects go under this transform.
    Binder& UnderTransform(Transform* parent) {
        _binding->Scene().parent = parent;
        return *this;
    }
    // New objects go under one object of this name, made at the first need.
    Binder& UnderTransformGroup(std::string_view name) {
        _binding->Scene().groupName = std::string(name);
        return *this;
    }

private:
    friend class Container;
    template <class, class...>
    friend class Binder;

    Binder(Container& container, detail::Binding& binding) : Options(container, binding) {}

    detail::Binding& binding() const { return *_binding; }

    // A source of its own kind (the factories and pools).
    Binder& FromProvider(std::unique_ptr<detail::Provider> provider) {
        _binding->SetProvider(std::move(provider));
        return *this;
    }

    template <class U>
    static void SetConcrete(detail::Binding& b) {
        b.concrete = TypeKey::Of<U>();
        std::size_t i = 0;
        ((b.contracts[i++].cast = &detail::Cast<U, Cs>), ...);
        b.toInitializable = KernelCast<U, IInitializable>();
        b.toTickable = KernelCast<U, ITickable>();
        b.toFixedTickable = KernelCast<U, IFixedTickable>();
        b.toDisposable = KernelCast<U, IDisposable>();
    }

    template <class U, class I>
    static detail::CastFn KernelCast() {
        if constexpr (detail::Contains<I, Cs...>)
            return &detail::Cast<U, I>;
        else
            return nullptr;
    }
};

}  // namespace Eng::Di
