#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Bobs along an axis on a sine wave, around its start position or the parent's origin.
class WaveMovement : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void UpdateSelf(float dt) override;

    float _frequency = 0;
    float _amplitude = 0;
    float _offset = 0;
    Eng::Vector3 _axis;
    bool _applyOrigin = false;
    Eng::Vector3 _origin;
    float _time = 0;
};

}  // namespace OrvikCore::Game
