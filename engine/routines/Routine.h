#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routines/RoutineHandle.h"

namespace Eng {

class RoutineScheduler;

// Whatever a routine may co_await carries this tag; anything else does not compile, so a routine
// can never be suspended in a way the scheduler does not know about.
template <class A>
concept RoutineAwaitable = requires { typename std::remove_cvref_t<A>::RoutineAwaiterTag; };

// Work that waits across frames, written as a C++20 coroutine:
//
//     Eng::Routine Blink(Eng::SceneObject* lamp) {
//         for (;;) {
//             lamp->SetActive(!lamp->activeSelf());
//             co_await Eng::WaitForSeconds(0.5f);
//         }
//     }
//     RoutineHandle h = behaviour->StartRoutine(Blink(lamp));
//
// Nothing runs until the routine is started on a host (RoutineHost::StartRoutine). A routine that is
// never started is simply dropped.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _coro(std::exchange(other._coro, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _coro = std::exchange(other._coro, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_coro); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle coro) : _coro(coro) {}
    void Reset() {
        if (_coro) std::exchange(_coro, {}).destroy();
    }
    Handle Release() { return std::exchange(_coro, {}); }

    Handle _coro;
};

namespace detail {

// `co_await SubRoutine()`: runs the child on the same host; stopping the parent stops the child.
struct ChildAwaiter {
    using RoutineAwaiterTag = void;
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle self);
    void await_resume() const noexcept {}
};

// `co_await handle`: waits until another routine ends (finished or stopped).
struct HandleAwaiter {
    using RoutineAwaiterTag = void;
    RoutineHandle target;
    bool await_ready() const { return !target.IsRunning(); }
    bool await_suspend(Routine::Handle self);
    void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // The scheduler destroys the frame once resume() has returned, never the coroutine itself.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Logged; the routine ends.
    void unhandled_exception() noexcept;

    template <RoutineAwaitable A>
    A&& await_transform(A&& awaiter) noexcept {
        return std::forward<A>(awaiter);
    }
    detail::ChildAwaiter await_transform(Routine&& child) noexcept { return {std::move(child)}; }
    detail::HandleAwaiter await_transform(RoutineHandle target) noexcept { return {target}; }
};

// Resumes after the next frame's updates, whatever the time scale.
struct WaitForNextFrame {
    using RoutineAwaiterTag = void;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time have passed (never while the time scale is 0).
// Zero or less waits for the next frame.
struct WaitForSeconds {
    using RoutineAwaiterTag = void;
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of real time have passed, also while paused.
struct WaitForSecondsRealtime {
    using RoutineAwaiterTag = void;
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}
};

// Checked at once, then once per frame after the updates, until the predicate holds.
struct WaitUntil {
    using RoutineAwaiterTag = void;
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() { return predicate(); }
    void await_suspend(Routine::Handle self);
    void await_resume() const noexcept {}
};

// Checked at once, then once per frame after the updates, while the predicate holds.
struct WaitWhile {
    using RoutineAwaiterTag = void;
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() { return !predicate(); }
    void await_suspend(Routine::Handle self);
    void await_resume() const noexcept {}
};

// Resumes a routine waiting in WaitFor. Cheap to copy; only the first call counts, and a call after
// the routine has been stopped (or its engine is gone) does nothing.
class RoutineWake {
public:
    RoutineWake() = default;
    void operator()() const;

private:
    friend class RoutineScheduler;
    RoutineWake(std::uint32_t slot, std::uint64_t id, std::uint32_t wait) : _slot(slot), _id(id), _wait(wait) {}
    std::uint32_t _slot = 0;
    std::uint64_t _id = 0;
    std::uint32_t _wait = 0;
};

// The extension point for awaitables that end on a callback (a tween completing or being killed, an
// async operation finishing): `subscribe` receives the wake and arranges for it to be called.
// Calling it inside `subscribe` continues without suspending; later, the routine resumes in the
// frame's routine pass.
//
//     co_await Eng::WaitFor([&](Eng::RoutineWake wake) { tween.OnComplete(wake); });
template <class Subscribe>
struct WaitForCallback {
    using RoutineAwaiterTag = void;
    Subscribe subscribe;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle self);
    void await_resume() const noexcept {}
};

template <class Subscribe>
WaitForCallback<std::decay_t<Subscribe>> WaitFor(Subscribe&& subscribe) {
    return {std::forward<Subscribe>(subscribe)};
}

namespace detail {
RoutineWake BeginExternalWait(Routine::Handle self);
bool EndExternalWait(Routine::Handle self);
}  // namespace detail

template <class Subscribe>
bool WaitForCallback<Subscribe>::await_suspend(Routine::Handle self) {
    subscribe(detail::BeginExternalWait(self));
    return detail::EndExternalWait(self);
}

}  // namespace Eng
