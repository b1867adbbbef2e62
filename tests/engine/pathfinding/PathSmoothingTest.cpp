/*
 * Checks that SmoothPath turns a cell path from GridSearch into a few straight legs without
 * touching blocked cells. On random grids the legs are tested against each blocked cell with a
 * separate slab test and their total is compared with the cost of the cell path. Small drawn maps
 * then fix how many points must remain, and a last test covers a walk that starts outside the
 * path's first cell.
 */
#include "engine/pathfinding/PathSmoothing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/PathGrid.h"
#include "tests/engine/pathfinding/GridFixture.h"

namespace Eng {
namespace {

using PathfindingTest::DrawnGrid;

// Height is ignored, and fewer than two points give 0.
float FloorLength(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].z - points[i - 1].z);
    return length;
}

// Whether the floor segment a-b enters the square [x0, x1] × [z0, z1] (slab test).
bool SegmentEntersSquare(const Vector3& a, const Vector3& b, float x0, float x1, float z0, float z1) {
    // t0 to t1 is the stretch of the segment, 0 at a and 1 at b, that lies within the slabs
    // handled so far.
    float t0 = 0.0f, t1 = 1.0f;
    const float d[2] = {b.x - a.x, b.z - a.z}, o[2] = {a.x, a.z}, lo[2] = {x0, z0}, hi[2] = {x1, z1};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to the slab lies wholly inside or outside it, and dividing by its
        // near-zero extent would give no usable range.
        if (std::fabs(d[axis]) < 1e-9f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float ta = (lo[axis] - o[axis]) / d[axis], tb = (hi[axis] - o[axis]) / d[axis];
        // A segment running towards lower coordinates meets the high side first, so the two
        // crossings are put in order.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // From (0, 0) to (4, 4) against [1, 2] × [3, 4], x gives 0.25 to 0.5 and z 0.75 to 1.
        // These do not overlap, so the segment misses. Equal ends count as entering, so a mere
        // touch does too.
        if (t0 > t1) return false;
    }
    return true;
}

TEST(PathSmoothingTest, SmoothedLegsNeverEnterABlockedCellAndAreNoLongerThanTheCellPath) {
    GridSearch search;
    std::vector<Vector2Int> cells;
    std::vector<Vector3> points;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const int width = 10 + static_cast<int>(rng() % 30), depth = 10 + static_cast<int>(rng() % 30);
        // Cells of 0.5 and an offset from the origin make a mix-up of cell indices and world
        // positions show.
        PathGrid grid(width, depth, 0.5f, {3.0f, 0.0f, -2.0f});
        std::uniform_real_distribution<float> coin(0.0f, 1.0f);
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) grid.SetWalkable(x, z, coin(rng) >= 0.3f);
        const Vector2Int start{0, 0}, goal{width - 1, depth - 1};
        grid.SetWalkable(start.x, start.y, true);
        grid.SetWalkable(goal.x, goal.y, true);
        // At 30 % blocked some grids have no way between the corners; there is no full path to
        // smooth there, so they are skipped.
        if (search.FindPath(grid, start, goal, cells) != PathStatus::Complete) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));

        const Vector3 from = grid.CellCenter(start), to = grid.CellCenter(goal);
        SmoothPath(grid, cells, from, to, points);
        ASSERT_GE(points.size(), 2u);
        EXPECT_EQ(points.front(), from);
        EXPECT_EQ(points.back(), to);
        // Both ends are centres of path cells, so smoothing has no reason to add a point.
        EXPECT_LE(points.size(), cells.size());
        // The cost is in cells and the legs in world units: a cost of 20 is 10 units at this node
        // size.
        EXPECT_LE(FloorLength(points), search.pathCost() * grid.nodeSize() + 1e-3f);

        // Every leg stays out of every blocked cell (shrunk a hair, so that float noise at a shared
        // edge does not count).
        const float s = grid.nodeSize(), shrink = 1e-3f;
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int z = 0; z < depth; ++z)
                for (int x = 0; x < width; ++x) {
                    if (grid.IsWalkable(x, z)) continue;
                    const Vector3 c = grid.CellCenter(x, z);
                    // The slab test counts touching, yet a leg may run exactly along a wall's edge
                    // or through its corner, hence the shrunken square.
                    ASSERT_FALSE(SegmentEntersSquare(points[i - 1], points[i], c.x - s / 2 + shrink, c.x + s / 2 - shrink,
                                                     c.z - s / 2 + shrink, c.z + s / 2 - shrink))
                        << "leg " << i << " enters cell (" << x << ", " << z << ")";
                }
    }
}

struct SmoothCase {
    const char* name;
    std::vector<std::string> rows;
    std::size_t points;  // after smoothing, both ends included
    friend void PrintTo(const SmoothCase& c, std::ostream* out) { *out << c.name; }
};

class PathSmoothingCaseTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(PathSmoothingCaseTest, KeepsOnlyTheTurnsAWallForces) {
    DrawnGrid drawn(GetParam().rows);
    GridSearch search;
    std::vector<Vector2Int> cells;
    ASSERT_EQ(search.FindPath(drawn.grid, drawn.start, drawn.goal, cells), PathStatus::Complete);
    std::vector<Vector3> points;
    SmoothPath(drawn.grid, cells, drawn.grid.CellCenter(drawn.start), drawn.grid.CellCenter(drawn.goal), points);
    EXPECT_EQ(points.size(), GetParam().points);
    // The count alone would also fit legs that cross a wall, so each leg has to have a clear line
    // of sight as well.
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_TRUE(drawn.grid.HasLineOfSight(points[i - 1], points[i]));
}

// On the open floor the two ends see each other, so 2 points remain. In the other maps the wall
// has a single opening, in the last row or the third, and one turn there makes 3.
INSTANTIATE_TEST_SUITE_P(Cases, PathSmoothingCaseTest,
                         ::testing::Values(SmoothCase{"OpenFloorIsOneLeg",
                                                      {"S.........", "..........", ".........G"},
                                                      2},
                                           SmoothCase{"AroundAWallEnd",
                                                      {"S...#....", "....#....", "....#...G", "........."},
                                                      3},
                                           SmoothCase{"ThroughADoor",
                                                      {"S...#....", "....#....", ".........", "....#...G"},
                                                      3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PathSmoothingTest, AWalkStartingOffItsFirstCellHeadsForThatCellFirst) {
    DrawnGrid drawn({"#.......", "#.......", "S......G"});
    drawn.grid.SetWalkable(0, 2, false);  // the walker stands in a blocked cell
    GridSearch search;
    std::vector<Vector2Int> cells;
    // The start is given as (1, 2) because the drawn start cell has just been blocked, and a
    // search from a blocked cell fails.
    ASSERT_EQ(search.FindPath(drawn.grid, {1, 2}, drawn.goal, cells), PathStatus::Complete);
    std::vector<Vector3> points;
    const Vector3 from = drawn.grid.CellCenter(0, 1);
    SmoothPath(drawn.grid, cells, from, drawn.grid.CellCenter(drawn.goal), points);
    // The start, the first path cell and the goal. The bottom row is free from that cell onwards,
    // so the rest is one leg. The first cell must stay because the walker stands outside it, in a
    // blocked one.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], drawn.grid.CellCenter(1, 2));
}

}  // namespace
}  // namespace Eng
