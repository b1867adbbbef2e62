#pragma once

#include <cstdint>
#include <functional>

#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace Eng {

class SceneObject;

namespace detail {
class TweenCore;
class SequenceCore;
// Calls `wake` once the tween has completed or died (at once when it already has).
void WhenFinished(TweenCore* tween, std::function<void()> wake);
}  // namespace detail

class Tween;
class Sequence;

// A handle to a tween or sequence. Cheap to copy; once the tween has completed or been killed the
// handle reads dead: queries answer 0 or false and settings are ignored.
//
// A tween plays by itself from the next update. Until that update it can be configured (ease,
// delay, loops, id, link, clock, callbacks) or put into a sequence; timing settings made later are
// ignored. Its start values are taken when it starts, after its delay. A tween that reaches its end
// completes (OnComplete) and dies; one that is killed stops where it is and never completes.
template <class Self>
class TweenHandle {
public:
    bool IsActive() const { return Core() != nullptr; }
    explicit operator bool() const { return IsActive(); }

    Self& SetEase(Ease ease);
    // Seconds before the start. Inside a sequence the delay shifts the tween's place.
    Self& SetDelay(float seconds);
    // -1 loops without end (played once inside a sequence); 0 counts as 1.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // Any object or text; Tweens::Kill and Tweens::IsTweening find the tween by it.
    Self& SetId(const TweenId& id);
    // The end value counts from the start value instead of being absolute.
    Self& SetRelative(bool relative = true);
    // Which clock drives the tween, and whether it ignores the time scale. Inside a sequence the
    // sequence's clock governs.
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    Self& SetUpdate(bool ignoreTimeScale) { return SetUpdate(UpdateType::Normal, ignoreTimeScale); }
    // Dies with the scene object (null unties it). Ignored for tweens inside a sequence, which die
    // with their sequence.
    Self& SetLink(SceneObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);

    // Once, when the tween starts after its delay.
    Self& OnStart(std::function<void()> callback);
    // After every step that moved it.
    Self& OnUpdate(std::function<void()> callback);
    // At the end of each loop.
    Self& OnStepComplete(std::function<void()> callback);
    // At the end of the last loop.
    Self& OnComplete(std::function<void()> callback);
    // When it dies, completed or killed.
    Self& OnKill(std::function<void()> callback);

    // Stops the tween where it is, without completing it. A tween inside a sequence is killed with
    // its sequence, not alone.
    void Kill();

    // For routines: `co_await tween.WaitForCompletion();` resumes once the tween has completed or
    // died, killed or with its link; at once for a dead handle.
    auto WaitForCompletion() const {
        return WaitFor([core = Core()](RoutineWake wake) { detail::WhenFinished(core, wake); });
    }

    // Seconds played since the start (delay excluded); without loops, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Length without the delay; with loops, all loops (infinity for endless ones).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    // The tween itself as an id for other tweens (none once it is dead).
    operator TweenId() const { return TweenId(static_cast<const void*>(Core())); }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a._slot == b._slot && a._generation == b._generation;
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(detail::TweenCore* core);
    detail::TweenCore* Core() const;
    Self& self() { return static_cast<Self&>(*this); }

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;

    friend class Tween;
    friend class Sequence;
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenCore* core) : TweenHandle(core) {}
    Tween(const Sequence& sequence);
    // The core behind the handle, for the engine's own tween kinds.
    detail::TweenCore* core() const { return Core(); }
};

// A timeline of tweens, intervals and callbacks, played as one tween. Items can be added until the
// sequence's first update; each tween added must be alive, not started and in no other sequence.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(detail::SequenceCore* core);

    // At the sequence's current end.
    Sequence& Append(const Tween& tween);
    // At the place of the item added last.
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    detail::SequenceCore* SequenceCore() const;
};

}  // namespace Eng
