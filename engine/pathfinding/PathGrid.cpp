/*
 * Turns world points into cells of a floor grid and answers what a path search or a walker needs:
 * the cell under a point, the nearest walkable one, the steps allowed and whether a straight line
 * stays clear. Reset fixes the lower corner that these conversions start from. Changing a cell
 * just marks the step table stale, and the next call to moves() rebuilds it whole.
 */
#include "engine/pathfinding/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Eng {

PathGrid::PathGrid(int width, int depth, float nodeSize, const Vector3& center) { Reset(width, depth, nodeSize, center); }

void PathGrid::Reset(int width, int depth, float nodeSize, const Vector3& center) {
    _width = std::max(1, width);
    _depth = std::max(1, depth);
    // Zero, negative or not-a-number sizes become 1, as world positions are divided by this.
    _nodeSize = nodeSize > 0.0f ? nodeSize : 1.0f;
    _center = center;
    // Half the extent below the centre: 4 cells of size 1 around x = 0 start at -2, so cell 0 has
    // its centre at -1.5.
    _originX = center.x - _width * _nodeSize * 0.5f;
    _originZ = center.z - _depth * _nodeSize * 0.5f;
    _walkable.assign(static_cast<std::size_t>(_width) * _depth, 1);
    _movesStale = true;
}

void PathGrid::SetWalkable(int x, int z, bool walkable) {
    if (!Contains(x, z)) return;
    _walkable[Index(x, z)] = walkable ? 1 : 0;
    _movesStale = true;
}

// Fetch the pointer again after SetWalkable or Reset: the table is refilled inside this call, and
// a larger grid may move its storage.
const std::uint8_t* PathGrid::moves() const {
    if (_movesStale) {
        _moves.assign(_walkable.size(), 0);
        for (int z = 0; z < _depth; ++z)
            for (int x = 0; x < _width; ++x) {
                if (!IsWalkable(x, z)) continue;
                std::uint8_t bits = 0;
                for (int i = 0; i < 8; ++i)
                    if (CanStep(x, z, kMoveX[i], kMoveZ[i])) bits |= static_cast<std::uint8_t>(1u << i);
                _moves[Index(x, z)] = bits;
            }
        _movesStale = false;
    }
    return _moves.data();
}

int PathGrid::walkableCount() const { return static_cast<int>(std::count(_walkable.begin(), _walkable.end(), 1)); }

namespace {
// Far-off points stay far off without overflowing; not-a-number lies just off the lower corner.
int CellIndex(double gridUnits) {
    if (std::isnan(gridUnits)) return -1;
    // Floor, not a plain cast, which would turn -0.3 into cell 0 instead of -1, off the grid.
    return static_cast<int>(std::floor(std::clamp(gridUnits, -1e9, 1e9)));
}
}  // namespace

Vector2Int PathGrid::CellAt(const Vector3& p) const { return {CellIndex(GridX(p.x)), CellIndex(GridZ(p.z))}; }

Vector2Int PathGrid::ClampedCellAt(const Vector3& p) const {
    const Vector2Int c = CellAt(p);
    return {std::clamp(c.x, 0, _width - 1), std::clamp(c.y, 0, _depth - 1)};
}

Vector3 PathGrid::CellCenter(int x, int z) const {
    return {_originX + (x + 0.5f) * _nodeSize, _center.y, _originZ + (z + 0.5f) * _nodeSize};
}

bool PathGrid::FindNearestWalkable(const Vector3& p, Vector2Int& cell) const {
    const Vector2Int c = ClampedCellAt(p);
    if (IsWalkable(c)) {
        cell = c;
        return true;
    }
    auto floorDistance2 = [&](int x, int z) {
        const Vector3 q = CellCenter(x, z);
        const float dx = q.x - p.x, dz = q.z - p.z;
        return dx * dx + dz * dz;
    };
    // Ring by ring around the nearest cell. A cell of ring r lies at least (r - 1/2) cells from
    // the point, so once a ring has given a cell nearer than the next ring can, it is the answer.
    float best = std::numeric_limits<float>::infinity();
    const int maxRing = std::max(_width, _depth);
    for (int r = 1; r <= maxRing; ++r) {
        for (int dz = -r; dz <= r; ++dz) {
            const bool edgeRow = dz == -r || dz == r;
            // Inner rows jump from one side of the ring to the other: for r = 2 and dz = 0, dx is
            // -2, then 2.
            for (int dx = -r; dx <= r; dx += edgeRow ? 1 : 2 * r) {
                const int x = c.x + dx, z = c.y + dz;
                if (!IsWalkable(x, z)) continue;
                const float d = floorDistance2(x, z);
                if (d < best) {
                    best = d;
                    cell = {x, z};
                }
            }
        }
        // With cells of size 1, ring 2 starts 1.5 away: a centre found at 1.2 ends the search
        // after ring 1, one at 1.9 does not.
        const float nextRing = (r + 0.5f) * _nodeSize;
        if (best <= nextRing * nextRing) return true;
    }
    return best < std::numeric_limits<float>::infinity();
}

// The starting cell is not tested here; moves() skips blocked ones before asking.
bool PathGrid::CanStep(int x, int z, int dx, int dz) const {
    if (!IsWalkable(x + dx, z + dz)) return false;
    return dx == 0 || dz == 0 || (IsWalkable(x + dx, z) && IsWalkable(x, z + dz));
}

bool PathGrid::HasLineOfSight(const Vector3& from, const Vector3& to) const {
    // Cell by cell along the segment (Amanatides and Woo), in grid units and double precision so
    // that crossings through a corner are seen as such.
    const double ax = GridX(from.x), az = GridZ(from.z);
    const double dx = GridX(to.x) - ax, dz = GridZ(to.z) - az;
    int cx = CellIndex(ax), cz = CellIndex(az);
    if (!IsWalkable(cx, cz) || !std::isfinite(dx) || !std::isfinite(dz)) return false;

    constexpr double kNever = std::numeric_limits<double>::infinity();
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    // Crossings are measured as fractions of the segment. From grid x 0.5 to 2.5, dx is 2, so
    // borders come every 0.5, the first at 0.25, the next at 0.75; 1.25 lies past the end.
    const double deltaX = stepX ? 1.0 / std::fabs(dx) : kNever;
    const double deltaZ = stepZ ? 1.0 / std::fabs(dz) : kNever;
    double nextX = stepX > 0 ? (cx + 1 - ax) * deltaX : (stepX < 0 ? (ax - cx) * deltaX : kNever);
    double nextZ = stepZ > 0 ? (cz + 1 - az) * deltaZ : (stepZ < 0 ? (az - cz) * deltaZ : kNever);

    constexpr double kCornerTolerance = 1e-6;
    // A crossing at exactly 1 still counts: a segment going up that ends on a border ends in the
    // cell beyond it.
    while (std::min(nextX, nextZ) <= 1.0) {
        if (std::fabs(nextX - nextZ) <= kCornerTolerance) {
            // Both axes cross together, so neither side cell would be entered by the step below;
            // they are tested here to match CanStep.
            if (!IsWalkable(cx + stepX, cz) || !IsWalkable(cx, cz + stepZ)) return false;
            cx += stepX;
            cz += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
        } else if (nextX < nextZ) {
            cx += stepX;
            nextX += deltaX;
        } else {
            cz += stepZ;
            nextZ += deltaZ;
        }
        if (!IsWalkable(cx, cz)) return false;
    }
    return true;
}

}  // namespace Eng
