#include "engine/pathfinding/GridGraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/engine/pathfinding/PathfindingWorld.h"

namespace Eng {
namespace {

using PathfindingTest::PathfindingWorld;

class GridGraphTest : public PathfindingWorld {};

struct ScanCase {
    const char* name;
    std::function<void(GridGraphTest&)> build;
    int blocked;  // cells
};

// A unit box in the middle: the cells within 0.375 (1.5 × 0.5 / 2) of it are the 4 × 4 whose
// centres lie at ±0.25 and ±0.75.
const std::vector<ScanCase> kScanCases = {
    {"SolidBoxOfTheMask", [](GridGraphTest& t) { t.Box("Box", 0, 0, 1, 1); }, 16},
    {"Trigger",
     [](GridGraphTest& t) { t.Box("Zone", 0, 0, 1, 1)->isTrigger = true; },
     0},
    {"OtherLayer",
     [](GridGraphTest& t) { t.Box("Prop", 0, 0, 1, 1)->sceneObject()->SetLayer(0); },
     0},
    {"Disabled",
     [](GridGraphTest& t) { t.Box("Off", 0, 0, 1, 1)->SetEnabled(false); },
     0},
    {"FloorInTheMask",
     [](GridGraphTest& t) {
         BoxCollider* floor = t.Box("Ground", 0, 0, 10, 10);
         floor->transform()->SetPosition({0, -0.5f, 0});  // its top is the floor itself
     },
     0},
    {"AboveTheCollisionHeight",
     [](GridGraphTest& t) { t.Box("Lamp", 0, 0, 1, 1)->transform()->SetPosition({0, 3.0f, 0}); },
     0},
    {"LowStep",
     [](GridGraphTest& t) {
         BoxCollider* step = t.Box("Step", 0, 0, 1, 1);
         step->size = {1, 0.2f, 1};
         step->transform()->SetPosition({0, 0.1f, 0});
     },
     16},
};

TEST_F(GridGraphTest, ScanBlocksTheCellsNearSolidCollidersOfItsMaskOnly) {
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(c.name);
        for (Collider* o : obstacles) Object::DestroyImmediate(o->sceneObject());
        obstacles.clear();
        c.build(*this);
        graph->Scan();
        const PathGrid& grid = graph->grid();
        EXPECT_EQ(grid.nodeCount() - grid.walkableCount(), c.blocked);
        if (c.blocked == 16) {
            EXPECT_FALSE(graph->IsWalkable({0.7f, 0, -0.7f}));
            EXPECT_TRUE(graph->IsWalkable({1.1f, 0, 0}));
        }
    }
}

TEST_F(GridGraphTest, PathsOverRealObstaclesKeepClearOfThemAndOnTheGrid) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> at(-4.5f, 4.5f), size(0.3f, 2.0f);
    for (int i = 0; i < 12; ++i) Box("Box" + std::to_string(i), at(rng), at(rng), size(rng), size(rng));
    auto* round = SceneObject::Create("Pillar");
    round->SetLayer(kObstacleLayer);
    round->transform()->SetPosition({1.0f, 0.5f, -1.0f});
    obstacles.push_back(round->AddComponent<SphereCollider>());
    graph->Scan();

    std::vector<Vector3> points;
    int complete = 0;
    for (int q = 0; q < 200; ++q) {
        const Vector3 from(at(rng), 0, at(rng)), to(at(rng), 0, at(rng));
        if (InsideAnObstacle(from)) continue;
        const PathStatus status = graph->FindPath(from, to, points);
        ASSERT_NE(status, PathStatus::Failed);
        complete += status == PathStatus::Complete;
        // The walk may start in a cell the obstacles' margin blocks; from the first cell on it
        // never touches an obstacle.
        for (std::size_t i = 2; i < points.size(); ++i)
            for (int s = 0; s <= 50; ++s) {
                const Vector3 p = Vector3::Lerp(points[i - 1], points[i], s / 50.0f);
                ASSERT_FALSE(InsideAnObstacle(p)) << "query " << q << " leg " << i;
                ASSERT_TRUE(graph->Contains(p));
            }
    }
    EXPECT_GT(complete, 50);  // most destinations lie on free floor
}

TEST_F(GridGraphTest, ARescanSeesAnObstacleThatAppeared) {
    std::vector<Vector3> points;
    ASSERT_EQ(graph->FindPath({-4, 0, 0}, {4, 0, 0}, points), PathStatus::Complete);
    EXPECT_EQ(points.size(), 2u);
    const int scans = graph->scanCount();

    Box("Wall", 0, 0, 0.5f, 6);
    graph->FindPath({-4, 0, 0}, {4, 0, 0}, points);
    EXPECT_EQ(points.size(), 2u) << "obstacles count from the next scan";

    graph->Scan();
    EXPECT_EQ(graph->scanCount(), scans + 1);
    ASSERT_EQ(graph->FindPath({-4, 0, 0}, {4, 0, 0}, points), PathStatus::Complete);
    EXPECT_EQ(points.size(), 4u);  // round one end of the wall: a corner on either side of it
    for (std::size_t i = 1; i < points.size(); ++i)
        for (int s = 0; s <= 100; ++s) EXPECT_FALSE(InsideAnObstacle(Vector3::Lerp(points[i - 1], points[i], s / 100.0f)));
}

TEST_F(GridGraphTest, ADestinationOffTheWalkableCellsGivesAPartialPathToTheNearestCell) {
    Box("Crate", 2, 0, 1, 1);
    std::vector<Vector3> points;
    // Inside the crate (its margin blocks the cells whose centres lie within 0.75 of its middle),
    // and off the grid beyond its edge.
    EXPECT_EQ(graph->FindPath({-3, 0, 0}, {2.1f, 0, 0.3f}, points), PathStatus::Partial);
    EXPECT_EQ(points.back(), Vector3(2.25f, 0, 1.25f));
    EXPECT_EQ(graph->FindPath({-3, 0, 0}, {-9, 0, 1.1f}, points), PathStatus::Partial);
    EXPECT_EQ(points.back(), Vector3(-4.75f, 0, 1.25f));
}

}  // namespace
}  // namespace Eng
