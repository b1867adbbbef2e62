/*
 * Stores points and hands them out by reference, generating them on first demand.
 */
#include "game_framework/arrangers/PointsCollector.h"

#include "engine/data/TypeRegistry.h"

#include <algorithm>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PointsCollector);

void PointsCollector::Fields(Eng::FieldVisitor& v) {
    TinyBehaviour::Fields(v);
    v.Field("_reverse", _reverse);
    v.Field("_jiggleRadius", _jiggleRadius);
    v.Field("_center", _center);
    v.Field("_points", _points);
}

const std::vector<Eng::Vector3>& PointsCollector::GetPoints() {
    // The call is virtual, so a subclass's override gets to fill the list; for a plain collector
    // an empty list simply stays empty.
    if (_points.empty()) ValidateInternal(false);
    return _points;
}

void PointsCollector::ValidateInternal(bool) {
    if (_reverse) std::reverse(_points.begin(), _points.end());
}

}  // namespace OrvikCore::Game
