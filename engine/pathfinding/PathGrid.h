#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Eng {

// The cells of a grid graph: `width` × `depth` square cells of `nodeSize` laid on the floor plane
// (x, z) around `center`, each walkable or not. Cell (x, z) spans world x from
// center.x - width·nodeSize/2 + x·nodeSize, one nodeSize wide, and the same along z. Heights play
// no part: every cell lies at center.y.
//
// Moves go to the 8 neighbours; a diagonal move needs both cells it passes between to be walkable,
// so paths never cut a corner of a blocked cell.
class PathGrid {
public:
    PathGrid() = default;
    // Every cell walkable. Sizes below one cell are raised to one.
    PathGrid(int width, int depth, float nodeSize = 1.0f, const Vector3& center = {});
    void Reset(int width, int depth, float nodeSize, const Vector3& center);

    int width() const { return _width; }
    int depth() const { return _depth; }
    float nodeSize() const { return _nodeSize; }
    const Vector3& center() const { return _center; }
    int nodeCount() const { return _width * _depth; }

    bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < _width && z < _depth; }
    bool Contains(Vector2Int cell) const { return Contains(cell.x, cell.y); }
    int Index(int x, int z) const { return z * _width + x; }
    Vector2Int CellOf(int index) const { return {index % _width, index / _width}; }
    // False off the grid.
    bool IsWalkable(int x, int z) const { return Contains(x, z) && _walkable[Index(x, z)] != 0; }
    bool IsWalkable(Vector2Int cell) const { return IsWalkable(cell.x, cell.y); }
    bool IsWalkableIndex(int index) const { return _walkable[index] != 0; }
    void SetWalkable(int x, int z, bool walkable);
    int walkableCount() const;

    // The cell under a point (may lie off the grid), and the nearest cell of the grid to it.
    Vector2Int CellAt(const Vector3& position) const;
    Vector2Int ClampedCellAt(const Vector3& position) const;
    // The middle of a cell, at the grid's height.
    Vector3 CellCenter(int x, int z) const;
    Vector3 CellCenter(Vector2Int cell) const { return CellCenter(cell.x, cell.y); }
    // Whether the point lies on a walkable cell.
    bool IsWalkableAt(const Vector3& position) const { return IsWalkable(CellAt(position)); }

    // The walkable cell whose centre is nearest the point on the floor plane; false when no cell
    // is walkable.
    bool FindNearestWalkable(const Vector3& position, Vector2Int& cell) const;

    // Whether a move from the cell by (dx, dz), each -1, 0 or 1, lands on a walkable cell without
    // cutting a corner.
    bool CanStep(int x, int z, int dx, int dz) const;

    // The 8 moves, straight ones first: move i goes by (kMoveX[i], kMoveZ[i]).
    static constexpr int kMoveX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int kMoveZ[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    static constexpr bool IsDiagonalMove(int i) { return i >= 4; }
    // Per cell (by index), bit i set when move i is allowed from it (CanStep). Kept up to date
    // with the walkable cells, for searches that expand many cells.
    const std::uint8_t* moves() const;

    // Whether the straight floor-plane segment between two points stays on walkable cells: every
    // cell it enters is walkable, and where it passes exactly through a cell corner, both cells
    // beside the corner are walkable too (the rule diagonal moves follow).
    bool HasLineOfSight(const Vector3& from, const Vector3& to) const;

private:
    // Grid units: cell (x, z) spans [x, x + 1) × [z, z + 1).
    double GridX(float worldX) const { return (double(worldX) - _originX) / _nodeSize; }
    double GridZ(float worldZ) const { return (double(worldZ) - _originZ) / _nodeSize; }

    int _width = 0;
    int _depth = 0;
    float _nodeSize = 1.0f;
    Vector3 _center;
    float _originX = 0.0f;  // world x and z of the grid's lower corner
    float _originZ = 0.0f;
    std::vector<std::uint8_t> _walkable;
    mutable std::vector<std::uint8_t> _moves;
    mutable bool _movesStale = true;
};

}  // namespace Eng
