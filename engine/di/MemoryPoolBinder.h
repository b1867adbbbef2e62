#pragma once

#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/detail/BindingOptions.h"
#include "engine/di/detail/PoolProvider.h"
#include "engine/di/detail/Providers.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Eng::Di {

// Chooses a bound pool's item source and first items: Container::BindMemoryPool<TPool>() gives it.
template <class TPool>
class MemoryPoolBinder : public detail::BindingOptions<MemoryPoolBinder<TPool>> {
    using Options = detail::BindingOptions<MemoryPoolBinder<TPool>>;
    using Item = typename TPool::Item;

public:
    // Items made when the pool is made.
    MemoryPoolBinder& WithInitialSize(int size) {
        _provider->initialSize = size;
        return *this;
    }
    // Constructor arguments of the pool itself.
    template <class... A>
    MemoryPoolBinder& WithFactoryArguments(A&&... args) {
        _provider->construct = [... a = std::decay_t<A>(std::forward<A>(args))] { return std::make_shared<TPool>(a...); };
        return *this;
    }
    // New plain items of T, injected and owned by the pool's container (the default when the item
    // class can be made).
    template <class T = Item>
    MemoryPoolBinder& FromNew() {
        static_assert(std::is_base_of_v<Item, T>, "pool items derive from the pool's item class");
        _provider->makeItem = [](Container& owner) -> Item* { return owner.Instantiate<T>(); };
        return *this;
    }
    // Items made by a function of the pool's container.
    MemoryPoolBinder& FromMethod(std::function<Item*(Container&)> make) {
        _provider->makeItem = std::move(make);
        return *this;
    }
    // Component items, each on a new scene object.
    template <class T = Item>
    MemoryPoolBinder& FromNewComponentOnNewSceneObject() {
        static_assert(std::is_base_of_v<Item, T> && std::is_base_of_v<Component, T>, "component items");
        auto* options = &_provider->scene;
        _provider->makeItem = [options](Container& owner) -> Item* { return detail::MakeNewComponent<T>(owner, options); };
        return *this;
    }
    // Component items of new instances of the template.
    template <class T = Item>
    MemoryPoolBinder& FromComponentInNewPrefab(const SceneObject* prefab) {
        static_assert(std::is_base_of_v<Item, T> && std::is_base_of_v<Component, T>, "component items");
        _provider->scene.prefab = const_cast<SceneObject*>(prefab);
        auto* options = &_provider->scene;
        _provider->makeItem = [options](Container& owner) -> Item* { return detail::MakeFromPrefab<T>(owner, options); };
        return *this;
    }
    // Names the items' objects.
    MemoryPoolBinder& WithSceneObjectName(std::string_view name) {
        _provider->scene.objectName = std::string(name);
        return *this;
    }
    // Puts the items under one object of this name, made at the first need.
    MemoryPoolBinder& UnderTransformGroup(std::string_view name) {
        _provider->scene.groupName = std::string(name);
        return *this;
    }
    MemoryPoolBinder& UnderTransform(Transform* parent) {
        _provider->scene.parent = parent;
        return *this;
    }

private:
    friend class Container;
    MemoryPoolBinder(Container& container, detail::Binding& binding, detail::PoolProvider<TPool>& provider)
        : Options(container, binding), _provider(&provider) {}

    detail::PoolProvider<TPool>* _provider;
};

template <class TPool>
MemoryPoolBinder<TPool> Container::BindMemoryPool() {
    // Under IDisposable too, so the kernel tells the pool when its context ends.
    auto binder = Bind<TPool, IDisposable>().template To<TPool>().AsSingle();
    auto provider = std::make_unique<detail::PoolProvider<TPool>>();
    auto& ref = *provider;
    binder.FromProvider(std::move(provider));
    MemoryPoolBinder<TPool> pool(*this, binder.binding(), ref);
    if constexpr (detail::CanNew<typename TPool::Item>) pool.FromNew();
    return pool;
}

}  // namespace Eng::Di
