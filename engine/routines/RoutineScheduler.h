#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <queue>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace Eng {

class RoutineHost;

// Runs every routine of one engine. Waiting routines cost nothing per frame unless they poll a
// predicate: timed waits sit in heaps ordered by due time, frame waits in one list.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running engine, or null.
    static RoutineScheduler* Current() { return _current; }

    RoutineHandle Start(RoutineHost& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(RoutineHost& host);
    bool IsRunning(RoutineHandle handle) const;
    RoutineHost* HostOf(RoutineHandle handle) const;
    std::size_t runningCount() const { return _running; }

    // The frame's routine pass: resumes every routine whose wait is over, using the clocks of Time.
    void Run();

    // Used by the awaiters.
    void WaitNextFrame(std::uint32_t slot);
    void WaitGameSeconds(std::uint32_t slot, double seconds);
    void WaitRealSeconds(std::uint32_t slot, double seconds);
    void WaitPredicate(std::uint32_t slot, std::function<bool()> predicate, bool resumeWhen);
    bool WaitRoutine(std::uint32_t slot, RoutineHandle target);
    bool StartChildAndWait(std::uint32_t slot, Routine child);
    RoutineWake BeginExternalWait(std::uint32_t slot);
    bool EndExternalWait(std::uint32_t slot);
    void Wake(std::uint32_t slot, std::uint64_t id, std::uint32_t wait);

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    enum class Wait : std::uint8_t { None, NextFrame, GameTime, RealTime, Predicate, Routine, External };

    struct Slot {
        Routine::Handle coro;
        std::uint64_t id = 0;  // 0 while free
        RoutineHost* host = nullptr;
        std::uint32_t hostPrev = kNone, hostNext = kNone;
        std::uint32_t child = kNone;  // a child routine this one waits for
        std::uint32_t nextFree = kNone;
        std::uint32_t waitSeq = 0;  // bumped by every wait, so stale queue entries are skipped
        Wait wait = Wait::None;
        bool resumeWhen = true;
        bool running = false;  // inside resume()
        bool stopRequested = false;
        bool wokenEarly = false;
        std::function<bool()> predicate;
        std::vector<RoutineHandle> waiters;
    };
    struct Entry {
        std::uint32_t slot;
        std::uint64_t id;
        std::uint32_t waitSeq;
    };
    struct FrameEntry {
        Entry entry;
        std::uint64_t frame;
    };
    struct TimedEntry {
        double due;
        std::uint64_t order;
        Entry entry;
        bool operator>(const TimedEntry& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    using TimerHeap = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<TimedEntry>>;

    Slot* Find(RoutineHandle handle);
    const Slot* Find(RoutineHandle handle) const;
    bool IsCurrent(const Entry& e) const;
    Entry EntryOf(std::uint32_t slot) const;
    std::uint32_t Allocate(RoutineHost& host, Routine::Handle coro);
    void BeginWait(std::uint32_t slot, Wait wait);
    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    void Unlink(Slot& s, std::uint32_t slot);
    void DrainReady();
    void RunTimers(TimerHeap& heap, double now, std::size_t& stale);
    void CompactIfStale(TimerHeap& heap, std::size_t& stale);
    void StopSlot(std::uint32_t slot);

    std::deque<Slot> _slots;  // stable addresses while routines start routines
    std::uint32_t _freeHead = kNone;
    std::size_t _running = 0;
    std::uint64_t _order = 0;

    std::vector<Entry> _ready;
    std::vector<FrameEntry> _nextFrame;
    std::vector<FrameEntry> _nextFrameSwap;
    std::vector<Entry> _predicates;
    std::vector<Entry> _predicatesSwap;
    TimerHeap _gameTimers;
    TimerHeap _realTimers;
    std::size_t _staleGame = 0;
    std::size_t _staleReal = 0;

    static RoutineScheduler* _current;
    static std::uint64_t _nextId;
};

}  // namespace Eng
