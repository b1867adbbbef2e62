#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Turns about an axis of its own space.
class SimpleRotate : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    Eng::Vector3 _axis{0, 1, 0};
    float _speed = 180;  // degrees per second
};

}  // namespace OrvikCore::Game
