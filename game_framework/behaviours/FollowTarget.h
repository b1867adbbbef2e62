#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Moves toward the target plus an offset by a share of the way each update; a negative speed
// snaps onto it.
class FollowTarget : public TinyBehaviourUpdate {
public:
    float speed = 0;
    Eng::Vector3 offset;
    Eng::Ref<Eng::Transform> target;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;
    // Snaps onto target + offset.
    void ValidateInternal(bool animate) override;
};

}  // namespace OrvikCore::Game
