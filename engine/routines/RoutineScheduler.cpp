/*
 * Keeps coroutines in reusable slots and resumes them once what they wait for has come. Starting a
 * routine gives it a slot, links that slot into a list headed by its host, and runs it up to its
 * first wait. The awaiters at the end then call back into the scheduler, which queues the routine
 * by kind of wait, and Run works through the queues. A routine that ends early leaves its queue
 * entries behind: they carry slot, id and wait sequence, and are skipped once these no longer
 * match. Handles and wakes find the scheduler through one static pointer.
 */
#include "engine/routines/RoutineScheduler.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/routines/RoutineHost.h"
#include "engine/time/Time.h"

namespace Eng {

RoutineScheduler* RoutineScheduler::_current = nullptr;
// Starts at 1 because id 0 marks both a free slot and the empty handle. It is static, so ids do
// not repeat from one scheduler to the next.
std::uint64_t RoutineScheduler::_nextId = 1;

RoutineScheduler::RoutineScheduler() {
    // The first scheduler stays current until it is destroyed; one constructed meanwhile does not
    // replace it.
    if (!_current) _current = this;
}

RoutineScheduler::~RoutineScheduler() {
    // Whatever still runs goes with the scheduler; hosts that outlive it must not call back.
    for (std::uint32_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].id != 0) StopSlot(i);
    }
    if (_current == this) _current = nullptr;
}

RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) {
    if (handle._id == 0 || handle._slot >= _slots.size()) return nullptr;
    Slot& s = _slots[handle._slot];
    // Slots are reused, so the index alone proves nothing. A handle to an ended routine still
    // points at a slot, but the id there is now 0 or a newer one.
    return s.id == handle._id ? &s : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) const {
    return const_cast<RoutineScheduler*>(this)->Find(handle);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Slot* s = Find(handle);
    return s && !s->stopRequested;
}

RoutineHost* RoutineScheduler::HostOf(RoutineHandle handle) const {
    const Slot* s = Find(handle);
    return s ? s->host : nullptr;
}

bool RoutineScheduler::IsCurrent(const Entry& e) const {
    const Slot& s = _slots[e.slot];
    // The id tells whether the slot still holds the same routine, the sequence whether that
    // routine is still in the same wait.
    return s.id == e.id && s.waitSeq == e.waitSeq && !s.stopRequested;
}

RoutineScheduler::Entry RoutineScheduler::EntryOf(std::uint32_t slot) const {
    return {slot, _slots[slot].id, _slots[slot].waitSeq};
}

// Takes ownership of the coroutine frame, which Finish later destroys. Freed slots are used first,
// and the deque grows only when the free list is empty. waitSeq is not reset here: it goes on
// counting across the routines that share a slot.
std::uint32_t RoutineScheduler::Allocate(RoutineHost& host, Routine::Handle coro) {
    std::uint32_t index;
    if (_freeHead != kNone) {
        index = _freeHead;
        _freeHead = _slots[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[index];
    s.coro = coro;
    s.id = _nextId++;
    s.host = &host;
    s.nextFree = kNone;
    s.child = kNone;
    s.wait = Wait::None;
    s.running = s.stopRequested = s.wokenEarly = false;
    // Link at the head of the host's list.
    s.hostPrev = kNone;
    s.hostNext = host._head;
    if (host._head != kNone) _slots[host._head].hostPrev = index;
    host._head = index;
    host._scheduler = this;
    ++host._routineCount;
    ++_running;
    coro.promise().scheduler = this;
    coro.promise().slot = index;
    return index;
}

// Does nothing the second time: a routine stopped while running is unlinked at once, and Finish
// calls this again after it suspends. The host forgets the scheduler when its last routine leaves.
void RoutineScheduler::Unlink(Slot& s, std::uint32_t slot) {
    RoutineHost* host = s.host;
    if (!host) return;
    if (s.hostPrev != kNone) _slots[s.hostPrev].hostNext = s.hostNext;
    else host->_head = s.hostNext;
    if (s.hostNext != kNone) _slots[s.hostNext].hostPrev = s.hostPrev;
    s.hostPrev = s.hostNext = kNone;
    s.host = nullptr;
    if (--host->_routineCount == 0) host->_scheduler = nullptr;
    (void)slot;
}

RoutineHandle RoutineScheduler::Start(RoutineHost& host, Routine routine) {
    if (!routine.valid()) return {};
    // Asked before Release, so a refused routine is still owned by the parameter, whose destructor
    // frees the frame.
    if (!host.CanStartRoutines()) return {};
    const std::uint32_t index = Allocate(host, routine.Release());
    // Taken before Resume: the routine may end inside it, which sets the slot's id to 0.
    const RoutineHandle handle(index, _slots[index].id);
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    Routine::Handle coro = _slots[slot].coro;
    {
        Slot& s = _slots[slot];
        // Cleared before resuming, so that Finish does not count a timer entry that was already
        // popped as stale.
        s.wait = Wait::None;
        s.running = true;
    }
    coro.resume();
    Slot& s = _slots[slot];
    s.running = false;
    // A stop requested during resume() is carried out here, now that the coroutine is suspended
    // and may be destroyed.
    if (coro.done() || s.stopRequested) Finish(slot);
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Slot& s = _slots[slot];
    const Wait wait = s.wait;
    // The routine ends with its timer entry still in the heap. Counting such entries lets
    // CompactIfStale know when a rebuild pays off.
    if (wait == Wait::GameTime) ++_staleGame;
    if (wait == Wait::RealTime) ++_staleReal;
    Unlink(s, slot);
    const std::uint32_t child = s.child;
    Routine::Handle coro = std::exchange(s.coro, {});
    std::function<bool()> predicate = std::move(s.predicate);
    std::vector<RoutineHandle> waiters = std::move(s.waiters);
    s.predicate = nullptr;
    s.waiters.clear();
    s.id = 0;
    s.child = kNone;
    s.wait = Wait::None;
    s.stopRequested = false;
    // Entries still queued for the old wait stop matching.
    ++s.waitSeq;
    s.nextFree = _freeHead;
    _freeHead = slot;
    --_running;

    // The slot is free before any user code (child stop, frame locals' destructors) runs again.
    if (child != kNone && _slots[child].id != 0) StopSlot(child);
    for (const RoutineHandle& waiter : waiters) {
        // Waiters are only queued, not resumed here; DrainReady runs them. One that has itself
        // ended is no longer found.
        if (Slot* w = Find(waiter); w && w->wait == Wait::Routine) _ready.push_back(EntryOf(waiter._slot));
    }
    coro.destroy();
}

void RoutineScheduler::StopSlot(std::uint32_t slot) {
    Slot& s = _slots[slot];
    if (s.id == 0 || s.stopRequested) return;
    // A coroutine may be destroyed only while suspended, so a routine that stops itself, directly
    // or through code it calls, is only marked here and ended by Resume.
    if (s.running) {
        // Inside its own resume(): unhook it now, end it when it suspends.
        s.stopRequested = true;
        Unlink(s, slot);
        if (s.child != kNone && _slots[s.child].id != 0) StopSlot(std::exchange(s.child, kNone));
        return;
    }
    Finish(slot);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Find(handle)) StopSlot(handle._slot);
}

// Reads the head afresh each round, since StopSlot unlinks it even when the routine is running and
// ends later. Unlinking the last one clears host._scheduler.
void RoutineScheduler::StopAll(RoutineHost& host) {
    while (host._head != kNone && host._scheduler == this) StopSlot(host._head);
}

void RoutineScheduler::BeginWait(std::uint32_t slot, Wait wait) {
    Slot& s = _slots[slot];
    s.wait = wait;
    // Makes entries of earlier waits stale, so EntryOf must be called after this, not before.
    ++s.waitSeq;
}

void RoutineScheduler::WaitNextFrame(std::uint32_t slot) {
    BeginWait(slot, Wait::NextFrame);
    // The frame number keeps a wait begun before or during this frame's pass from ending in it:
    // one registered in frame 10 is kept by a Run in frame 10 and resumed by the one in frame 11.
    _nextFrame.push_back({EntryOf(slot), static_cast<std::uint64_t>(detail::timeState.frameCount)});
}

void RoutineScheduler::WaitGameSeconds(std::uint32_t slot, double seconds) {
    // Written as a negation so that NaN also waits for the next frame; as a due time it would
    // break the heap's ordering.
    if (!(seconds > 0.0)) return WaitNextFrame(slot);
    BeginWait(slot, Wait::GameTime);
    // The running order number breaks ties, so routines due at the same time resume in the order
    // they began to wait.
    _gameTimers.push({Time::timeAsDouble() + seconds, _order++, EntryOf(slot)});
}

void RoutineScheduler::WaitRealSeconds(std::uint32_t slot, double seconds) {
    if (!(seconds > 0.0)) return WaitNextFrame(slot);
    BeginWait(slot, Wait::RealTime);
    _realTimers.push({Time::unscaledTimeAsDouble() + seconds, _order++, EntryOf(slot)});
}

void RoutineScheduler::WaitPredicate(std::uint32_t slot, std::function<bool()> predicate, bool resumeWhen) {
    BeginWait(slot, Wait::Predicate);
    Slot& s = _slots[slot];
    s.predicate = std::move(predicate);
    s.resumeWhen = resumeWhen;
    _predicates.push_back(EntryOf(slot));
}

bool RoutineScheduler::WaitRoutine(std::uint32_t slot, RoutineHandle target) {
    Slot* t = Find(target);
    // False means the caller goes on without suspending. A routine waiting for itself would never
    // be woken, so that is turned down too.
    if (!t || t->stopRequested || target._slot == slot) return false;
    BeginWait(slot, Wait::Routine);
    t->waiters.push_back(RoutineHandle(slot, _slots[slot].id));
    return true;
}

bool RoutineScheduler::StartChildAndWait(std::uint32_t slot, Routine child) {
    Slot& self = _slots[slot];
    if (!child.valid() || !self.host) return false;
    const std::uint32_t index = Allocate(*self.host, child.Release());
    const RoutineHandle handle(index, _slots[index].id);
    // The child runs up to its first wait inside the parent's own resume. If it ends there, the
    // parent continues without suspending.
    Resume(index);
    if (!IsRunning(handle)) return false;
    _slots[slot].child = index;
    return WaitRoutine(slot, handle);
}

RoutineWake RoutineScheduler::BeginExternalWait(std::uint32_t slot) {
    BeginWait(slot, Wait::External);
    Slot& s = _slots[slot];
    s.wokenEarly = false;
    // The wake holds this wait's sequence, so it cannot end a later wait of the same routine.
    return RoutineWake(slot, s.id, s.waitSeq);
}

bool RoutineScheduler::EndExternalWait(std::uint32_t slot) {
    Slot& s = _slots[slot];
    // True suspends. The flag is set when the wake was called inside subscribe, in which case
    // there is nothing left to wait for.
    if (!s.wokenEarly) return true;
    s.wokenEarly = false;
    s.wait = Wait::None;
    return s.stopRequested;  // a stopped routine still suspends, to be ended by its resume()
}

void RoutineScheduler::Wake(std::uint32_t slot, std::uint64_t id, std::uint32_t wait) {
    if (slot >= _slots.size()) return;
    Slot& s = _slots[slot];
    if (s.id != id || s.waitSeq != wait || s.wait != Wait::External || s.stopRequested) return;
    // Still inside subscribe, so the coroutine has not suspended and cannot be resumed;
    // EndExternalWait reads the flag instead.
    if (s.running) {
        s.wokenEarly = true;
        ++s.waitSeq;
        return;
    }
    _ready.push_back(EntryOf(slot));
    ++s.waitSeq;  // a second call finds a different sequence
    // The queued entry must follow the bump or DrainReady would skip it. With a wake made at
    // sequence 7, slot and entry now both hold 8, and another call with 7 is turned away above.
    _ready.back().waitSeq = s.waitSeq;
}

void RoutineScheduler::DrainReady() {
    // Indexed, with the entry copied, because Resume can append to _ready and move its storage.
    // Entries added on the way are handled in this same loop.
    for (std::size_t i = 0; i < _ready.size(); ++i) {
        const Entry e = _ready[i];
        if (IsCurrent(e) && !_slots[e.slot].running) Resume(e.slot);
    }
    _ready.clear();
}

void RoutineScheduler::RunTimers(TimerHeap& heap, double now, std::size_t& stale) {
    // Only what is due at the start of the pass; a routine that waits again lands in a later frame.
    while (!heap.empty() && heap.top().due <= now) {
        const Entry e = heap.top().entry;
        // Popped before resuming, as the routine may push a new timer onto this heap.
        heap.pop();
        if (!IsCurrent(e)) {
            if (stale > 0) --stale;
            continue;
        }
        Resume(e.slot);
        // Routines that waited for the one just resumed continue before the next timer.
        DrainReady();
    }
}

void RoutineScheduler::CompactIfStale(TimerHeap& heap, std::size_t& stale) {
    // Rebuilds only with at least 64 stale entries that make up half the heap or more: 100 of 150
    // is rebuilt, 100 of 250 is left alone.
    if (stale < 64 || stale * 2 < heap.size()) return;
    std::vector<TimedEntry> live;
    // The clamp keeps the unsigned subtraction from wrapping.
    live.reserve(heap.size() - std::min(stale, heap.size()));
    while (!heap.empty()) {
        if (IsCurrent(heap.top().entry)) live.push_back(heap.top());
        heap.pop();
    }
    heap = TimerHeap(std::greater<TimedEntry>{}, std::move(live));
    stale = 0;
}

// Goes through ready routines, frame waits, game timers, real timers and predicates, in that
// order. A routine resumed in an early stage that then waits on a predicate is therefore polled
// again in the same pass.
void RoutineScheduler::Run() {
    DrainReady();

    const auto frame = static_cast<std::uint64_t>(detail::timeState.frameCount);
    if (!_nextFrame.empty()) {
        _nextFrameSwap.clear();
        // Resumed routines add new waits to _nextFrame, which must not change the list being
        // walked.
        _nextFrameSwap.swap(_nextFrame);
        for (const FrameEntry& f : _nextFrameSwap) {
            if (!IsCurrent(f.entry)) continue;
            if (f.frame >= frame) {
                _nextFrame.push_back(f);  // registered during this frame: next one
                continue;
            }
            Resume(f.entry.slot);
            DrainReady();
        }
    }

    if (!_gameTimers.empty()) RunTimers(_gameTimers, detail::timeState.time, _staleGame);
    if (!_realTimers.empty()) RunTimers(_realTimers, detail::timeState.unscaledTime, _staleReal);

    if (!_predicates.empty()) {
        _predicatesSwap.clear();
        _predicatesSwap.swap(_predicates);
        for (const Entry& e : _predicatesSwap) {
            if (!IsCurrent(e)) continue;
            // Held outside the slot while it runs: the predicate may stop its own routine.
            std::function<bool()> predicate = std::move(_slots[e.slot].predicate);
            bool result = false;
            bool failed = false;
            try {
                result = predicate();
            } catch (const std::exception& ex) {
                Debug::LogException(ex);
                failed = true;
            } catch (...) {
                Debug::LogException("Unknown exception in a routine's wait predicate");
                failed = true;
            }
            // The predicate may have stopped its own routine, and the slot may even hold another
            // one by now.
            if (!IsCurrent(e)) continue;
            if (failed) {
                StopSlot(e.slot);
                continue;
            }
            // resumeWhen is true for WaitUntil and false for WaitWhile, so both share this loop.
            if (result == _slots[e.slot].resumeWhen) {
                Resume(e.slot);
                DrainReady();
            } else {
                // Goes back into the slot for the next pass.
                _slots[e.slot].predicate = std::move(predicate);
                _predicates.push_back(e);
            }
        }
    }
    // Picks up routines made ready by a failed predicate's stop, or by wakes called from a
    // predicate.
    DrainReady();

    CompactIfStale(_gameTimers, _staleGame);
    CompactIfStale(_realTimers, _staleReal);
}

// ---- awaiters and host -------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception being handled to learn its type. Once this function returns, the
        // coroutine goes to its final suspend point and Resume finishes it.
        throw;
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    } catch (...) {
        Debug::LogException("Unknown exception in a routine");
    }
}

bool RoutineHandle::IsRunning() const {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    return scheduler && scheduler->IsRunning(*this);
}

void WaitForNextFrame::await_suspend(Routine::Handle self) const {
    self.promise().scheduler->WaitNextFrame(self.promise().slot);
}

void WaitForSeconds::await_suspend(Routine::Handle self) const {
    self.promise().scheduler->WaitGameSeconds(self.promise().slot, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle self) const {
    self.promise().scheduler->WaitRealSeconds(self.promise().slot, seconds);
}

void WaitUntil::await_suspend(Routine::Handle self) {
    // The predicate can be moved out because await_ready, its only other use in the awaiter, has
    // already run.
    self.promise().scheduler->WaitPredicate(self.promise().slot, std::move(predicate), true);
}

void WaitWhile::await_suspend(Routine::Handle self) {
    self.promise().scheduler->WaitPredicate(self.promise().slot, std::move(predicate), false);
}

bool detail::ChildAwaiter::await_suspend(Routine::Handle self) {
    // False resumes the parent at once, as when the child ended before its first wait.
    return self.promise().scheduler->StartChildAndWait(self.promise().slot, std::move(child));
}

bool detail::HandleAwaiter::await_suspend(Routine::Handle self) {
    return self.promise().scheduler->WaitRoutine(self.promise().slot, target);
}

RoutineWake detail::BeginExternalWait(Routine::Handle self) {
    return self.promise().scheduler->BeginExternalWait(self.promise().slot);
}

bool detail::EndExternalWait(Routine::Handle self) {
    return self.promise().scheduler->EndExternalWait(self.promise().slot);
}

void RoutineWake::operator()() const {
    if (_id == 0) return;
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->Wake(_slot, _id, _wait);
}

RoutineHost::~RoutineHost() {
    // Null when no routine is linked to this host, which is also the case after the scheduler was
    // destroyed first.
    if (_scheduler) _scheduler->StopAll(*this);
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    if (!scheduler) {
        Debug::LogError("A routine can only be started while an engine runs.");
        // The routine is dropped without having run: its frame is destroyed with the parameter.
        return {};
    }
    return scheduler->Start(*this, std::move(routine));
}

void RoutineHost::StopRoutine(RoutineHandle handle) {
    // HostOf gives null for ended routines and for those already being stopped, so neither
    // matches.
    if (_scheduler && _scheduler->HostOf(handle) == this) _scheduler->Stop(handle);
}

void RoutineHost::StopAllRoutines() {
    if (_scheduler) _scheduler->StopAll(*this);
}

}  // namespace Eng
