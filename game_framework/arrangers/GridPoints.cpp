/*
 * Validation rebuilds _points from the grid settings and the object's world position, then lets
 * the base class apply the order. Because the list is cleared first, repeated validations replace
 * the points and do not append to them.
 */
#include "game_framework/arrangers/GridPoints.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(GridPoints);

void GridPoints::Fields(Eng::FieldVisitor& v) {
    PointsCollector::Fields(v);
    v.Field("_size", _size);
    v.Field("_rowsCols", _rowsCols);
}

void GridPoints::ValidateInternal(bool animate) {
    _points.clear();
    const int rows = _rowsCols.x, cols = _rowsCols.y;
    const Eng::Vector3 p = transform()->position();
    // With _size.x 10 and 5 rows a cell is 2 wide, so before jitter the centres run from -4 to 4
    // round the middle. A zero count leaves its quotient unused, since the loops add no point.
    const float cellX = _size.x / static_cast<float>(rows), cellZ = _size.y / static_cast<float>(cols);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const float jx = Eng::Random::Range(-_jiggleRadius.x, _jiggleRadius.x);
            const float jy = Eng::Random::Range(-_jiggleRadius.y, _jiggleRadius.y);
            _points.emplace_back(p.x + _center.x + cellX * (static_cast<float>(i) + 0.5f) - _size.x / 2 + jx, p.y,
                                 p.z + _center.y + cellZ * (static_cast<float>(j) + 0.5f) - _size.y / 2 + jy);
        }
    }
    // Must come last: the base reverses the finished list in place.
    PointsCollector::ValidateInternal(animate);
}

}  // namespace OrvikCore::Game
