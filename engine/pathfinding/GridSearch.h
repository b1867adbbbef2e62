#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2Int.h"

namespace Eng {

class PathGrid;

enum class PathStatus {
    Complete,  // the path ends on the goal
    Partial,   // the goal cannot be reached; the path ends on the reachable cell nearest to it
    Failed,    // the start cell is not walkable
};

// A* over a PathGrid: 8-connected moves that never cut corners, straight moves costing 1 and
// diagonal ones √2, guided by the octile distance (exact on an empty grid, so it never
// overestimates and the path found is a shortest one). Costs are kept as counts of straight and
// diagonal steps, so equal costs compare equal and ties go to the cell nearer the goal: on open
// floor only cells along the way are expanded. The storage of one search (costs, parents, the open
// set) stays for the next, so repeated searches do not allocate.
class GridSearch {
public:
    // Writes the cells from start to the end of the path, both included, into `cells`.
    PathStatus FindPath(const PathGrid& grid, Vector2Int start, Vector2Int goal, std::vector<Vector2Int>& cells);

    // Of the last search: the length of its path in cells (diagonal steps count √2) and how many
    // cells it expanded.
    float pathCost() const { return _pathCost; }
    int expandedCount() const { return _expanded; }

private:
    struct Node {
        int straight;  // the cost from the start: straight and diagonal steps
        int diagonal;
        int parent;
        std::uint32_t seen;    // the search that reached it
        std::uint32_t closed;  // the search that expanded it
    };
    // Costs a + b·√2 in double precision: distinct costs of grids this size lie far further apart
    // than the rounding, and equal step counts give equal doubles.
    struct OpenEntry {
        double f;
        double h;
        int node;
    };

    void Prepare(int nodeCount);
    void Push(double f, double h, int node);
    OpenEntry Pop();

    std::vector<Node> _nodes;
    std::vector<OpenEntry> _open;
    std::uint32_t _search = 0;
    float _pathCost = 0.0f;
    int _expanded = 0;
};

}  // namespace Eng
