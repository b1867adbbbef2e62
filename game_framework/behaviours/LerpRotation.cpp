/*
 * Eases an object's world Euler angles toward those of a target plus an offset.
 */
#include "game_framework/behaviours/LerpRotation.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LerpRotation);

using Eng::Mathf;
using Eng::Vector3;

void LerpRotation::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_target", _target);
    v.Field("_offset", _offset);
    v.Field("_speed", _speed);
}

void LerpRotation::UpdateSelf(float dt) {
    Eng::Transform* t = _target.Get();
    if (!t) return;
    // Clamped so that a long frame lands on the goal instead of passing it: speed 5 at dt 0.5
    // gives 1, not 2.5.
    const float k = Mathf::Clamp01(_speed * dt);
    const Vector3 from = transform()->eulerAngles();
    const Vector3 to = t->eulerAngles() + _offset;
    transform()->SetEulerAngles({Mathf::Lerp(from.x, to.x, k), Mathf::Lerp(from.y, to.y, k), Mathf::Lerp(from.z, to.z, k)});
}

}  // namespace OrvikCore::Game
