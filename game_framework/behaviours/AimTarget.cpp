/*
 * Sets the object's world angles on each update so that it looks from its own position toward the
 * target.
 */
#include "game_framework/behaviours/AimTarget.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(AimTarget);

using Eng::Quaternion;
using Eng::Vector3;

void AimTarget::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("target", target);
    v.Field("rotationAxes", rotationAxes);
}

void AimTarget::UpdateSelf(float) {
    Eng::Transform* t = target.Get();
    if (!t) return;
    const Vector3 angles = Quaternion::LookRotation(t->position() - transform()->position()).eulerAngles();
    // Weights scale the angles rather than switch them: 0.5 turns an angle of 40 into 20.
    transform()->SetEulerAngles(Vector3::Scale(angles, rotationAxes));
}

}  // namespace OrvikCore::Game
