#pragma once

#include "engine/core/Debug.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace OrvikCore::Plugins::Tools::OrvikTools::LittleHelpers {

// The smallest reuse pool: free items in the order they came back, and a function that makes a new
// one when none is free. It neither owns nor tracks the items it hands out and never changes them;
// showing, hiding or resetting them is the caller's business.
template <class T>
class SimplePool {
public:
    explicit SimplePool(std::function<T*()> create) : _create(std::move(create)) {}

    T* Spawn() {
        if (_pool.empty()) return _create();
        T* item = _pool.front();
        _pool.erase(_pool.begin());
        return item;
    }

    void Despawn(T* item) {
        // A null item would later come out of Spawn as an item; keep it out.
        if (!item) return;
        if (std::find(_pool.begin(), _pool.end(), item) != _pool.end()) {
            Eng::Debug::LogError("Already in pool!");
            return;
        }
        _pool.push_back(item);
    }

    // The free items, oldest first.
    const std::vector<T*>& pool() const { return _pool; }

private:
    std::vector<T*> _pool;
    std::function<T*()> _create;
};

}  // namespace OrvikCore::Plugins::Tools::OrvikTools::LittleHelpers
