#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Eng {

class PathGrid;

// Pulls a cell path straight, so agents walk a few direct legs instead of zigzagging from cell
// centre to cell centre: from `from` (a point on or near cells.front()) to `to` (a point on
// cells.back()), keeping a turn only where the straight line past it would leave walkable cells
// (see PathGrid::HasLineOfSight). `points` starts with `from` and ends with `to`.
void SmoothPath(const PathGrid& grid, std::span<const Vector2Int> cells, const Vector3& from, const Vector3& to,
                std::vector<Vector3>& points);

}  // namespace Eng
