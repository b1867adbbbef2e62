#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/pathfinding/PathGrid.h"

namespace PathfindingTest {

// A grid drawn as text, one string per row z (row 0 first), one character per cell x: '#' is
// blocked, 'S' and 'G' mark the start and the goal, anything else is walkable. One unit cells,
// the lower corner at the world origin.
struct DrawnGrid {
    Eng::PathGrid grid;
    Eng::Vector2Int start{-1, -1};
    Eng::Vector2Int goal{-1, -1};

    explicit DrawnGrid(const std::vector<std::string>& rows) {
        const int depth = static_cast<int>(rows.size());
        const int width = static_cast<int>(rows.front().size());
        grid.Reset(width, depth, 1.0f, {width * 0.5f, 0.0f, depth * 0.5f});
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) {
                const char c = rows[z][x];
                if (c == '#') grid.SetWalkable(x, z, false);
                if (c == 'S') start = {x, z};
                if (c == 'G') goal = {x, z};
            }
    }
};

}  // namespace PathfindingTest
