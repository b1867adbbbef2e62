/*
 * Exposes a waiting spot's facing direction as a field; the claiming visitor is runtime state and
 * is left out.
 */
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(VisitorWaitSpot);

void VisitorWaitSpot::Fields(Eng::FieldVisitor& v) { v.Field("_visitorEndDirection", _visitorEndDirection); }

}  // namespace OrvikSDK::Modules::IdleArcade
