#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

// The tween engine's entry points. Shortcuts for scene and UI objects live beside this header.
//
//     Eng::Tween t = Eng::Tweens::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.5f)
//                        .SetEase(Eng::Ease::OutBack).SetId(this);
//     Eng::Sequence s = Eng::Tweens::NewSequence().Append(t).AppendInterval(0.2f).AppendCallback(done);
//     Eng::Tweens::Kill(this);  // every root tween whose id or target is this object
//
// Tweens that name no ease use OutQuad (see SetDefaultEase), the usual default of tweening
// libraries; sequences play their own timeline linearly.
namespace Eng::detail {

// A value read once at the start and written at every step.
template <class T>
class ValueTweener final : public Tweener {
public:
    ValueTweener(std::function<T()> getter, std::function<void(const T&)> setter, const T& endValue,
                 double length)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {
        duration = length;
    }

protected:
    bool Startup() override {
        _start = _getter();
        if (relative) _end = _start + _end;
        return true;
    }
    bool Apply(double eased) override {
        _setter(_start + (_end - _start) * static_cast<float>(eased));
        return true;
    }

private:
    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _start{};
    T _end{};
};

}  // namespace Eng::detail

namespace Eng::Tweens {

// A tween of any value with + - and * float (float, vectors, colours) through a getter and a
// setter. The setter must stay safe to call for the tween's life: link the tween to the object it
// writes (SetLink) or kill it when that object goes.
template <class T, class Getter, class Setter>
Tween To(Getter&& getter, Setter&& setter, const T& endValue, float duration) {
    auto* core = Eng::detail::TweenManager::Instance().Create<Eng::detail::ValueTweener<T>>(
        std::function<T()>(std::forward<Getter>(getter)),
        std::function<void(const T&)>(std::forward<Setter>(setter)), endValue, duration > 0.0f ? duration : 0.0);
    return Tween(core);
}

// A value from `from` to `to` handed to `onVirtualUpdate` at every step (a virtual float).
Tween Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
// Calls `callback` after `delay` seconds; by default in real time, independent of the time scale.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
Sequence NewSequence();

// Kills every root tween whose id or target is `idOrTarget`, without completing them; returns
// how many died. Tweens inside sequences go with their sequence.
int Kill(const TweenId& idOrTarget);
// Whether a root tween with that id or target is alive (also while it waits for its delay).
bool IsTweening(const TweenId& idOrTarget);
void KillAll();
// Root tweens alive now.
int ActiveCount();

// Steps the tweens of the frame loop: scaled ones by deltaTime, those that ignore the time scale
// by unscaledDeltaTime. The engine calls it after LateUpdate; tests may call it directly.
void Update(float deltaTime, float unscaledDeltaTime);
// Steps the manually updated tweens the same way.
void ManualUpdate(float deltaTime, float unscaledDeltaTime);

// Room kept for this many tweens and sequences; more are never refused.
void SetTweensCapacity(int tweeners, int sequences);
int TweenersCapacity();
int SequencesCapacity();
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace Eng::Tweens
