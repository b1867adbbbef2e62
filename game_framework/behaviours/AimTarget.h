#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Turns to look at a target; an axis weight of 0 pins that world angle to 0.
class AimTarget : public TinyBehaviourUpdate {
public:
    Eng::Ref<Eng::Transform> target;
    Eng::Vector3 rotationAxes = Eng::Vector3::one;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;
};

}  // namespace OrvikCore::Game
