/*
 * Turns the configured fields into a tween: the kind picks the factory and the meaning of
 * endValue, then ease, delay, loops and relative mode are applied the same way to every kind. Each
 * call reads the fields anew and keeps no handle, so later edits do not reach tweens already made
 * and the caller is in charge of what it gets.
 */
#include "signals_toolkit/animations/TweenAnimation.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(TweenAnimation);

// A new kind needs a name here and a case in CreateTween, or its tween stays default-constructed.
ENG_ENUM_NAMES(TweenAnimation::Kind, LocalMove, Move, LocalRotate, Scale, Fade)

void TweenAnimation::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("kind", kind);
    v.Field("target", target);
    v.Field("endValue", endValue);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("ease", ease);
    v.Field("loops", loops);
    v.Field("loopType", loopType);
    v.Field("relative", relative);
}

Eng::Tween TweenAnimation::CreateTween() {
    Eng::Transform* t = target ? target.Get() : transform();
    Eng::Tween tween;
    switch (kind) {
        case Kind::LocalMove: tween = Eng::Tweens::LocalMove(t, endValue, duration); break;
        case Kind::Move: tween = Eng::Tweens::Move(t, endValue, duration); break;
        case Kind::LocalRotate: tween = Eng::Tweens::LocalRotate(t, endValue, duration); break;
        case Kind::Scale: tween = Eng::Tweens::Scale(t, endValue, duration); break;
        case Kind::Fade:
            // The group is looked up on the target's own object, not its children; an endValue of
            // (0.5, 0, 0) fades to alpha 0.5.
            tween = Eng::Tweens::Fade(t ? t->sceneObject()->GetComponent<Eng::CanvasGroup>() : nullptr, endValue.x,
                                      duration);
            break;
    }
    return tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetRelative(relative);
}

}  // namespace OrvikCore::Tools
