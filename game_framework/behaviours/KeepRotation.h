/*
 * Declares a behaviour that holds an object at fixed world angles.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Holds its world angles.
class KeepRotation : public TinyBehaviourUpdate {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    // Authored through Fields, not captured from the object's starting rotation.
    Eng::Vector3 _angles;
};

}  // namespace OrvikCore::Game
