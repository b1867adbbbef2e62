#include "engine/pathfinding/PathAgent.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"

namespace Eng {

ENG_REGISTER_TYPE(PathAgent);

namespace {

float FloorDistance(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A move by something else than the agent, smaller than this, leaves its path as it is.
constexpr float kDisplacement = 1e-3f;

}  // namespace

// The last position stays across a disabled spell, so a move meanwhile is noticed.
void PathAgent::OnEnable() { PathfindingSystem::Instance().Register(*this); }

void PathAgent::OnDisable() {
    PathfindingSystem::Instance().Unregister(*this);
    _velocity = Vector3::zero;
}

void PathAgent::SetDestination(const Vector3& destination) {
    if (_hasDestination && _destination == destination) return;
    _destination = destination;
    _hasDestination = true;
    _pathStale = true;
    _reportedUnreachable = false;
}

GridGraph* PathAgent::ResolveGraph() {
    if (GridGraph* named = graph.Get()) return named;
    return PathfindingSystem::Instance().GraphAt(transform()->position());
}

void PathAgent::SearchPath() {
    if (!_hasDestination) return;
    _pathStale = false;
    _offPath = false;
    // Agents sent off together would search again together: each waits up to half a period more,
    // by its ordinal (not its instance id, which depends on all that the process made before, so
    // that runs with the same seed and input walk the same ways).
    const float spread = static_cast<float>((_ordinal * 2654435761u) >> 16) / 65536.0f;
    _sinceSearch = -0.5f * repathRate * spread;
    _next = 0;
    _partial = false;
    GridGraph* on = ResolveGraph();
    _searchedGraph = on;
    if (!on) {
        _path.clear();
        if (!_reportedNoGraph) Debug::LogWarning(Format("{0}: no path graph to walk on", name()));
        _reportedNoGraph = true;
        return;
    }
    const Vector3 from = transform()->position();
    const PathStatus status = on->FindPath(from, _destination, _path);
    _searchedScan = on->scanCount();
    _next = _path.size() > 1 ? 1 : _path.size();
    _partial = status != PathStatus::Complete;
    _lastPosition = from;
    _hasLastPosition = true;
    if (status == PathStatus::Complete) {
        _reportedUnreachable = false;
        return;
    }
    if (_reportedUnreachable) return;
    _reportedUnreachable = true;
    if (status == PathStatus::Failed) {
        Debug::LogWarning(Format("{0}: the path graph has no walkable cell", name()));
        return;
    }
    const Vector3& end = _path.back();
    Debug::LogWarning(Format("{0}: destination ({1:F2}, {2:F2}, {3:F2}) cannot be reached; going to the nearest "
                             "reachable cell ({4:F2}, {5:F2}, {6:F2})",
                             name(), _destination.x, _destination.y, _destination.z, end.x, end.y, end.z));
}

void PathAgent::EnsureCurrentPath() {
    if (_pathStale && canSearch) SearchPath();
}

float PathAgent::remainingDistance() {
    if (!_hasDestination) return std::numeric_limits<float>::infinity();
    EnsureCurrentPath();
    const Vector3 position = transform()->position();
    if (_pathStale || _path.empty()) return FloorDistance(position, _destination);
    if (_next >= _path.size()) return FloorDistance(position, _path.back());
    float left = FloorDistance(position, _path[_next]);
    for (std::size_t i = _next + 1; i < _path.size(); ++i) left += FloorDistance(_path[i - 1], _path[i]);
    return left;
}

bool PathAgent::reachedEndOfPath() { return _hasDestination && remainingDistance() <= endReachedDistance; }

bool PathAgent::reachedDestination() const {
    return _hasDestination && FloorDistance(transform()->position(), _destination) <= endReachedDistance;
}

bool PathAgent::InSightOfPath(const Vector3& position) {
    GridGraph* on = _searchedGraph.Get();
    if (!on || _path.empty()) return true;
    const Vector3& next = _path[_next < _path.size() ? _next : _path.size() - 1];
    return on->grid().HasLineOfSight(position, next);
}

bool PathAgent::StillClear(const Vector3& position) {
    GridGraph* on = _searchedGraph.Get();
    const PathGrid& grid = on->grid();
    Vector3 from = position;
    for (std::size_t i = _next; i < _path.size(); from = _path[i++])
        if (!grid.HasLineOfSight(from, _path[i])) return false;
    return true;
}

bool PathAgent::NeedsSearch() const {
    if (_pathStale || _offPath) return true;
    const GridGraph* on = _searchedGraph.Get();
    // After a rescan a partial path may go further. A partial path is searched again only then:
    // the search that found it went over every reachable cell.
    if (!on || (graph && graph.Get() != on) || on->scanCount() != _searchedScan) return true;
    const bool walking = _next < _path.size();
    return walking && !_partial && repathRate > 0.0f && _sinceSearch >= repathRate;
}

void PathAgent::Step(float dt) {
    const Vector3 position = transform()->position();
    if (!_hasDestination) {
        _velocity = Vector3::zero;
        _lastPosition = position;
        _hasLastPosition = true;
        return;
    }
    _sinceSearch += dt;
    // Moved by something else (a tween, a parent, a drop): the rest of the path may no longer be
    // a straight way from here.
    if (_hasLastPosition && FloorDistance(position, _lastPosition) > kDisplacement && !InSightOfPath(position))
        _offPath = true;
    // After a rescan a path whose way is still clear is kept, so that a rescan does not send
    // every agent searching in the same frame; one that is blocked now is not walked on.
    if (GridGraph* on = _searchedGraph.Get(); on && on->scanCount() != _searchedScan && !_partial && !_offPath) {
        if (StillClear(position)) _searchedScan = on->scanCount();
        else _offPath = true;
    }
    if (canSearch && NeedsSearch()) SearchPath();

    Vector3 moved = position;
    if (canMove && !_offPath) Walk(moved, dt);
    _velocity = dt > 0.0f ? Vector3((moved.x - position.x) / dt, 0.0f, (moved.z - position.z) / dt) : Vector3::zero;
    if (moved.x != position.x || moved.z != position.z) {
        transform()->SetPosition(moved);
        if (enableRotation) Face(_velocity, dt);
    }
    _lastPosition = moved;
    _hasLastPosition = true;
}

void PathAgent::Walk(Vector3& position, float dt) {
    float budget = maxSpeed * dt;
    while (budget > 0.0f && _next < _path.size()) {
        const Vector3& target = _path[_next];
        const float dx = target.x - position.x, dz = target.z - position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d <= budget) {
            position.x = target.x;
            position.z = target.z;
            budget -= d;
            ++_next;
        } else {
            position.x += dx / d * budget;
            position.z += dz / d * budget;
            budget = 0.0f;
        }
    }
}

void PathAgent::Face(const Vector3& direction, float dt) {
    if (direction.sqrMagnitude() < 1e-8f) return;
    const Quaternion target = Quaternion::LookRotation(direction);
    transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), target, rotationSpeed * dt));
}

void PathAgent::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("maxSpeed", maxSpeed);
    v.Field("canMove", canMove);
    v.Field("canSearch", canSearch);
    v.Field("endReachedDistance", endReachedDistance);
    v.Field("repathRate", repathRate);
    v.Field("enableRotation", enableRotation);
    v.Field("rotationSpeed", rotationSpeed);
    v.Field("graph", graph);
}

}  // namespace Eng
