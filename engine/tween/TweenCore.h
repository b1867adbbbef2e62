#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace Eng {
class SceneObject;
}

namespace Eng::detail {

class SequenceCore;
class TweenManager;

// Times closer than this to a boundary (end of a delay, a loop, a sequence slot) count as reaching
// it, so float durations summed from float frame times end on the frame one expects.
inline constexpr double kTweenTimeEpsilon = 1e-6;

// The timeline every tween and sequence shares: delay, loops, callbacks and the clock. A root tween
// is owned by the manager; a nested one by its sequence, which drives its clock.
class TweenCore {
public:
    enum class Direction { Forward, Backward };

    explicit TweenCore(bool isSequence) : isSequence(isSequence) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // What every step reads comes first, to keep a step within few cache lines.
    double duration = 0.0;
    double time = 0.0;  // clock since the start, loops included, delay excluded
    int loopIndex = 0;  // the loop being played, 0-based
    int loops = 1;      // -1: endless
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool ignoreTimeScale = false;
    const bool isSequence;
    bool started = false;    // start values taken, after the delay
    bool locked = false;     // updated once or nested: timing can no longer change
    bool completed = false;
    bool killed = false;
    bool relative = false;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    const SceneObject* linkKey = nullptr;  // registered under this; null when not linked
    std::function<void()> onUpdate;

    // Options.
    TweenId id;
    const void* target = nullptr;  // the object written, for kills and queries by target
    double delay = 0.0;
    // The scene object the tween dies with, when linked.
    Ref<SceneObject> link;

    std::function<void()> onStart;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    // Told once, when the tween completes or dies, whichever comes first (awaiting routines).
    std::vector<std::function<void()>> finishWaiters;

    // State.
    SequenceCore* parent = nullptr;
    std::uint32_t slot = 0;
    std::size_t rootIndex = 0;  // place in the manager's root list
    TweenId indexedId;          // the keys it is registered under
    const void* indexedTarget = nullptr;
    double delayElapsed = 0.0;

    TweenCore* Root() {
        TweenCore* t = this;
        while (t->parentCore()) t = t->parentCore();
        return t;
    }
    bool RootAlive() { return !Root()->killed; }
    double FullDuration() const;
    double LoopPosition() const { return time - loopIndex * duration; }

    // A root tween's step: the delay first, then the clock.
    void Advance(double deltaTime);
    // The usual step of a started tween that stays inside its loop; false when it is not one.
    bool TryAdvanceWithinLoop(double deltaTime);
    // Moves the clock to `to` (clamped to 0 .. full duration), firing callbacks on the way. Nested
    // tweens move backward when their sequence plays backward. False once the root has died.
    bool GotoTime(double to, Direction direction);
    // Called once when the tween completes or dies.
    void NotifyFinished();
    // Kills the root: the target is gone.
    void Die();

protected:
    // Takes the start values. False when the target is gone (the tween then dies).
    virtual bool Startup() = 0;
    // Shows the state at `position` (0 .. duration) of the current loop. `entering` marks the first
    // render of a loop entered from its start. False once the root has died.
    virtual bool Render(double position, Direction direction, bool entering) = 0;
    // Runs a callback; false once the root has died meanwhile.
    bool Fire(const std::function<void()>& callback);
    bool FireCopy(const std::function<void()>& callback);

private:
    TweenCore* parentCore() const;
    bool Complete();
    bool RenderLoop(double position, Direction direction, bool entering);
    bool GotoZeroLength(Direction direction);
    bool GotoForward(double to);
    bool GotoBackward(double to);
};

// A tween of one value: eases its progress and hands it to the value's writer.
class Tweener : public TweenCore {
public:
    Tweener() : TweenCore(false) {}

protected:
    // Writes the value at eased progress `eased` (0 at the start, 1 at the end; some eases
    // overshoot). False when the target is gone.
    virtual bool Apply(double eased) = 0;
    bool Render(double position, Direction direction, bool entering) final;

    friend class TweenCore;
    friend class TweenManager;
};

// A timeline of tweens, intervals and callbacks.
class SequenceCore : public TweenCore {
public:
    SequenceCore() : TweenCore(true) {}
    ~SequenceCore() override;

    struct Item {
        double start = 0.0;
        double end = 0.0;
        std::unique_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        std::size_t order = 0;  // insertion order, to keep equal starts stable
    };

    // Places an item; the sequence's length grows to cover it.
    void Add(double at, std::unique_ptr<TweenCore> tween, std::function<void()> callback);
    void AddInterval(double length) {
        _lastStart = duration;
        duration += length;
    }
    double lastStart() const { return _lastStart; }
    const std::vector<Item>& items() const { return _items; }

protected:
    bool Startup() override { return true; }
    bool Render(double position, Direction direction, bool entering) override;

private:
    bool PlayForward(double to, bool includeFrom);
    bool PlayBackward(double to);

    std::vector<Item> _items;  // sorted by start, then insertion order
    double _head = 0.0;
    double _lastStart = 0.0;
    std::size_t _added = 0;
};

inline TweenCore* TweenCore::parentCore() const { return parent; }

inline bool TweenCore::TryAdvanceWithinLoop(double deltaTime) {
    if (!started || completed || isSequence || !(duration > 0.0)) return false;
    const double to = time + deltaTime;
    const double loopStart = loopIndex * duration;
    if (to >= loopStart + duration - kTweenTimeEpsilon) return false;
    time = to;
    double position = to - loopStart;
    if (loopType == LoopType::Yoyo && (loopIndex & 1)) position = duration - position;
    if (!static_cast<Tweener*>(this)->Apply(Evaluate(ease, position / duration))) {
        Die();
        return true;
    }
    if (onUpdate) onUpdate();
    return true;
}

}  // namespace Eng::detail
