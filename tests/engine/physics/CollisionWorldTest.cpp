/*
 * Checks a collision world by itself, with shapes added directly and no scene or engine running.
 * One test puts thousands of random shapes through adds, moves and removals, then compares the
 * overlap query with a brute-force scan. The others line up a few shapes along the z axis, where
 * the right hit can be worked out by hand. Entries are told apart by made-up collider pointers,
 * which may be compared but must not be dereferenced.
 */
#include "engine/physics/CollisionWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

namespace Eng {
namespace {

using ShapeGeometry::Shape;

// The world never looks behind collider pointers, so tests tag entries with fake ones.
Collider* Tag(int i) { return reinterpret_cast<Collider*>(static_cast<std::uintptr_t>(i + 1) * 16); }

// Takes half extents, so a box at z = 5 with half 1 spans z = 4 to 6. The axes are the world axes.
Shape Box(const Vector3& c, const Vector3& half) {
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    return Shape::Box(c, axes, half);
}

// A set drops the order, since the two queries need not visit the entries in the same one.
std::set<Collider*> AsSet(std::span<Collider*> s) { return {s.begin(), s.end()}; }

TEST(CollisionWorldTest, BroadPhaseAgreesWithBruteForceThroughAddMoveRemove) {
    CollisionWorld world;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-50, 50), size(0.2f, 3);
    std::vector<int> handles;
    auto randomShape = [&]() -> Shape {
        switch (rng() % 3) {
            case 0: return Shape::Sphere({pos(rng), pos(rng), pos(rng)}, size(rng));
            case 1: {
                const Vector3 a(pos(rng), pos(rng), pos(rng));
                // The second end lies at least 0.2 away in x and in y, so the segment cannot
                // shrink to a point.
                return Shape::Capsule(a, a + Vector3(size(rng), size(rng), 0), size(rng) * 0.5f);
            }
            default: return Box({pos(rng), pos(rng), pos(rng)}, {size(rng), size(rng), size(rng)});
        }
    };
    for (int i = 0; i < 2000; ++i) handles.push_back(world.Add(Tag(i), randomShape(), i % 4, false));
    // Updated shapes all move to layer 1, the layer that half of the queries below ask for.
    for (int i = 0; i < 500; ++i) world.Update(handles[rng() % handles.size()], randomShape(), 1, false);
    for (int i = 0; i < 300; ++i) {
        const int k = static_cast<int>(rng() % handles.size());
        // The handle leaves the list along with its entry, so it is neither removed twice nor
        // updated later.
        world.Remove(handles[k]);
        handles.erase(handles.begin() + k);
    }
    EXPECT_EQ(world.Count(), 1700);
    // With 4000 slots for 1700 entries neither query can run out of room; two cut-off results
    // could differ without either being wrong.
    std::vector<Collider*> a(4000), b(4000);
    for (int q = 0; q < 200; ++q) {
        const Vector3 c(pos(rng), pos(rng), pos(rng));
        const float r = size(rng) * 3;
        const int mask = q % 2 ? LayerMasks::AllLayers : (1 << 1);
        const int na = world.OverlapSphereNonAlloc(c, r, a, mask, QueryTriggerInteraction::UseGlobal);
        const int nb = world.OverlapSphereBruteForce(c, r, b, mask, QueryTriggerInteraction::UseGlobal);
        // Just the first na and nb slots belong to this query; the rest may hold pointers from
        // earlier ones.
        ASSERT_EQ(AsSet({a.data(), size_t(na)}), AsSet({b.data(), size_t(nb)}));
    }
}

TEST(CollisionWorldTest, RaycastFirstHitIsTheNearestAndMasksFilter) {
    CollisionWorld world;
    world.Add(Tag(0), Box({0, 0, 10}, {1, 1, 1}), 0, false);
    // The nearest box is added second, so returning the first entry added would fail. Its near
    // face is at z = 5 - 1 = 4.
    world.Add(Tag(1), Box({0, 0, 5}, {1, 1, 1}), LayerMasks::IgnoreRaycastLayer, false);
    world.Add(Tag(2), Shape::Sphere({0, 0, 20}, 1), 3, true);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 1e9f, LayerMasks::AllLayers, QueryTriggerInteraction::UseGlobal));
    EXPECT_EQ(hit.collider, Tag(1));
    EXPECT_FLOAT_EQ(hit.distance, 4);
    // The default mask leaves out the near box's layer, so the ray goes on to the box at z = 10.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 1e9f, LayerMasks::DefaultRaycastLayers,
                              QueryTriggerInteraction::UseGlobal));
    EXPECT_EQ(hit.collider, Tag(0));
    // Only the trigger lies on layer 3.
    EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 1e9f, 1 << 3, QueryTriggerInteraction::Collide));
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 1e9f, 1 << 3, QueryTriggerInteraction::Ignore));
    // UseGlobal defers to this switch; with it off the trigger is passed over, just as with
    // Ignore.
    world.queriesHitTriggers = false;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, hit, 1e9f, 1 << 3, QueryTriggerInteraction::UseGlobal));
    // A zero direction gives no ray, so the result is a plain miss.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, hit, 1e9f, LayerMasks::AllLayers, QueryTriggerInteraction::UseGlobal));
}

TEST(CollisionWorldTest, AllHitsFillTheBufferAndStopWhenFull) {
    CollisionWorld world;
    // Centres lie at z = 5, 8, 11 and so on, with a gap of 1 between neighbouring spheres.
    for (int i = 0; i < 30; ++i) world.Add(Tag(i), Shape::Sphere({0, 0, 3.0f * i + 5}, 1), 0, false);
    std::vector<RaycastHit> buffer(20);
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(world.RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, buffer, inf, -1, QueryTriggerInteraction::UseGlobal), 20);
    // Near faces are at 4, 7 and 10, so a reach of 9.5 takes in two.
    EXPECT_EQ(world.RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, buffer, 9.5f, -1, QueryTriggerInteraction::UseGlobal), 2);
    EXPECT_EQ(world.RaycastNonAlloc({5, 0, 0}, {0, 0, 1}, buffer, inf, -1, QueryTriggerInteraction::UseGlobal), 0);
    // The line passes 1.8 from the centres: a plain ray would miss, but the two radii add up to 2.
    EXPECT_EQ(world.SphereCastNonAlloc({1.8f, 0, 0}, 1, {0, 0, 1}, buffer, inf, -1, QueryTriggerInteraction::UseGlobal), 20);
    // A sweep that starts inside the first sphere reports it at distance 0.
    const int n = world.SphereCastNonAlloc({0, 0, 5}, 0.5f, {0, 0, 1}, buffer, 2, -1, QueryTriggerInteraction::UseGlobal);
    // The second sphere is touched after 8 - 1.5 - 5 = 1.5, within the reach of 2; the third would
    // need 4.5.
    ASSERT_EQ(n, 2);
    const auto first = std::find_if(buffer.begin(), buffer.begin() + n, [](const RaycastHit& h) { return h.collider == Tag(0); });
    ASSERT_NE(first, buffer.begin() + n);
    EXPECT_EQ(first->distance, 0);
    // Both centres are at z = 5, so they give no direction apart; the expected normal is the
    // reverse of the sweep.
    EXPECT_EQ(first->normal, Vector3(0, 0, -1));
    // The single-hit sweep skips what it starts in.
    RaycastHit hit;
    ASSERT_TRUE(world.SphereCast({0, 0, 5}, 0.5f, {0, 0, 1}, hit, inf, -1, QueryTriggerInteraction::UseGlobal));
    EXPECT_EQ(hit.collider, Tag(1));
    std::vector<Collider*> few(3);
    // All 30 spheres are within 100 of z = 20, so the count comes from the size of the buffer.
    EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 20}, 100, few, -1, QueryTriggerInteraction::UseGlobal), 3);
}

}  // namespace
}  // namespace Eng
