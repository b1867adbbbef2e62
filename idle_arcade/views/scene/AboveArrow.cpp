/*
 * Exposes the arrow's follow target as a data field, next to the base class's own fields.
 */
#include "idle_arcade/views/scene/AboveArrow.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(AboveArrow);

void AboveArrow::Fields(Eng::FieldVisitor& v) {
    CoreBehaviour::Fields(v);
    v.Field("_follow", _follow);
}

}  // namespace OrvikSDK::Modules::IdleArcade
