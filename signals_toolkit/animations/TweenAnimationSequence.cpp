/*
 * Chains the tweens of the listed animations into one looping sequence at Start; until then
 * sequence() returns an empty handle.
 */
#include "signals_toolkit/animations/TweenAnimationSequence.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(TweenAnimationSequence);

void TweenAnimationSequence::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_animations", _animations);
    v.Field("_loops", _loops);
}

void TweenAnimationSequence::Start() {
    _sequence = Eng::Tweens::NewSequence().SetLoops(_loops);
    for (const auto& animation : _animations) {
        // Lost entries are skipped and the rest keep list order. Field values are taken now, so
        // later edits to an animation do not change this sequence.
        if (TweenAnimation* a = animation.Get()) _sequence.Append(a->CreateTween());
    }
}

}  // namespace OrvikCore::Tools
