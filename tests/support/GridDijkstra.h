#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace TestSupport {

// A plain Dijkstra over an 8-connected grid, written apart from the engine's search so that the
// two can be checked against each other: straight steps cost 1, diagonal ones √2, and a diagonal
// step needs both cells beside it walkable. `walkable(x, z)` is asked only inside the grid.
class GridDijkstra {
public:
    static constexpr double kUnreachable = std::numeric_limits<double>::infinity();

    // Takes a copy of the grid: `walkable(x, z)` is asked once per cell.
    GridDijkstra(int width, int depth, const std::function<bool(int x, int z)>& walkable)
        : _width(width), _depth(depth), _walkable(static_cast<std::size_t>(width) * depth) {
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) _walkable[z * width + x] = walkable(x, z) ? 1 : 0;
    }

    // The shortest distance from start to goal, or kUnreachable. Stops once the goal is settled.
    double Distance(int sx, int sz, int gx, int gz) { return Run(sx, sz, gx, gz); }
    // Distances from start to every cell (kUnreachable where it cannot go), by index z·width + x.
    const std::vector<double>& DistancesFrom(int sx, int sz) {
        Run(sx, sz, -1, -1);
        return _dist;
    }

private:
    bool Open(int x, int z) const { return x >= 0 && z >= 0 && x < _width && z < _depth && _walkable[z * _width + x]; }

    double Run(int sx, int sz, int gx, int gz) {
        const int width = _width;
        _dist.assign(_walkable.size(), kUnreachable);
        _done.assign(_walkable.size(), 0);
        if (!Open(sx, sz)) return kUnreachable;

        using Entry = std::pair<double, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        _dist[sz * width + sx] = 0.0;
        queue.push({0.0, sz * width + sx});
        while (!queue.empty()) {
            const auto [d, at] = queue.top();
            queue.pop();
            if (_done[at]) continue;
            _done[at] = 1;
            const int x = at % width, z = at / width;
            if (x == gx && z == gz) return d;
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dz == 0) || !Open(x + dx, z + dz)) continue;
                    if (dx != 0 && dz != 0 && (!Open(x + dx, z) || !Open(x, z + dz))) continue;
                    const int next = (z + dz) * width + x + dx;
                    const double nd = d + (dx != 0 && dz != 0 ? std::sqrt(2.0) : 1.0);
                    if (nd < _dist[next]) {
                        _dist[next] = nd;
                        queue.push({nd, next});
                    }
                }
        }
        return gx < 0 ? 0.0 : kUnreachable;
    }

    int _width;
    int _depth;
    std::vector<std::uint8_t> _walkable;
    std::vector<double> _dist;
    std::vector<std::uint8_t> _done;
};

}  // namespace TestSupport
