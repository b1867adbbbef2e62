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
// diagonal steps, so equal costs compare equal; among equal costs the cell nearer the goal goes
// first, so on open floor only cells along the way are expanded. The storage of one search (costs,
// parents, the open set) stays for the next, so repeated searches do not allocate.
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
        int straight;  // the cost from the start, in straight and diagonal steps
        int diagonal;
        int parent;
        std::uint32_t stamp;  // 2·search when reached by this search, 2·search + 1 once expanded
    };
    struct OpenEntry {
        std::uint64_t key;  // f, then h (see Key)
        int node;
    };

    void Prepare(int nodeCount);
    void Push(std::uint64_t key, int node);
    int Pop();

    std::vector<Node> _nodes;
    std::vector<OpenEntry> _open;  // a binary heap, lowest key on top
    std::vector<int> _sameCost;    // reached at the cost being expanded: next, before the heap
    std::uint32_t _search = 0;
    float _pathCost = 0.0f;
    int _expanded = 0;
};

}  // namespace Eng
