/*
 * Keeps the stop handlers under increasing ids and calls them in the order they were added.
 */
#include "engine/services/Haptics.h"

#include <algorithm>

namespace Eng {

int HapticsStandIn::AddPatternStopped(std::function<void()> handler) {
    // The first handler gets id 1, and a removed id is not given out again.
    _handlers.emplace_back(_nextId, std::move(handler));
    return _nextId++;
}

void HapticsStandIn::RemovePatternStopped(int id) {
    std::erase_if(_handlers, [id](const auto& h) { return h.first == id; });
}

void HapticsStandIn::StopPattern() {
    auto handlers = _handlers;  // a handler may unsubscribe
    for (auto& h : handlers) h.second();
}

}  // namespace Eng
