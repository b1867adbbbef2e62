#include "engine/pathfinding/GridGraph.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/pathfinding/PathSmoothing.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Eng {

ENG_REGISTER_TYPE(GridGraph);

namespace {

// The obstacle test starts this far above the floor, so that a floor collider in the mask does
// not block every cell.
constexpr float kFloorClearance = 0.05f;
constexpr int kFirstOverlapBuffer = 16;

}  // namespace

void GridGraph::OnEnable() { PathfindingSystem::Instance().Register(*this); }
void GridGraph::OnDisable() { PathfindingSystem::Instance().Unregister(*this); }

void GridGraph::Scan() {
    _grid.Reset(width, depth, nodeSize, center);
    Physics::SyncTransforms();
    if (_overlaps.empty()) _overlaps.resize(kFirstOverlapBuffer);
    const float radius = 0.5f * std::max(0.0f, collisionDiameter) * _grid.nodeSize();
    for (int z = 0; z < _grid.depth(); ++z)
        for (int x = 0; x < _grid.width(); ++x)
            if (IsBlocked(_grid.CellCenter(x, z), radius)) _grid.SetWalkable(x, z, false);
    ++_scanCount;
}

// Whether a solid collider of the mask reaches into the cell's column: the upright cylinder of
// `radius` around the cell's centre, from just above the floor up to collisionHeight. The overlap
// query finds the candidates around the column; each is then tested by alternating closest points
// between it and the column, which meet when two convex shapes touch and otherwise settle at
// their distance.
bool GridGraph::IsBlocked(const Vector3& c, float radius) {
    const float bottom = c.y + kFloorClearance;
    const float top = std::max(bottom, c.y + collisionHeight);
    const float halfHeight = 0.5f * (top - bottom);
    const Vector3 middle(c.x, bottom + halfHeight, c.z);
    int count;
    while ((count = Physics::OverlapSphereNonAlloc(middle, std::sqrt(halfHeight * halfHeight + radius * radius),
                                                   _overlaps, collisionMask, QueryTriggerInteraction::Ignore)) ==
           static_cast<int>(_overlaps.size()))
        _overlaps.resize(_overlaps.size() * 2);

    auto intoColumn = [&](const Vector3& q) {
        Vector3 p(q.x - c.x, 0.0f, q.z - c.z);
        const float d2 = p.x * p.x + p.z * p.z;
        if (d2 > radius * radius) p *= radius / std::sqrt(d2);
        return Vector3(c.x + p.x, std::clamp(q.y, bottom, top), c.z + p.z);
    };
    constexpr float kTouch = 1e-4f;
    for (int i = 0; i < count; ++i) {
        Vector3 p = middle;
        for (int step = 0; step < 32; ++step) {
            const Vector3 q = _overlaps[i]->ClosestPoint(p);
            if ((q - p).sqrMagnitude() < kTouch * kTouch) return true;
            const Vector3 next = intoColumn(q);
            if ((next - p).sqrMagnitude() < 1e-12f) break;  // settled apart
            p = next;
        }
    }
    return false;
}

const PathGrid& GridGraph::grid() {
    EnsureScanned();
    return _grid;
}

bool GridGraph::Contains(const Vector3& position) { return grid().Contains(_grid.CellAt(position)); }

bool GridGraph::IsWalkable(const Vector3& position) { return grid().IsWalkableAt(position); }

bool GridGraph::GetNearest(const Vector3& position, Vector3& nearest) {
    Vector2Int cell;
    if (!grid().FindNearestWalkable(position, cell)) return false;
    nearest = _grid.CellCenter(cell);
    return true;
}

PathStatus GridGraph::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& points) {
    points.clear();
    EnsureScanned();
    Vector2Int start, goal;
    if (!_grid.FindNearestWalkable(from, start) || !_grid.FindNearestWalkable(to, goal)) {
        _cells.clear();
        return PathStatus::Failed;
    }
    PathStatus status = _search.FindPath(_grid, start, goal, _cells);
    // A goal that had to be moved onto a walkable cell is not `to` itself.
    if (status == PathStatus::Complete && goal != _grid.CellAt(to)) status = PathStatus::Partial;
    const Vector3 end = status == PathStatus::Complete ? to : _grid.CellCenter(_cells.back());
    SmoothPath(_grid, _cells, from, end, points);
    return status;
}

void GridGraph::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("center", center);
    v.Field("width", width);
    v.Field("depth", depth);
    v.Field("nodeSize", nodeSize);
    v.Field("collisionMask", collisionMask);
    v.Field("collisionDiameter", collisionDiameter);
    v.Field("collisionHeight", collisionHeight);
}

}  // namespace Eng
