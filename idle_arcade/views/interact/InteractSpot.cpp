/*
 * Registers the spot and the ignore marker as types and loads a spot's id and its references.
 */
#include "idle_arcade/views/interact/InteractSpot.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(InteractSpot);
ENG_REGISTER_TYPE(InteractionIgnore);

void InteractSpot::Fields(Eng::FieldVisitor& v) {
    CoreBehaviour::Fields(v);
    v.Field("_id", _id);
    v.Field("_visual", _visual);
    v.Field("_collider", _collider);
    v.Field("_spot", _spot);
}

}  // namespace OrvikSDK::Modules::IdleArcade
