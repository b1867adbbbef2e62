#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Eases its world angles toward the target's plus an offset, each angle as a plain number.
class LerpRotation : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    Eng::Ref<Eng::Transform> _target;
    Eng::Vector3 _offset;
    float _speed = 0;
};

}  // namespace OrvikCore::Game
