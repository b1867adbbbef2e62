/*
 * Builds a pool, wires its item source to the owning container, injects it, fills it to its
 * starting size, then hands ownership to that container and returns the raw pointer.
 */
#pragma once

#include "engine/di/Container.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/detail/ContainerAccess.h"

#include <functional>
#include <memory>
#include <vector>

namespace Eng::Di::detail {

// Makes the pool object, gives it its item source and its first items.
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
        // The closure copies makeItem but holds the owner by reference, so the container must
        // outlive every call to it.
        if (makeItem) pool->_make = [&owner, make = makeItem] { return make(owner); };
        owner.Inject(*pool);
        std::vector<Item*> first;
        // A zero or negative initialSize makes no items.
        for (int i = 0; i < initialSize; ++i) first.push_back(pool->CreateItem());
        for (Item* item : first) pool->_inactive.push_back(item);
        TPool* raw = pool.get();
        ContainerAccess::Own(owner, std::move(pool));
        return raw;
    }
};

}  // namespace Eng::Di::detail
