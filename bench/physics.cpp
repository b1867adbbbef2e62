/*
 * Times sphere overlap queries over 10,000 shapes by two methods, then whole physics steps in a
 * populated scene. The two query benchmarks share one world, built on first use and kept until the
 * process ends, and walk through the same points, so the query method is what differs between
 * them. The step benchmark builds its own engine and scene, and each timed step continues from
 * where the previous one left the bodies.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace {

using Eng::Collider;
using Eng::CollisionWorld;
using Eng::Vector3;
using Eng::ShapeGeometry::Shape;

// Makes a distinct, non-null handle without creating a collider: i = 0 gives address 16, i = 9999
// gives 160000. No object lives there, so a handle may be compared or stored but not dereferenced.
Collider* Tag(int i) { return reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(i + 1) * 16); }

// 10,000 colliders spread over a 200 x 200 floor, like a large level.
CollisionWorld& TenThousand() {
    static CollisionWorld world = [] {
        CollisionWorld w;
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> xz(-100, 100), size(0.3f, 1.5f);
        const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
        for (int i = 0; i < 10000; ++i) {
            const Vector3 c(xz(rng), size(rng), xz(rng));
            // Odd i makes a box and even i a sphere, 5,000 of each. The last flag is true only for
            // spheres whose i also divides by 3, so for i = 0, 6, 12 and so on.
            if (i % 2) w.Add(Tag(i), Shape::Box(c, axes, {size(rng), size(rng), size(rng)}), 0, false);
            else w.Add(Tag(i), Shape::Sphere(c, size(rng)), 0, i % 3 == 0);
        }
        return w;
    }();
    return world;
}

std::vector<Vector3> Probes() {
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> xz(-100, 100);
    std::vector<Vector3> p;
    // The points stay inside the floor's range, at a height the shapes can reach, and are drawn
    // before timing starts.
    for (int i = 0; i < 256; ++i) p.emplace_back(xz(rng), 1.0f, xz(rng));
    return p;
}

void BM_OverlapSphere_BroadPhase(benchmark::State& state) {
    CollisionWorld& world = TenThousand();
    const auto probes = Probes();
    std::vector<Collider*> results(50);
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps after 256 queries, so a long run repeats the same mix of crowded and
        // sparse places.
        benchmark::DoNotOptimize(world.OverlapSphereNonAlloc(probes[i++ % probes.size()], 2.0f, results, -1,
                                                             Eng::QueryTriggerInteraction::UseGlobal));
    }
}
BENCHMARK(BM_OverlapSphere_BroadPhase);

void BM_OverlapSphere_TestAll(benchmark::State& state) {
    CollisionWorld& world = TenThousand();
    const auto probes = Probes();
    std::vector<Collider*> results(50);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.OverlapSphereBruteForce(probes[i++ % probes.size()], 2.0f, results, -1,
                                                               Eng::QueryTriggerInteraction::UseGlobal));
    }
}
BENCHMARK(BM_OverlapSphere_TestAll);

// One physics step: 200 dynamic bodies walking over a floor among 2,000 static colliders.
void BM_PhysicsStep_200BodiesAmong2000Static(benchmark::State& state) {
    Eng::Engine engine;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> xz(-60, 60), dir(-1, 1);
    auto* floor = Eng::SceneObject::Create("Floor")->AddComponent<Eng::BoxCollider>();
    // The floor is 1 unit thick, so a centre at -0.5 puts its top at height 0, where the static
    // boxes, centred at 0.5, stand.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->size = {200, 1, 200};
    for (int i = 0; i < 2000; ++i) {
        auto* o = Eng::SceneObject::Create("Static");
        o->transform()->SetPosition({xz(rng), 0.5f, xz(rng)});
        o->AddComponent<Eng::BoxCollider>()->size = {0.8f, 1, 0.8f};
    }
    std::vector<Eng::Rigidbody*> bodies;
    for (int i = 0; i < 200; ++i) {
        auto* o = Eng::SceneObject::Create("Body");
        o->transform()->SetPosition({xz(rng), 1.0f, xz(rng)});
        o->AddComponent<Eng::CapsuleCollider>();
        auto* body = o->AddComponent<Eng::Rigidbody>();
        body->constraints = Eng::RigidbodyConstraints::FreezeRotation;
        // Each horizontal component lies between -4 and 4. It is set once, so later steps work
        // with whatever velocity the simulation has left.
        body->velocity = Vector3(dir(rng), 0, dir(rng)) * 4.0f;
        bodies.push_back(body);
    }
    // One step runs untimed, which keeps first-step work on the newly created scene out of the
    // result.
    Eng::Physics::Simulate(0.02f);
    for (auto _ : state) Eng::Physics::Simulate(0.02f);
}
BENCHMARK(BM_PhysicsStep_200BodiesAmong2000Static)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
