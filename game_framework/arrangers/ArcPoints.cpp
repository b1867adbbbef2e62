/*
 * Registers the type and passes its fields to a visitor: the base class's first, then the arcs
 * with centre, radius and normal.
 */
#include "game_framework/arrangers/ArcPoints.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ArcPoints);

void ArcPoints::Arc::Fields(Eng::FieldVisitor& v) {
    v.Field("center", center);
    v.Field("radius", radius);
    v.Field("normal", normal);
}

void ArcPoints::Fields(Eng::FieldVisitor& v) {
    PointsCollector::Fields(v);
    v.Field("_arcs", _arcs);
}

}  // namespace OrvikCore::Game
