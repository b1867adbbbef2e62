#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {

class GridGraph;

// Walks its object over a grid graph to a destination, on game time, turning towards where it
// goes. Each frame (after Update) the agent finds a new path when it may search and its
// destination changed, a rescan blocked the rest of its way (or it was short of an unreachable
// destination), something moved it off its way, or about `repathRate` seconds have passed; then,
// when it may move, it walks the path at `maxSpeed`. An agent that may not search does not walk a
// way a rescan or a move has blocked. It moves on the floor plane only: its height stays whatever
// it is (gravity, a tween), and path points of another height count as reached when reached on the
// floor plane.
//
// A destination that cannot be reached (on no walkable cell, or walled off) takes the agent to
// the reachable cell nearest it and is reported once in the log.
class PathAgent : public Behaviour {
public:
    float maxSpeed = 1.0f;            // units per second
    bool canMove = true;              // may move
    bool canSearch = true;            // may search for paths on its own
    float endReachedDistance = 0.2f;  // floor distance to the end of the path that counts as arrived
    // Seconds between searches while walking, up to half as much again by agent so that agents
    // sent off together do not search together; 0: only when needed.
    float repathRate = 0.5f;
    bool enableRotation = true;
    float rotationSpeed = 360.0f;  // degrees per second
    Ref<GridGraph> graph;          // none: the graph under the agent (PathfindingSystem::GraphAt)

    bool hasDestination() const { return _hasDestination; }
    const Vector3& destination() const { return _destination; }
    // Setting the destination it already has changes nothing.
    void SetDestination(const Vector3& destination);

    // Searches a path from where the agent stands to its destination now, whether or not it may
    // search on its own.
    void SearchPath();

    // Whether the agent stands at the end of the path to its current destination, within
    // `endReachedDistance` on the floor plane: its arrival test. Right from the frame the
    // destination is set: a destination that changed since the last search is searched for first
    // (when the agent may search; otherwise the test is against the destination itself). At an
    // unreachable destination this holds once the agent stands at the nearest reachable cell.
    bool reachedEndOfPath();
    // Whether the agent is within `endReachedDistance` of the destination itself, on the floor
    // plane; never at an unreachable one.
    bool reachedDestination() const;
    // Floor distance left along the path (searching first as reachedEndOfPath does); without a
    // path, the straight distance to the destination, or infinity without a destination.
    float remainingDistance();

    // How it moved in the last frame, in units per second (zero while standing).
    const Vector3& velocity() const { return _velocity; }
    // The points of its current path, starting where it was when the path was found.
    const std::vector<Vector3>& path() const { return _path; }
    bool hasPath() const { return !_path.empty(); }
    // The current path ends short of the destination, which cannot be reached.
    bool pathIsPartial() const { return _partial; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PathfindingSystem;
    void Step(float dt);
    void EnsureCurrentPath();
    bool NeedsSearch() const;
    bool InSightOfPath(const Vector3& position);
    bool StillClear(const Vector3& position);
    GridGraph* ResolveGraph();
    void Walk(Vector3& position, float dt);
    void Face(const Vector3& direction, float dt);

    Vector3 _destination;
    Vector3 _velocity;
    Vector3 _lastPosition;  // where the agent left itself, to notice when something else moved it
    std::vector<Vector3> _path;
    std::size_t _next = 0;  // index of the path point it walks towards
    Ref<GridGraph> _searchedGraph;
    int _searchedScan = 0;
    float _sinceSearch = 0.0f;
    bool _hasDestination = false;
    bool _pathStale = false;  // the destination changed since the last search
    bool _partial = false;
    bool _offPath = false;  // moved off its way, and the path must be searched again before walking
    bool _hasLastPosition = false;
    bool _reportedUnreachable = false;
    bool _reportedNoGraph = false;
    unsigned _ordinal = 0;  // its place among the agents of its engine, from its first enabling
};

}  // namespace Eng
