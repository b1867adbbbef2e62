#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Observable.h"

namespace Eng {

// A C#-style event of a platform service: listeners added with Add hear every Invoke until their
// subscription is disposed. A subscription may outlive the event (disposing it then does nothing),
// so a listener that keeps its subscription in a CompositeSubscription leaves with its owner.
// Each invocation walks the listeners present when it starts.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Add(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
        _core->entries.push_back(entry);
        // Weak both ways: the listener goes with the event, and a running listener that ends its
        // own subscription stays intact until it returns (the invocation's snapshot holds it).
        return Subscription([weakCore = std::weak_ptr<Core>(_core), weakEntry = std::weak_ptr<Entry>(entry)] {
            const auto entry = weakEntry.lock();
            if (!entry) return;
            entry->alive = false;
            if (auto core = weakCore.lock()) std::erase(core->entries, entry);
        });
    }

    void Invoke(Args... args) {
        if (_core->entries.empty()) return;
        const auto core = _core;  // a listener may destroy this event
        const std::vector<std::shared_ptr<Entry>> snapshot = core->entries;
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->listener(args...);
        }
    }

    int listenerCount() const { return static_cast<int>(_core->entries.size()); }

private:
    struct Entry {
        Listener listener;
        bool alive;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<Core> _core;
};

}  // namespace Eng
