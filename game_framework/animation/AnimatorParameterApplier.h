#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {
class Animator;
}

namespace OrvikCore::Game {

// Sets one named parameter (or tweens one layer's weight) of an animator for code that does not
// know the animator.
class AnimatorParameterApplier : public Eng::Behaviour {
public:
    Eng::Animator* animator() const { return _animator.Get(); }
    void SetAnimator(Eng::Animator* animator) { _animator = animator; }

    void SetFloat(float value);
    void SetInt(int value);
    void SetBool(bool value);
    void SetTrigger();
    // Reaches the weight over duration seconds of game time along a straight line (at once for
    // 0); a new call stops a weight tween that still runs and starts from where it got.
    void SetLayerWeight(float value, float duration);

    int hash() const { return _hash; }
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;

    Eng::Ref<Eng::Animator> _animator;
    std::string _name;
    int _layerIndex = 0;
    int _hash = 0;
};

}  // namespace OrvikCore::Game
