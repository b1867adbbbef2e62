#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/GridSearch.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/pathfinding/PathGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/GridDijkstra.h"

namespace {

using Eng::Vector2Int;
using Eng::Vector3;

// A 128 × 128 grid with 30 % of its cells blocked at random, and 64 queries between cells that
// are connected, each at least 32 cells apart.
struct Maze {
    Eng::PathGrid grid{128, 128};
    std::vector<std::pair<Vector2Int, Vector2Int>> queries;

    Maze() {
        std::mt19937 rng(26);
        std::uniform_real_distribution<float> coin(0.0f, 1.0f);
        for (int z = 0; z < 128; ++z)
            for (int x = 0; x < 128; ++x) grid.SetWalkable(x, z, coin(rng) >= 0.3f);
        TestSupport::GridDijkstra check(128, 128, [&](int x, int z) { return grid.IsWalkable(x, z); });
        while (queries.size() < 64) {
            const Vector2Int a{static_cast<int>(rng() % 128), static_cast<int>(rng() % 128)};
            const Vector2Int b{static_cast<int>(rng() % 128), static_cast<int>(rng() % 128)};
            if (std::abs(a.x - b.x) + std::abs(a.y - b.y) < 32) continue;
            if (check.Distance(a.x, a.y, b.x, b.y) == TestSupport::GridDijkstra::kUnreachable) continue;
            queries.emplace_back(a, b);
        }
    }
};

const Maze& TheMaze() {
    static const Maze maze;
    return maze;
}

void BM_PathSearch_AStar_128x128_30pctBlocked(benchmark::State& state) {
    const Maze& maze = TheMaze();
    Eng::GridSearch search;
    std::vector<Vector2Int> cells;
    std::size_t i = 0;
    long expanded = 0;
    for (auto _ : state) {
        const auto& [from, to] = maze.queries[i++ % maze.queries.size()];
        benchmark::DoNotOptimize(search.FindPath(maze.grid, from, to, cells));
        expanded += search.expandedCount();
    }
    state.counters["expanded"] = benchmark::Counter(static_cast<double>(expanded), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathSearch_AStar_128x128_30pctBlocked)->Unit(benchmark::kMicrosecond);

// The same queries with a plain Dijkstra (the baseline A* must beat at least fivefold).
void BM_PathSearch_Dijkstra_128x128_30pctBlocked(benchmark::State& state) {
    const Maze& maze = TheMaze();
    TestSupport::GridDijkstra dijkstra(128, 128, [&](int x, int z) { return maze.grid.IsWalkable(x, z); });
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [from, to] = maze.queries[i++ % maze.queries.size()];
        benchmark::DoNotOptimize(dijkstra.Distance(from.x, from.y, to.x, to.y));
    }
}
BENCHMARK(BM_PathSearch_Dijkstra_128x128_30pctBlocked)->Unit(benchmark::kMicrosecond);

// A level of five rooms side by side (40 × 24 units, a 0.5 grid), joined by doors placed
// alternately high and low, with desks in every room, and 60 visitors each walking to a random
// spot of a random room, then to the next.
class FiveRoomLevel {
public:
    static constexpr int kAgents = 60;
    static constexpr int kObstacleLayer = 8;

    explicit FiveRoomLevel(float repathRate) : _rng(7) {
        _graph = Eng::SceneObject::Create("Floor")->AddComponent<Eng::GridGraph>();
        _graph->width = 80;
        _graph->depth = 48;
        _graph->nodeSize = 0.5f;
        _graph->collisionMask = 1 << kObstacleLayer;
        for (int wall = 0; wall < 4; ++wall) {
            const float x = -12.0f + 8.0f * wall;
            const float door = wall % 2 ? 7.0f : -7.0f;  // a 2-unit door centred here
            Box(x, (-12.0f + door - 1.0f) * 0.5f, 0.3f, door - 1.0f + 12.0f);
            Box(x, (12.0f + door + 1.0f) * 0.5f, 0.3f, 12.0f - door - 1.0f);
        }
        std::uniform_real_distribution<float> inRoom(-2.5f, 2.5f);
        for (int room = 0; room < 5; ++room)
            for (int desk = 0; desk < 3; ++desk) Box(RoomCenter(room) + inRoom(_rng), -6.0f + 6.0f * desk, 1.5f, 0.8f);
        _graph->Scan();
        for (int i = 0; i < kAgents; ++i) {
            auto* o = Eng::SceneObject::Create("Visitor" + std::to_string(i));
            o->transform()->SetPosition(RandomSpot());
            auto* agent = o->AddComponent<Eng::PathAgent>();
            agent->maxSpeed = 1.5f;
            agent->repathRate = repathRate;
            agent->SetDestination(RandomSpot());
            _agents.push_back(agent);
        }
    }

    // One frame of the game: visitors that arrived get their next spot, then the engine steps.
    void Frame() {
        for (Eng::PathAgent* agent : _agents)
            if (agent->reachedEndOfPath()) agent->SetDestination(RandomSpot());
        _engine.Step(1.0 / 60.0);
    }

    Eng::GridGraph& graph() { return *_graph; }

private:
    static float RoomCenter(int room) { return -16.0f + 8.0f * room; }

    void Box(float x, float z, float sizeX, float sizeZ) {
        auto* o = Eng::SceneObject::Create("Obstacle");
        o->SetLayer(kObstacleLayer);
        o->transform()->SetPosition({x, 0.5f, z});
        o->AddComponent<Eng::BoxCollider>()->size = {sizeX, 1.0f, sizeZ};
    }

    Vector3 RandomSpot() {
        std::uniform_real_distribution<float> x(-3.5f, 3.5f), z(-11.5f, 11.5f);
        for (;;) {
            const Vector3 p(RoomCenter(static_cast<int>(_rng() % 5)) + x(_rng), 0.0f, z(_rng));
            if (_graph->IsWalkable(p)) return p;
        }
    }

    Eng::Engine _engine;
    std::mt19937 _rng;
    Eng::GridGraph* _graph = nullptr;
    std::vector<Eng::PathAgent*> _agents;
};

// The steady state: each visitor searches again every half second, so about two searches a frame.
void BM_Frame_60VisitorsWalking_FiveRooms(benchmark::State& state) {
    FiveRoomLevel level(0.5f);
    for (int i = 0; i < 120; ++i) level.Frame();
    for (auto _ : state) level.Frame();
}
BENCHMARK(BM_Frame_60VisitorsWalking_FiveRooms)->Unit(benchmark::kMicrosecond);

// The worst frame: every visitor searches its path again, as after a rescan.
void BM_Frame_60VisitorsAllRepathing_FiveRooms(benchmark::State& state) {
    FiveRoomLevel level(1e-6f);
    for (int i = 0; i < 10; ++i) level.Frame();
    for (auto _ : state) level.Frame();
}
BENCHMARK(BM_Frame_60VisitorsAllRepathing_FiveRooms)->Unit(benchmark::kMicrosecond);

// A rescan of the whole five-room floor (3,840 cells), as after a purchase.
void BM_Scan_FiveRooms(benchmark::State& state) {
    FiveRoomLevel level(0.5f);
    for (auto _ : state) level.graph().Scan();
}
BENCHMARK(BM_Scan_FiveRooms)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
