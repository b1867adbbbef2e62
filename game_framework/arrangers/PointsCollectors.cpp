/*
 * Holds a point list and two specialised forms of it. Callers go through GetPoints(), which
 * triggers validation only while the list is empty; the grid form then regenerates its points,
 * while the arc form inherits the plain validation and merely carries its arcs along. All of them
 * share the base's _points, and the reversal there is the last step.
 */
#include "game_framework/arrangers/PointsCollectors.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PointsCollector);
ENG_REGISTER_TYPE(GridPoints);
ENG_REGISTER_TYPE(ArcPoints);

void PointsCollector::Fields(Eng::FieldVisitor& v) {
    TinyBehaviour::Fields(v);
    v.Field("_reverse", _reverse);
    v.Field("_jiggleRadius", _jiggleRadius);
    v.Field("_center", _center);
    v.Field("_points", _points);
}

const std::vector<Eng::Vector3>& PointsCollector::GetPoints() {
    // Later calls return the stored list as it is, so jittered points stay put between
    // validations.
    if (_points.empty()) ValidateInternal(false);
    return _points;
}

void PointsCollector::ValidateInternal(bool) {
    if (_reverse) std::reverse(_points.begin(), _points.end());
}

void GridPoints::Fields(Eng::FieldVisitor& v) {
    PointsCollector::Fields(v);
    v.Field("_size", _size);
    v.Field("_rowsCols", _rowsCols);
}

void GridPoints::ValidateInternal(bool animate) {
    // Starting from an empty list also means the reversal at the end acts on fresh points in grid
    // order.
    _points.clear();
    const int rows = _rowsCols.x, cols = _rowsCols.y;
    const Eng::Vector3 p = transform()->position();
    const float cellX = _size.x / static_cast<float>(rows), cellZ = _size.y / static_cast<float>(cols);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const float jx = Eng::Random::Range(-_jiggleRadius.x, _jiggleRadius.x);
            const float jy = Eng::Random::Range(-_jiggleRadius.y, _jiggleRadius.y);
            // Adding 0.5 picks the middle of a cell and subtracting half the size centres the
            // grid: 2 rows over a size of 4 give -1 and 1 before jitter.
            _points.emplace_back(p.x + _center.x + cellX * (static_cast<float>(i) + 0.5f) - _size.x / 2 + jx, p.y,
                                 p.z + _center.y + cellZ * (static_cast<float>(j) + 0.5f) - _size.y / 2 + jy);
        }
    }
    PointsCollector::ValidateInternal(animate);
}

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
