/*
 * Forwards the public tween functions to the one TweenManager and defines the two tweeners that
 * need no getter. Each factory has the manager create and own the core, then wraps it in a handle
 * for further settings. The stepping functions differ only in the update type they pass on.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/ProcessState.h"

namespace Eng::Tweens {

using Eng::detail::TweenManager;

namespace {

class FloatTweener final : public Eng::detail::Tweener {
public:
    FloatTweener(float from, float to, double length, std::function<void(float)> onVirtualUpdate)
        : _from(from), _to(to), _onVirtualUpdate(std::move(onVirtualUpdate)) {
        duration = length;
    }

protected:
    bool Startup() override { return true; }
    bool Apply(double eased) override {
        // The float difference is scaled in double and narrowed at the end. From 2 to 10, an eased
        // progress of 0.25 gives 4; an overshoot to 1.1 gives 10.8, as nothing is clamped here.
        if (_onVirtualUpdate) _onVirtualUpdate(static_cast<float>(_from + (_to - _from) * eased));
        return true;
    }

private:
    float _from;
    float _to;
    std::function<void(float)> _onVirtualUpdate;
};

// Waits out its length and calls back at the end of each loop.
class WaitTweener final : public Eng::detail::Tweener {
public:
    explicit WaitTweener(double length) { duration = length; }

protected:
    bool Startup() override { return true; }
    bool Apply(double) override { return true; }
};

}  // namespace

Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // A zero, negative or NaN duration fails the comparison and becomes 0.
    return Tween(TweenManager::Instance().Create<FloatTweener>(from, to, duration > 0.0f ? duration : 0.0,
                                                               std::move(onVirtualUpdate)));
}

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The wait is the tween's duration, not its delay setting, so the callback fires as the end of
    // a loop. Killing the tween earlier means the callback does not run.
    Tween tween(TweenManager::Instance().Create<WaitTweener>(delay > 0.0f ? delay : 0.0));
    return tween.OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

Sequence NewSequence() { return Sequence(TweenManager::Instance().Create<Eng::detail::SequenceCore>()); }

// An empty key returns 0 without a lookup.
int Kill(const TweenId& idOrTarget) { return idOrTarget ? TweenManager::Instance().Kill(idOrTarget) : 0; }
bool IsTweening(const TweenId& idOrTarget) {
    return idOrTarget && TweenManager::Instance().IsTweening(idOrTarget);
}
void KillAll() { TweenManager::Instance().KillAll(); }
// Tweens that no engine object holds would outlive what they animate.
ENG_REGISTER_PROCESS_RESET(Platform, &KillAll);
int ActiveCount() { return TweenManager::Instance().activeCount(); }

// The engine's own step goes straight to the manager, so a call here advances the tweens in
// addition to it.
void Update(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Instance().Update(UpdateType::Normal, deltaTime, unscaledDeltaTime);
}
void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Instance().Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

void SetTweensCapacity(int tweeners, int sequences) { TweenManager::Instance().SetCapacity(tweeners, sequences); }
int TweenersCapacity() { return TweenManager::Instance().tweenersCapacity(); }
int SequencesCapacity() { return TweenManager::Instance().sequencesCapacity(); }
Ease DefaultEase() { return TweenManager::Instance().defaultEase(); }
// Affects only tweens created afterwards, since each takes its copy when it is registered.
void SetDefaultEase(Ease ease) { TweenManager::Instance().SetDefaultEase(ease); }

}  // namespace Eng::Tweens
