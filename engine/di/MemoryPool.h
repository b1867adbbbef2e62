#pragma once

#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Eng::Di {

namespace detail {
template <class TPool>
class PoolProvider;
}

// Reuses items instead of making new ones: Spawn hands out a free item (or makes one through the
// source chosen where the pool is bound), Despawn takes it back. Returning an item that the pool
// has not handed out (returned twice, or never spawned) is refused with a ContainerException.
// Subclasses override the hooks, which the pool calls in this order: OnCreated when an item is
// made, OnSpawned then Reinitialize on every spawn, OnDespawned on every return, OnDestroyed for
// every item when the pool's context ends.
template <class TItem, class... TParams>
class MemoryPool : public IDisposable {
public:
    using Item = TItem;

    TItem* Spawn(TParams... params) {
        TItem* item;
        if (_inactive.empty()) {
            item = CreateItem();
        } else {
            item = _inactive.back();
            _inactive.pop_back();
        }
        _active.insert(item);
        OnSpawned(item);
        Reinitialize(params..., item);
        return item;
    }

    void Despawn(TItem* item) {
        if (!item || _active.erase(item) == 0)
            throw ContainerException("Tried to return an item to the pool '" + std::string(TypeKey::Of<TItem>().Name()) +
                                     "' that the pool has not handed out (returned twice?)");
        OnDespawned(item);
        _inactive.push_back(item);
    }

    std::size_t NumActive() const { return _active.size(); }
    std::size_t NumInactive() const { return _inactive.size(); }
    std::size_t NumTotal() const { return _all.size(); }

    void Dispose() override {
        for (TItem* item : _all) OnDestroyed(item);
        _all.clear();
        _active.clear();
        _inactive.clear();
    }

protected:
    virtual void OnDespawned(TItem*) {}
    virtual void OnSpawned(TItem*) {}
    virtual void OnCreated(TItem*) {}
    virtual void OnDestroyed(TItem*) {}
    virtual void Reinitialize(TParams..., TItem*) {}

private:
    template <class>
    friend class detail::PoolProvider;

    TItem* CreateItem() {
        if (!_make) throw ContainerException("The memory pool has no source: bind it with BindMemoryPool");
        TItem* item = _make();
        if (!item) throw ContainerException("The memory pool's source made no item");
        _all.push_back(item);
        OnCreated(item);
        return item;
    }

    std::function<TItem*()> _make;
    std::vector<TItem*> _all;
    std::vector<TItem*> _inactive;
    std::unordered_set<TItem*> _active;
};

namespace detail {

template <class TPool>
class PoolProvider final : public Provider {
public:
    using Item = typename TPool::Item;

    std::function<std::shared_ptr<TPool>()> construct = [] { return std::make_shared<TPool>(); };
    std::function<Item*(Container&)> makeItem;
    int initialSize = 0;
    SceneOptions scene;  // for component items

    void* Create(Container& owner, Binding&) override {
        std::shared_ptr<TPool> pool = construct();
        if (makeItem) pool->_make = [&owner, make = makeItem] { return make(owner); };
        owner.Inject(*pool);
        std::vector<Item*> first;
        for (int i = 0; i < initialSize; ++i) first.push_back(pool->CreateItem());
        for (Item* item : first) pool->_inactive.push_back(item);
        TPool* raw = pool.get();
        owner.Own(std::move(pool));
        return raw;
    }
};

}  // namespace detail

template <class TPool>
class MemoryPoolBinder : public detail::BindingOptions<MemoryPoolBinder<TPool>> {
    using Options = detail::BindingOptions<MemoryPoolBinder<TPool>>;
    using Item = typename TPool::Item;

public:
    MemoryPoolBinder(Container& container, detail::Binding& binding, detail::PoolProvider<TPool>& provider)
        : Options(container, binding), _provider(&provider) {}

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
    detail::PoolProvider<TPool>* _provider;
};

template <class TPool>
MemoryPoolBinder<TPool> Container::BindMemoryPool() {
    // Under IDisposable too, so the kernel tells the pool when its context ends.
    auto binder = Bind<TPool, IDisposable>().template To<TPool>().AsSingle();
    auto provider = std::make_unique<detail::PoolProvider<TPool>>();
    auto& ref = *provider;
    binder.FromProvider(std::move(provider));
    MemoryPoolBinder<TPool> pool(*this, binder.GetBinding(), ref);
    if constexpr (detail::CanNew<typename TPool::Item>) pool.FromNew();
    return pool;
}

}  // namespace Eng::Di
