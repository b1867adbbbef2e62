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
    using Walkable = std::function<bool(int x, int z)>;
    static constexpr double kUnreachable = std::numeric_limits<double>::infinity();

    // The shortest distance from start to goal, or kUnreachable. Stops once the goal is settled.
    double Distance(int width, int depth, const Walkable& walkable, int sx, int sz, int gx, int gz) {
        return Run(width, depth, walkable, sx, sz, gx, gz);
    }
    // Distances from start to every cell (kUnreachable where it cannot go), by index z·width + x.
    const std::vector<double>& DistancesFrom(int width, int depth, const Walkable& walkable, int sx, int sz) {
        Run(width, depth, walkable, sx, sz, -1, -1);
        return _dist;
    }

private:
    double Run(int width, int depth, const Walkable& walkable, int sx, int sz, int gx, int gz) {
        const auto n = static_cast<std::size_t>(width) * depth;
        _dist.assign(n, kUnreachable);
        _done.assign(n, 0);
        _walkable.resize(n);
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) _walkable[z * width + x] = walkable(x, z) ? 1 : 0;
        auto open = [&](int x, int z) { return x >= 0 && z >= 0 && x < width && z < depth && _walkable[z * width + x]; };
        if (!open(sx, sz)) return kUnreachable;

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
                    if ((dx == 0 && dz == 0) || !open(x + dx, z + dz)) continue;
                    if (dx != 0 && dz != 0 && (!open(x + dx, z) || !open(x, z + dz))) continue;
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

    std::vector<double> _dist;
    std::vector<std::uint8_t> _done;
    std::vector<std::uint8_t> _walkable;
};

}  // namespace TestSupport
