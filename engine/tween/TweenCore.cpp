#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace Eng::detail {

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

bool TweenCore::Fire(const std::function<void()>& callback) {
    if (!callback) return true;
    callback();
    return RootAlive();
}

// For callbacks that may replace themselves while they run.
bool TweenCore::FireCopy(const std::function<void()>& callback) {
    if (!callback) return true;
    auto copy = callback;
    copy();
    return RootAlive();
}

void TweenCore::NotifyFinished() {
    auto waiters = std::move(finishWaiters);
    finishWaiters.clear();
    for (auto& wake : waiters) wake();
}

void TweenCore::Die() { TweenManager::Instance().KillRootOf(this); }

void TweenCore::Advance(double deltaTime) {
    locked = true;
    if (!started) {
        delayElapsed += deltaTime;
        if (delayElapsed < delay - kTweenTimeEpsilon) return;
        deltaTime = std::max(0.0, delayElapsed - delay);
    }
    GotoTime(time + deltaTime, Direction::Forward);
}

bool TweenCore::GotoTime(double to, Direction direction) {
    if (!started) {
        if (direction == Direction::Backward) return RootAlive();  // never shown, nothing to undo
        started = true;
        locked = true;
        if (!Startup()) {
            Die();
            return false;
        }
        if (!FireCopy(onStart)) return false;
        // A sequence enters its first loop (callbacks at 0 fire); a value is shown by the step.
        if (isSequence && !RenderLoop(0.0, Direction::Forward, true)) return false;
    }
    if (duration <= 0.0) return GotoZeroLength(direction);
    const double full = FullDuration();
    if (to < 0.0) to = 0.0;
    if (to > full - kTweenTimeEpsilon) to = full;
    return direction == Direction::Forward ? GotoForward(to) : GotoBackward(to);
}

bool TweenCore::RenderLoop(double position, Direction direction, bool entering) {
    if (duration > 0.0 && loopType == LoopType::Yoyo && loopIndex % 2 == 1) {
        position = duration - position;
        direction = direction == Direction::Forward ? Direction::Backward : Direction::Forward;
    }
    if (!isSequence) return static_cast<Tweener*>(this)->Tweener::Render(position, direction, entering);
    return Render(position, direction, entering);
}

// A tween without length shows its end at once; loops do not change that.
bool TweenCore::GotoZeroLength(Direction direction) {
    if (direction == Direction::Backward) {
        if (completed) {
            completed = false;
            loopIndex = 0;
            return RenderLoop(0.0, Direction::Backward, false);
        }
        return RootAlive();
    }
    if (completed) return RootAlive();
    if (!RenderLoop(0.0, Direction::Forward, false)) return false;
    return Complete();
}

bool TweenCore::GotoForward(double to) {
    if (completed) return RootAlive();
    for (;;) {
        const double loopStart = loopIndex * duration;
        const double loopEnd = loopStart + duration;
        const bool last = loops >= 0 && loopIndex + 1 >= loops;
        if (to < loopEnd - kTweenTimeEpsilon) {
            time = to;
            if (!RenderLoop(to - loopStart, Direction::Forward, false)) return false;
            return Fire(onUpdate);
        }
        time = loopEnd;
        // A sequence plays out the loop's end (its children complete); a value is shown once,
        // where the step ends.
        if ((last || isSequence) && !RenderLoop(duration, Direction::Forward, false)) return false;
        if (last) return Complete();
        if (!FireCopy(onStepComplete)) return false;
        ++loopIndex;
        // A restart takes a sequence back to its start, a yoyo turns it around; a value tween is
        // simply shown where the step ends.
        if (isSequence) {
            if (loopType == LoopType::Restart && !RenderLoop(0.0, Direction::Backward, false)) return false;
            if (!RenderLoop(0.0, Direction::Forward, true)) return false;
        }
    }
}

bool TweenCore::GotoBackward(double to) {
    if (completed) {
        completed = false;
        loopIndex = loops < 0 ? loopIndex : std::max(0, loops - 1);
    }
    for (;;) {
        const double loopStart = loopIndex * duration;
        if (to >= loopStart || loopIndex == 0) {
            time = std::max(to, 0.0);
            return RenderLoop(time - loopStart, Direction::Backward, false);
        }
        if (isSequence && !RenderLoop(0.0, Direction::Backward, false)) return false;
        --loopIndex;
        if (isSequence && loopType == LoopType::Restart && !RenderLoop(duration, Direction::Forward, false)) {
            return false;
        }
    }
}

bool TweenCore::Complete() {
    completed = true;
    time = FullDuration();
    if (!Fire(onUpdate)) return false;
    if (!FireCopy(onStepComplete)) return false;
    if (!FireCopy(onComplete)) return false;
    NotifyFinished();
    if (!RootAlive()) return false;
    if (!parent) TweenManager::Instance().Kill(this);
    return RootAlive();
}

bool Tweener::Render(double position, Direction, bool) {
    const double t = duration > 0.0 ? position / duration : 1.0;
    if (!Apply(Evaluate(ease, t))) {
        Die();
        return false;
    }
    return true;
}

SequenceCore::~SequenceCore() = default;

void SequenceCore::Add(double at, std::unique_ptr<TweenCore> tween, std::function<void()> callback) {
    Item item;
    item.start = at;
    item.end = at;
    if (tween) {
        // An endless tween would hold the sequence forever; inside one it plays once.
        if (tween->loops < 0) tween->loops = 1;
        item.start = at + tween->delay;
        item.end = item.start + tween->FullDuration();
        tween->parent = this;
        tween->locked = true;
    }
    item.tween = std::move(tween);
    item.callback = std::move(callback);
    item.order = _added++;
    _lastStart = at;
    duration = std::max(duration, item.end);
    const auto place = std::upper_bound(_items.begin(), _items.end(), item.start,
                                        [](double start, const Item& other) { return start < other.start; });
    _items.insert(place, std::move(item));
}

bool SequenceCore::Render(double position, Direction direction, bool entering) {
    if (entering && direction == Direction::Forward) return PlayForward(position, true);
    if (position >= _head) return PlayForward(position, false);
    return PlayBackward(position);
}

// Plays the window (head, to]; with includeFrom also what sits exactly at the head (a loop's start).
bool SequenceCore::PlayForward(double to, bool includeFrom) {
    const double from = _head;
    _head = to;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item& item = _items[i];
        if (item.start > to + kTweenTimeEpsilon) break;
        if (!item.tween) {
            // The window's far end takes the tolerance, so its near end must too: a step that
            // stops just short of a callback fires it, and the next step must not fire it again.
            const bool due = includeFrom ? item.end >= from : item.end > from + kTweenTimeEpsilon;
            if (due && !FireCopy(item.callback)) return false;
            continue;
        }
        const bool reached = includeFrom ? item.end >= from : item.end > from;
        if (!reached) continue;
        if (!item.tween->GotoTime(to - item.start, Direction::Forward)) return false;
    }
    return RootAlive();
}

// Undoes the window [to, head) latest first, so earlier items have the last word; callbacks stay
// silent.
bool SequenceCore::PlayBackward(double to) {
    const double from = _head;
    _head = to;
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        if (!item.tween || !item.tween->started) continue;
        if (item.start > from) continue;
        if (!(item.end > to || to <= 0.0)) continue;
        if (!item.tween->GotoTime(to - item.start, Direction::Backward)) return false;
    }
    return RootAlive();
}

}  // namespace Eng::detail
