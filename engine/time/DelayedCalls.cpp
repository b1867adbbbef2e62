/*
 * Keeps waiting calls in a map by id and their due times in a min-heap. Adding fills both,
 * cancelling erases from the map alone, and Run skips a due id that the map no longer holds.
 */
#include "engine/time/DelayedCalls.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace Eng {

DelayedCalls::Id DelayedCalls::Add(double seconds, const void* owner, Ref<Object> object,
                                   std::weak_ptr<const void> shared, bool hasShared, std::function<void()> call) {
    const Id id = _nextId++;
    const bool hasObject = object.Get() != nullptr;
    _calls.emplace(id, Call{owner, object, std::move(shared), hasObject, hasShared, std::move(call)});
    // Due times are on the unscaled clock, so Run needs a time of that clock. A negative or NaN
    // delay counts as 0.
    _queue.push({Time::unscaledTimeAsDouble() + (seconds > 0.0 ? seconds : 0.0), id});
    return id;
}

DelayedCalls::Id DelayedCalls::After(double seconds, const void* owner, std::function<void()> call) {
    return Add(seconds, owner, {}, {}, false, std::move(call));
}

DelayedCalls::Id DelayedCalls::After(double seconds, const Object& owner, std::function<void()> call) {
    return Add(seconds, &owner, Ref<Object>(const_cast<Object*>(&owner)), {}, false, std::move(call));
}

void DelayedCalls::Cancel(Id id) { _calls.erase(id); }

void DelayedCalls::CancelAll(const void* owner) {
    std::erase_if(_calls, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void DelayedCalls::Run(double now) {
    _batch.clear();
    while (!_queue.empty() && _queue.top().time <= now) {
        _batch.push_back(_queue.top().id);
        _queue.pop();
    }
    // The due ids were gathered first, so a call that adds another with delay 0 does not lengthen
    // this pass.
    for (Id id : _batch) {
        auto it = _calls.find(id);
        if (it == _calls.end()) continue;  // cancelled
        // Taken out before it runs, because the call may add or cancel entries and so invalidate
        // the iterator.
        Call entry = std::move(it->second);
        _calls.erase(it);
        if (entry.hasObject && !entry.object) continue;
        if (entry.hasShared && entry.shared.expired()) continue;
        try {
            entry.call();
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        } catch (...) {
            Debug::LogException("Unknown exception in a delayed call");
        }
    }
}

}  // namespace Eng
