#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace Eng {
class CanvasGroup;
class Image;
}  // namespace Eng

namespace OrvikCore::Game {

// A bright spot running round a ring of images once per `duration` seconds, fading off linearly
// over `d` parts down to `minAlpha`.
class Spinner : public TinyBehaviourUpdate {
public:
    std::vector<Eng::Ref<Eng::Image>> parts;
    float minAlpha = 0.5f;
    float duration = 2;
    float d = 1;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    float _tick = 0;
};

// Sectors (fading groups) that fade by their angle from a pointer turning about the forward axis.
class AnimationSpinner1 : public Eng::Behaviour {
public:
    float angle() const { return _angle; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Update() override;

    float _speed = 0;  // degrees per second
    std::vector<Eng::Ref<Eng::CanvasGroup>> _sectors;
    Eng::Vector2 _angleRange;
    Eng::Vector2 _alphaMinMax;
    bool _useUnscaledTime = false;
    float _angle = 0;
};

}  // namespace OrvikCore::Game
