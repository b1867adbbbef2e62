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

// The open set's order in one integer: f = a + b·√2 in steps of 2^-20 above, h in steps of 2^-8
// below. Equal step counts give equal keys; two different costs of paths up to 40,000 steps lie
// more than 2^-17 apart, so they never share a key or swap places.
constexpr int kHBits = 24;
std::uint64_t Key(Steps f, Steps h) {
    const auto fq = static_cast<std::uint64_t>(Cost(f.straight, f.diagonal) * 1048576.0 + 0.5);
    const double hq = std::min(Cost(h.straight, h.diagonal) * 256.0, double((1u << kHBits) - 1));
    return fq << kHBits | static_cast<std::uint64_t>(hq);
}

}  // namespace

void GridSearch::Prepare(int nodeCount) {
    if (static_cast<int>(_nodes.size()) != nodeCount) {
        _nodes.assign(nodeCount, Node{0, 0, -1, 0});
        _search = 0;
    }
    if (++_search >= 0x7fffffffu) {  // the stamps would wrap: start them over
        for (Node& n : _nodes) n.stamp = 0;
        _search = 1;
    }
    _open.clear();
    _sameCost.clear();
}

void GridSearch::Push(std::uint64_t key, int node) {
    _open.push_back({key, node});
    std::push_heap(_open.begin(), _open.end(), [](const OpenEntry& a, const OpenEntry& b) { return a.key > b.key; });
}

int GridSearch::Pop() {
    if (!_sameCost.empty()) {
        const int node = _sameCost.back();
        _sameCost.pop_back();
        return node;
    }
    std::pop_heap(_open.begin(), _open.end(), [](const OpenEntry& a, const OpenEntry& b) { return a.key > b.key; });
    const int node = _open.back().node;
    _open.pop_back();
    return node;
}

PathStatus GridSearch::FindPath(const PathGrid& grid, Vector2Int start, Vector2Int goal, std::vector<Vector2Int>& cells) {
    cells.clear();
    _pathCost = 0.0f;
    _expanded = 0;
    if (!grid.IsWalkable(start)) return PathStatus::Failed;

    Prepare(grid.nodeCount());
    const std::uint8_t* moves = grid.moves();
    const int width = grid.width();
    const std::uint32_t reached = 2 * _search, expanded = reached + 1;
    int offset[8];
    for (int i = 0; i < 8; ++i) offset[i] = PathGrid::kMoveZ[i] * width + PathGrid::kMoveX[i];

    const int startIndex = grid.Index(start.x, start.y);
    const int goalIndex = grid.Contains(goal) ? grid.Index(goal.x, goal.y) : -1;
    _nodes[startIndex] = {0, 0, -1, reached};
    const Steps h0 = Octile(goal.x - start.x, goal.y - start.y);
    Push(Key(h0, h0), startIndex);

    // Should the goal prove unreachable, the path ends where the search came nearest to it.
    int nearest = startIndex;
    long long nearestDistance2 = static_cast<long long>(goal.x - start.x) * (goal.x - start.x) +
                                 static_cast<long long>(goal.y - start.y) * (goal.y - start.y);
    int end = -1;
    while (!_open.empty() || !_sameCost.empty()) {
        const int at = Pop();
        Node& node = _nodes[at];
        if (node.stamp == expanded) continue;  // a stale entry: the cell was reached more cheaply
        node.stamp = expanded;
        ++_expanded;
        if (at == goalIndex) {
            end = at;
            break;
        }
        const int x = at % width, z = at / width;
        const long long gx = goal.x - x, gz = goal.y - z;
        if (const long long d2 = gx * gx + gz * gz; d2 < nearestDistance2) {
            nearestDistance2 = d2;
            nearest = at;
        }
        const Steps here = Octile(goal.x - x, goal.y - z);
        const double fHere = Cost(node.straight + here.straight, node.diagonal + here.diagonal);

        for (unsigned bits = moves[at]; bits != 0; bits &= bits - 1) {
            const int i = __builtin_ctz(bits);
            const int next = at + offset[i];
            Node& n = _nodes[next];
            if (n.stamp == expanded) continue;
            const bool diagonal = PathGrid::IsDiagonalMove(i);
            const int straight = node.straight + (diagonal ? 0 : 1);
            const int diagonals = node.diagonal + (diagonal ? 1 : 0);
            if (n.stamp == reached && Cost(straight, diagonals) >= Cost(n.straight, n.diagonal)) continue;
            n = {straight, diagonals, at, reached};
            const Steps h = Octile(goal.x - x - PathGrid::kMoveX[i], goal.y - z - PathGrid::kMoveZ[i]);
            const Steps f{straight + h.straight, diagonals + h.diagonal};
            // A step along which the estimate holds keeps the lowest cost: it goes next, no heap.
            if (Cost(f.straight, f.diagonal) == fHere) _sameCost.push_back(next);
            else Push(Key(f, h), next);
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
