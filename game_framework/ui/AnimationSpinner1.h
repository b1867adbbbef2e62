#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <vector>

namespace Eng {
class CanvasGroup;
}  // namespace Eng

namespace OrvikCore::Game {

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
