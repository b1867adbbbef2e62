#pragma once

#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

class Collider;

// The level's walkable floor as a grid graph: `width` × `depth` square cells of `nodeSize`
// around `center` on the floor plane (heights play no part; the floor lies at center.y). A cell is
// blocked when a solid collider on a layer of `collisionMask` reaches into its column: within
// collisionDiameter × nodeSize / 2 of the vertical line through its centre, from just above the
// floor up to `collisionHeight` over it. At the default diameter of 1.5 that covers the whole cell,
// so every point of a walkable cell is clear of obstacles. Keep the agents' own layers out of the
// mask (a floor collider in it is harmless).
//
// Scan() reads the obstacles through the physics queries; the graph scans itself when first used
// and again whenever asked (after something was built, bought or revealed).
class GridGraph : public Behaviour {
public:
    Vector3 center;
    int width = 40;
    int depth = 40;
    float nodeSize = 0.5f;
    int collisionMask = LayerMasks::DefaultRaycastLayers;
    float collisionDiameter = 1.5f;
    float collisionHeight = 2.0f;

    // Reads every cell's obstacles anew, with the fields as they are now.
    void Scan();
    bool isScanned() const { return _scanCount > 0; }
    // Grows by one with every scan, so users of a path can tell that it was found on an older graph.
    int scanCount() const { return _scanCount; }

    // The scanned cells (scanning first when the graph never was).
    const PathGrid& grid();
    // Whether the point lies over the grid, on the floor plane.
    bool Contains(const Vector3& position);
    // Whether the point lies on a walkable cell.
    bool IsWalkable(const Vector3& position);
    // The centre of the walkable cell nearest the point; false when no cell is walkable.
    bool GetNearest(const Vector3& position, Vector3& nearest);

    // A smoothed path over the floor from `from` to `to`: the points an agent walks through,
    // starting with `from`. Complete: it ends at `to`. Partial: `to` lies on no walkable cell or
    // cannot be reached, and the path ends at the centre of the reachable cell nearest it.
    // Failed: no cell is walkable; `points` is left empty.
    PathStatus FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& points);
    // Of the last FindPath: its cells from start to end.
    const std::vector<Vector2Int>& lastCells() const { return _cells; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureScanned() {
        if (_scanCount == 0) Scan();
    }
    bool IsBlocked(const Vector3& cellCenter, float radius);

    PathGrid _grid;
    GridSearch _search;
    std::vector<Vector2Int> _cells;
    std::vector<Collider*> _overlaps;
    int _scanCount = 0;
};

}  // namespace Eng
