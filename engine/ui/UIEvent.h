#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Eng {

// The listener list of a widget (a button's click, a slider's value change). A listener is
// removed by the id AddListener gave. Each invocation walks the list as it was when it began, so
// a listener added meanwhile first runs next time, and one removed before its turn does not run.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener listener) {
        _entries.push_back(std::make_shared<Entry>(Entry{++_lastId, std::move(listener), true}));
        return _lastId;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        const auto it = std::find_if(_entries.begin(), _entries.end(), [id](const auto& e) { return e->id == id; });
        if (it == _entries.end()) return false;
        (*it)->alive = false;
        _entries.erase(it);
        return true;
    }
    void RemoveAllListeners() {
        for (const auto& e : _entries) e->alive = false;
        _entries.clear();
    }
    int listenerCount() const { return static_cast<int>(_entries.size()); }

    void Invoke(Args... args) {
        if (_entries.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& e : snapshot)
            if (e->alive) e->listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _lastId = 0;
};

}  // namespace Eng
