/*
 * Keeps an object at or moving toward a target's position plus an offset.
 */
#include "game_framework/behaviours/FollowTarget.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FollowTarget);

using Eng::Mathf;
using Eng::Vector3;

void FollowTarget::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("speed", speed);
    v.Field("offset", offset);
    v.Field("target", target);
}

void FollowTarget::ValidateInternal(bool) {
    if (Eng::Transform* t = target.Get()) transform()->SetPosition(t->position() + offset);
}

void FollowTarget::UpdateSelf(float dt) {
    Eng::Transform* t = target.Get();
    if (!t) return;
    // Zero is not negative, so it takes the easing path with a share of 0 and stays put.
    if (speed < 0) {
        ValidateInternal(false);
        return;
    }
    // The share is of what remains, so the approach slows as the gap closes.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), t->position() + offset, Mathf::Clamp01(speed * dt)));
}

}  // namespace OrvikCore::Game
