#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Stands at the target's position plus an offset.
class CopyPosition : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    Eng::Ref<Eng::Transform> _target;
    Eng::Vector3 _offset;
};

}  // namespace OrvikCore::Game
