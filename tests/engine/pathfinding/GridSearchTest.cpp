/*
 * Checks GridSearch in two ways: against a separate Dijkstra on 300 random grids, and on small
 * maps whose answer can be worked out by hand. IsLegalPath walks the returned cells, rejects
 * illegal moves and measures the length afresh, so the random and corner tests can compare that
 * length with an expected one instead of relying on the search's own cost. Where the goal cannot
 * be reached, the last cell is compared with the nearest one that Dijkstra did reach.
 */
#include "engine/pathfinding/GridSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "engine/pathfinding/PathGrid.h"
#include "tests/engine/pathfinding/GridFixture.h"
#include "tests/support/GridDijkstra.h"

namespace Eng {
namespace {

using PathfindingTest::DrawnGrid;
using TestSupport::GridDijkstra;

// Whether every step of the cell path is a legal move, and its length in cells.
::testing::AssertionResult IsLegalPath(const PathGrid& grid, const std::vector<Vector2Int>& cells, double& length) {
    // The length grows as the walk proceeds, so after a failure it covers just the steps before
    // the bad one.
    length = 0.0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!grid.IsWalkable(cells[i])) return ::testing::AssertionFailure() << "blocked cell at step " << i;
        if (i == 0) continue;
        const int dx = cells[i].x - cells[i - 1].x, dz = cells[i].y - cells[i - 1].y;
        if (std::abs(dx) > 1 || std::abs(dz) > 1 || (dx == 0 && dz == 0))
            return ::testing::AssertionFailure() << "not a neighbour at step " << i;
        // A diagonal needs both cells beside it free: going from (0, 0) to (1, 1) requires (1, 0)
        // and (0, 1) to be walkable.
        if (dx != 0 && dz != 0 &&
            (!grid.IsWalkable(cells[i - 1].x + dx, cells[i - 1].y) || !grid.IsWalkable(cells[i - 1].x, cells[i - 1].y + dz)))
            return ::testing::AssertionFailure() << "cuts a corner at step " << i;
        length += dx != 0 && dz != 0 ? std::sqrt(2.0) : 1.0;
    }
    return ::testing::AssertionSuccess();
}

TEST(GridSearchTest, FindsAShortestPathEveryTimeDijkstraDoesOnRandomGrids) {
    GridSearch search;  // one search for all grids: its reused storage must not leak between them
    std::vector<Vector2Int> cells;
    int unreachable = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        // Sides run from 4 to 43 cells and are drawn separately, so mixing up width and depth
        // shows on the grids that are not square.
        const int width = 4 + static_cast<int>(rng() % 40), depth = 4 + static_cast<int>(rng() % 40);
        const float density = 0.05f * static_cast<float>(rng() % 9);  // 0 to 40 % blocked
        PathGrid grid(width, depth);
        std::uniform_real_distribution<float> coin(0.0f, 1.0f);
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) grid.SetWalkable(x, z, coin(rng) >= density);
        Vector2Int start{static_cast<int>(rng() % width), static_cast<int>(rng() % depth)};
        Vector2Int goal{static_cast<int>(rng() % width), static_cast<int>(rng() % depth)};
        // The random fill may have blocked either end. Both are opened before Dijkstra and the
        // search run, so that a Failed status cannot come from the start cell.
        grid.SetWalkable(start.x, start.y, true);
        grid.SetWalkable(goal.x, goal.y, true);
        SCOPED_TRACE("seed " + std::to_string(seed));

        GridDijkstra dijkstra(width, depth, [&](int x, int z) { return grid.IsWalkable(x, z); });
        const double shortest = dijkstra.Distance(start.x, start.y, goal.x, goal.y);
        const PathStatus status = search.FindPath(grid, start, goal, cells);
        double length = 0.0;
        ASSERT_TRUE(IsLegalPath(grid, cells, length));
        ASSERT_EQ(cells.front(), start);
        // The cost the search reports has to agree with the length measured from its cells, on
        // partial paths as well.
        EXPECT_NEAR(search.pathCost(), length, 1e-3);

        if (shortest != GridDijkstra::kUnreachable) {
            ASSERT_EQ(status, PathStatus::Complete);
            ASSERT_EQ(cells.back(), goal);
            // The absolute term matters when start and goal fall on the same cell: the shortest
            // distance is then 0 and the relative term allows nothing.
            ASSERT_NEAR(length, shortest, 1e-6 * shortest + 1e-9);
            continue;
        }
        // Walled off: the path ends on the reachable cell nearest the goal.
        ++unreachable;
        ASSERT_EQ(status, PathStatus::Partial);
        const auto& reach = dijkstra.DistancesFrom(start.x, start.y);
        // -1 means no reachable cell seen yet; real squared distances are 0 or more.
        long long nearest = -1;
        for (int i = 0; i < width * depth; ++i) {
            if (reach[i] == GridDijkstra::kUnreachable) continue;
            // Cells are numbered row by row: with width 10, index 23 is x 3, z 2.
            const long long dx = i % width - goal.x, dz = i / width - goal.y;
            if (nearest < 0 || dx * dx + dz * dz < nearest) nearest = dx * dx + dz * dz;
        }
        const long long ex = cells.back().x - goal.x, ez = cells.back().y - goal.y;
        // Squared whole numbers compare exactly. Several cells can be equally near the goal, so
        // the distance is compared and not the cell itself.
        EXPECT_EQ(ex * ex + ez * ez, nearest);
        // A cell beyond the wall can be just as near, so the distance alone would not show that
        // the path's end is reachable.
        EXPECT_NE(reach[grid.Index(cells.back().x, cells.back().y)], GridDijkstra::kUnreachable);
    }
    EXPECT_GT(unreachable, 0);  // the seeds cover the walled-off case too
}

TEST(GridSearchTest, OnAnOpenFloorExpandsOnlyCellsAlongTheWay) {
    PathGrid grid(64, 64);
    GridSearch search;
    std::vector<Vector2Int> cells;
    // The way takes 40 diagonal and 23 straight steps, 64 cells in all. Those steps fit together
    // in many orders, which puts 24 × 41 = 984 cells on some shortest path. The bound of 128
    // therefore also fails a search that spreads over all these equally good cells.
    ASSERT_EQ(search.FindPath(grid, {0, 0}, {63, 40}, cells), PathStatus::Complete);
    // The octile distance is exact here: only cells on a shortest path get expanded.
    EXPECT_LE(search.expandedCount(), 64 * 2);
    EXPECT_NEAR(search.pathCost(), 23 + 40 * std::sqrt(2.0), 1e-3);
}

// One drawn map with the result expected from it: S is the start, G the goal and # a blocked cell.
struct CornerCase {
    const char* name;
    std::vector<std::string> rows;
    PathStatus status;
    double length;      // of the path, in cells
    bool lineOfSight;   // between the two centres
    // GoogleTest finds this through the argument's type and prints the case name in place of the
    // raw bytes.
    friend void PrintTo(const CornerCase& c, std::ostream* out) { *out << c.name; }
};

class GridSearchCornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(GridSearchCornerTest, DiagonalMovesNeverCutACorner) {
    const CornerCase& c = GetParam();
    DrawnGrid drawn(c.rows);
    GridSearch search;
    std::vector<Vector2Int> cells;
    EXPECT_EQ(search.FindPath(drawn.grid, drawn.start, drawn.goal, cells), c.status);
    double length = 0.0;
    ASSERT_TRUE(IsLegalPath(drawn.grid, cells, length));
    EXPECT_NEAR(length, c.length, 1e-6);
    // A straight line from centre to centre through the same corner is refused as well.
    EXPECT_EQ(drawn.grid.HasLineOfSight(drawn.grid.CellCenter(drawn.start), drawn.grid.CellCenter(drawn.goal)),
              c.lineOfSight);
}

// One blocked side turns the diagonal of √2 into two straight steps, length 2. With both blocked
// the start has no free neighbour, so the path stays on it with length 0. The names become part of
// the test names and must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridSearchCornerTest,
    ::testing::Values(CornerCase{"OpenDiagonal", {"S.", ".G"}, PathStatus::Complete, std::sqrt(2.0), true},
                      CornerCase{"OneSideBlocked", {"S#", ".G"}, PathStatus::Complete, 2.0, false},
                      CornerCase{"OtherSideBlocked", {"S.", "#G"}, PathStatus::Complete, 2.0, false},
                      CornerCase{"BothSidesBlocked", {"S#", "#G"}, PathStatus::Partial, 0.0, false},
                      CornerCase{"AntiDiagonal", {".G", "S#"}, PathStatus::Complete, 2.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridSearchTest, StartOnABlockedCellFails) {
    DrawnGrid drawn({"#.G"});
    GridSearch search;
    // The vector starts with a leftover cell, so the test also shows that a failed search empties
    // its output.
    std::vector<Vector2Int> cells{{9, 9}};
    EXPECT_EQ(search.FindPath(drawn.grid, {0, 0}, drawn.goal, cells), PathStatus::Failed);
    EXPECT_TRUE(cells.empty());
}

}  // namespace
}  // namespace Eng
