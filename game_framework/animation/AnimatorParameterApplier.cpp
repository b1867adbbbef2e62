/*
 * Forwards values to an animator under a parameter hash prepared in Awake. Without an animator the
 * setters do nothing.
 */
#include "game_framework/animation/AnimatorParameterApplier.h"

#include "engine/animation/Animator.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(AnimatorParameterApplier);

void AnimatorParameterApplier::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_animator", _animator);
    v.Field("_name", _name);
    v.Field("_layerIndex", _layerIndex);
}

// Computed once, so a later change of `_name` isn't followed, and setters called before Awake use
// hash 0.
void AnimatorParameterApplier::Awake() { _hash = Eng::Animator::StringToHash(_name); }

void AnimatorParameterApplier::SetFloat(float value) {
    if (Eng::Animator* a = animator()) a->SetFloat(_hash, value);
}

void AnimatorParameterApplier::SetInt(int value) {
    if (Eng::Animator* a = animator()) a->SetInteger(_hash, value);
}

void AnimatorParameterApplier::SetBool(bool value) {
    if (Eng::Animator* a = animator()) a->SetBool(_hash, value);
}

void AnimatorParameterApplier::SetTrigger() {
    if (Eng::Animator* a = animator()) a->SetTrigger(_hash);
}

void AnimatorParameterApplier::SetLayerWeight(float value, float duration) {
    // Finds the earlier tween by the id given below. Without this, two tweens would write the same
    // weight in turn.
    Eng::Tweens::Kill(this);
    Eng::Animator* a = animator();
    if (!a) return;
    // Starts from the present weight: from 0.2 to 1 over 2 seconds, it stands at 0.6 after one. A
    // negative duration counts as zero.
    if (duration > 0) {
        // The tween may outlive either object; it writes through a weak handle.
        Eng::Tweens::Float(a->GetLayerWeight(_layerIndex), value, duration,
                           [target = _animator, layer = _layerIndex](float w) {
                               if (Eng::Animator* t = target.Get()) t->SetLayerWeight(layer, w);
                           })
            .SetEase(Eng::Ease::Linear)
            .SetId(this);
    } else {
        a->SetLayerWeight(_layerIndex, value);
    }
}

}  // namespace OrvikCore::Game
