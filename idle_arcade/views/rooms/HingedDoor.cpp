/*
 * Locks a door by making its leaf rigidbodies kinematic, first from the start setting and later on
 * request.
 */
#include "idle_arcade/views/rooms/HingedDoor.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(HingedDoor);

void HingedDoor::Fields(Eng::FieldVisitor& v) {
    CoreBehaviour::Fields(v);
    v.Field("_doorRigidbodies", _doorRigidbodies);
    v.Field("_lockedAtStart", _lockedAtStart);
}

void HingedDoor::Start() { SetLocked(_lockedAtStart); }

void HingedDoor::SetLocked(bool value) {
    // Physics forces do not move a kinematic body; empty leaf references are skipped.
    for (const Eng::Ref<Eng::Rigidbody>& leaf : _doorRigidbodies)
        if (Eng::Rigidbody* body = leaf.Get()) body->isKinematic = value;
}

}  // namespace OrvikSDK::Modules::IdleArcade
