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

}  // namespace Eng::Di

#include "engine/di/MemoryPoolBinder.h"
