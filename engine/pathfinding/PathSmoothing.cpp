#include "engine/pathfinding/PathSmoothing.h"

#include "engine/pathfinding/PathGrid.h"

namespace Eng {

void SmoothPath(const PathGrid& grid, std::span<const Vector2Int> cells, const Vector3& from, const Vector3& to,
                std::vector<Vector3>& points) {
    points.clear();
    points.push_back(from);
    if (cells.empty()) {
        points.push_back(to);
        return;
    }
    // Candidate corners: the first cell, every cell where the path turns, the last cell, then
    // `to`. Between two candidates the cells run straight, so each candidate is in sight of the one
    // before it. The pull keeps the anchor's line of sight as far along as it reaches: when a
    // candidate is out of sight, the farthest cell of the run before it that is still in sight
    // becomes the next corner.
    const std::size_t n = cells.size();
    auto point = [&](std::size_t k) { return k < n ? grid.CellCenter(cells[k]) : to; };
    Vector3 anchor = from;
    std::ptrdiff_t visible = -1;  // the last candidate in sight of the anchor
    auto consider = [&](std::size_t k) {
        const Vector3 p = point(k);
        if (grid.HasLineOfSight(anchor, p)) {
            visible = static_cast<std::ptrdiff_t>(k);
            return;
        }
        if (visible < 0) {
            anchor = p;  // the walk starts off the path's first cell: head for that cell first
        } else {
            std::size_t corner = static_cast<std::size_t>(visible);
            while (corner + 1 < k && grid.HasLineOfSight(anchor, point(corner + 1))) ++corner;
            anchor = point(corner);
        }
        points.push_back(anchor);
        visible = static_cast<std::ptrdiff_t>(k);
    };

    consider(0);
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (cells[i] - cells[i - 1] != cells[i + 1] - cells[i]) consider(i);
    if (n > 1) consider(n - 1);
    consider(n);
    if (!(points.back() == to)) points.push_back(to);
}

}  // namespace Eng
