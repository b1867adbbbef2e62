#include "engine/pathfinding/GridSearch.h"

#include <algorithm>
#include <cstdlib>

#include "engine/pathfinding/PathGrid.h"

namespace Eng {

namespace {

constexpr double kSqrt2 = 1.4142135623730950488;

double Cost(int straight, int diagonal) { return straight + diagonal * kSqrt2; }

// The octile distance: as many diagonal steps as the shorter side, straight ones for the rest.
struct Steps {
    int straight;
    int diagonal;
};
Steps Octile(int dx, int dz) {
    dx = std::abs(dx);
    dz = std::abs(dz);
    return dx > dz ? Steps{dx - dz, dz} : Steps{dz - dx, dx};
}

// Lowest f first; among equal f the entry nearer the goal, which is deeper along its path.
bool Later(const auto& a, const auto& b) { return a.f > b.f || (a.f == b.f && a.h > b.h); }

}  // namespace

void GridSearch::Prepare(int nodeCount) {
    if (static_cast<int>(_nodes.size()) != nodeCount) {
        _nodes.assign(nodeCount, Node{0, 0, -1, 0, 0});
        _search = 0;
    }
    if (++_search == 0) {  // the stamps wrapped: start them over
        for (Node& n : _nodes) n.seen = n.closed = 0;
        _search = 1;
    }
    _open.clear();
}

void GridSearch::Push(double f, double h, int node) {
    _open.push_back({f, h, node});
    std::push_heap(_open.begin(), _open.end(), [](const OpenEntry& a, const OpenEntry& b) { return Later(a, b); });
}

GridSearch::OpenEntry GridSearch::Pop() {
    std::pop_heap(_open.begin(), _open.end(), [](const OpenEntry& a, const OpenEntry& b) { return Later(a, b); });
    const OpenEntry e = _open.back();
    _open.pop_back();
    return e;
}

PathStatus GridSearch::FindPath(const PathGrid& grid, Vector2Int start, Vector2Int goal, std::vector<Vector2Int>& cells) {
    cells.clear();
    _pathCost = 0.0f;
    _expanded = 0;
    if (!grid.IsWalkable(start)) return PathStatus::Failed;

    Prepare(grid.nodeCount());
    const int width = grid.width(), depth = grid.depth();
    const int startIndex = grid.Index(start.x, start.y);
    const int goalIndex = grid.Contains(goal) ? grid.Index(goal.x, goal.y) : -1;

    Node& first = _nodes[startIndex];
    first = {0, 0, -1, _search, 0};
    const Steps h0 = Octile(goal.x - start.x, goal.y - start.y);
    Push(Cost(h0.straight, h0.diagonal), Cost(h0.straight, h0.diagonal), startIndex);

    // Should the goal prove unreachable, the path ends where the search came nearest to it.
    int nearest = startIndex;
    long long nearestDistance2 = static_cast<long long>(goal.x - start.x) * (goal.x - start.x) +
                                 static_cast<long long>(goal.y - start.y) * (goal.y - start.y);
    int end = -1;

    static constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int kDz[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    while (!_open.empty()) {
        const OpenEntry top = Pop();
        Node& node = _nodes[top.node];
        if (node.closed == _search) continue;  // a stale entry: the node was reached more cheaply
        node.closed = _search;
        ++_expanded;
        if (top.node == goalIndex) {
            end = top.node;
            break;
        }
        const int x = top.node % width, z = top.node / width;
        const long long gx = goal.x - x, gz = goal.y - z;
        if (const long long d2 = gx * gx + gz * gz; d2 < nearestDistance2) {
            nearestDistance2 = d2;
            nearest = top.node;
        }

        // Straight neighbours first: the diagonals need both cells they pass between.
        bool open[4];
        for (int i = 0; i < 8; ++i) {
            const int nx = x + kDx[i], nz = z + kDz[i];
            bool walkable = nx >= 0 && nz >= 0 && nx < width && nz < depth && grid.IsWalkableIndex(nz * width + nx);
            if (i < 4) {
                open[i] = walkable;
            } else {
                walkable = walkable && open[kDx[i] > 0 ? 0 : 1] && open[kDz[i] > 0 ? 2 : 3];
            }
            if (!walkable) continue;
            const int next = nz * width + nx;
            Node& n = _nodes[next];
            if (n.closed == _search) continue;
            const int straight = node.straight + (i < 4 ? 1 : 0);
            const int diagonal = node.diagonal + (i < 4 ? 0 : 1);
            const double g = Cost(straight, diagonal);
            if (n.seen == _search && g >= Cost(n.straight, n.diagonal)) continue;
            n.straight = straight;
            n.diagonal = diagonal;
            n.parent = top.node;
            n.seen = _search;
            // f from the summed step counts, so that equal costs give equal doubles.
            const Steps h = Octile(goal.x - nx, goal.y - nz);
            Push(Cost(straight + h.straight, diagonal + h.diagonal), Cost(h.straight, h.diagonal), next);
        }
    }

    const PathStatus status = end >= 0 ? PathStatus::Complete : PathStatus::Partial;
    if (end < 0) end = nearest;
    _pathCost = static_cast<float>(Cost(_nodes[end].straight, _nodes[end].diagonal));
    for (int at = end; at >= 0; at = _nodes[at].parent) cells.push_back(grid.CellOf(at));
    std::reverse(cells.begin(), cells.end());
    return status;
}

}  // namespace Eng
