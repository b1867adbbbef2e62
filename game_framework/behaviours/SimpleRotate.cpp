/*
 * Adds a turn of _speed * dt degrees to the local rotation on each update: at 180, a 0.5 s step
 * makes 90.
 */
#include "game_framework/behaviours/SimpleRotate.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SimpleRotate);

void SimpleRotate::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_axis", _axis);
    v.Field("_speed", _speed);
}

void SimpleRotate::UpdateSelf(float dt) {
    Eng::Transform* t = transform();
    // Multiplying on the right keeps _axis in the object's own space.
    t->SetLocalRotation(t->localRotation() * Eng::Quaternion::AngleAxis(_speed * dt, _axis));
}

}  // namespace OrvikCore::Game
