#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace Eng {

// Real-time delayed calls on the main thread ("wait 200 ms, then continue"), run by the engine in
// the frame's routine pass. Each call has an owner, by which it can be cancelled; calls whose owner
// is a destroyed engine object or an expired shared object are dropped instead of run.
class DelayedCalls {
public:
    using Id = std::uint64_t;

    // The owner is only a key: cancel with CancelAll(owner) before it goes away.
    Id After(double seconds, const void* owner, std::function<void()> call);
    // Dropped once the owner has been destroyed.
    Id After(double seconds, const Object& owner, std::function<void()> call);
    // Dropped once the owner has expired.
    template <class T>
    Id After(double seconds, const std::shared_ptr<T>& owner, std::function<void()> call) {
        return Add(seconds, owner.get(), {}, std::weak_ptr<const void>(owner), true, std::move(call));
    }

    void Cancel(Id id);
    void CancelAll(const void* owner);
    std::size_t pendingCount() const { return _calls.size(); }

    // Runs every call that was due when the pass began; calls added meanwhile wait for a later frame.
    void Run(double now);

private:
    struct Call {
        const void* owner;
        Ref<Object> object;
        std::weak_ptr<const void> shared;
        bool hasObject;
        bool hasShared;
        std::function<void()> call;
    };
    struct Due {
        double time;
        Id id;
        bool operator>(const Due& o) const { return time != o.time ? time > o.time : id > o.id; }
    };

    Id Add(double seconds, const void* owner, Ref<Object> object, std::weak_ptr<const void> shared, bool hasShared,
           std::function<void()> call);

    std::unordered_map<Id, Call> _calls;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> _queue;
    std::vector<Id> _batch;
    Id _nextId = 1;
};

}  // namespace Eng
