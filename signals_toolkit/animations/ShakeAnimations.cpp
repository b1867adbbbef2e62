/*
 * Builds shakes as a chain of tweens around a rest value. Both public methods read that value once
 * and pass a tween maker to one shared builder. Each target is computed from the stored value, so
 * the swings do not drift, but a call made during a running shake takes the displaced value as
 * rest.
 */
#include "signals_toolkit/animations/ShakeAnimations.h"

#include <functional>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Tools {

namespace {

// `to(sign, duration)` makes the tween toward s + sign * offset (sign 0: back to s).
Eng::Sequence Shake(float stepDuration, float steps, Eng::Sequence seq, const Eng::TweenId& id,
                    const std::function<Eng::Tween(int, float)>& to) {
    if (!seq) seq = Eng::Tweens::NewSequence();
    // The loop exits in its middle, so the way back follows a swing to the minus side. With steps
    // 2 and stepDuration 0.4 the tweens are minus in 0.1, plus in 0.2, minus in 0.2 and back in
    // 0.1.
    for (int i = 1;; ++i) {
        seq.Append(to(-1, i == 1 ? stepDuration / 4.0f : stepDuration / 2.0f).SetId(id));
        if (static_cast<float>(i) >= steps) break;
        seq.Append(to(1, stepDuration / 2.0f).SetId(id));
    }
    seq.Append(to(0, stepDuration / 4.0f).SetId(id));
    return seq;
}

}  // namespace

Eng::Sequence ShakeAnimations::ShakeLocalRotationZ(Eng::Transform* transform, float offset, float stepDuration,
                                                   float steps, Eng::Sequence seq, const Eng::TweenId& id) {
    // A sequence passed in comes back unchanged, keeping the tweens it already has.
    if (!transform) return seq ? seq : Eng::Tweens::NewSequence();
    // The tween takes the whole Euler triple, so x and y are aimed at their values from this
    // moment too.
    const Eng::Vector3 start = transform->localEulerAngles();
    return Shake(stepDuration, steps, seq, id, [=](int sign, float duration) {
        return Eng::Tweens::LocalRotate(transform, {start.x, start.y, start.z + sign * offset}, duration,
                                        Eng::RotateMode::Fast);
    });
}

Eng::Sequence ShakeAnimations::ShakeLocalPositionX(Eng::Transform* transform, float offset, float stepDuration,
                                                   float steps, Eng::Sequence seq, const Eng::TweenId& id) {
    if (!transform) return seq ? seq : Eng::Tweens::NewSequence();
    const float start = transform->localPosition().x;
    return Shake(stepDuration, steps, seq, id, [=](int sign, float duration) {
        return Eng::Tweens::LocalMoveX(transform, start + sign * offset, duration);
    });
}

}  // namespace OrvikCore::Tools
