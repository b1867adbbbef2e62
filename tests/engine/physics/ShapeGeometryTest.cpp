/*
 * Checks the shape functions directly, without a world or a scene: ray casts, sphere sweeps,
 * contacts between two shapes, and bounding boxes. Most cases sit in tables that pair the input
 * with a result worked out by hand, and one loop per table runs them. A failure names its row
 * through SCOPED_TRACE. Distances and normals are compared only after the call has reported a hit
 * or a contact, so those columns do not matter in rows that miss.
 */
#include "engine/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "tests/support/VectorExpect.h"

namespace Eng::ShapeGeometry {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Despite the name the box can have any size, given as half extents. Turning all three world axes
// by q keeps them at right angles to one another.
Shape UnitBox(const Vector3& c, const Vector3& half, const Quaternion& q = Quaternion::identity) {
    const Vector3 axes[3] = {q * Vector3::right, q * Vector3::up, q * Vector3::forward};
    return Shape::Box(c, axes, half);
}

using TestSupport::ExpectNear;

// Directions in the table have length 1, so distances are in world units. A zero normal means that
// the normal is not checked.
struct RayCase {
    const char* name;
    Shape shape;
    Vector3 origin;
    Vector3 dir;
    float maxDistance;
    bool backFaces;
    bool hit;
    float distance;
    Vector3 normal;
};

TEST(ShapeGeometryTest, RayCastTable) {
    const Shape sphere = Shape::Sphere({0, 0, 5}, 1);
    const Shape box = UnitBox({0, 0, 5}, {1, 2, 1});
    const Shape turned = UnitBox({0, 0, 5}, {1, 1, 1}, Quaternion::Euler(0, 45, 0));
    const Shape capsule = Shape::Capsule({0, -1, 5}, {0, 1, 5}, 0.5f);
    // Turned by 45 degrees, the box points an edge at the ray. That edge is half a diagonal,
    // sqrt(2), in front of the centre, so it is met at about 3.586.
    const float diag = 5.0f - std::sqrt(2.0f);
    // Some of the sums: the box from below has half height 2, so its underside is -2 - (-10) = 8
    // away. The capsule's cap ends at 1 + 0.5 = 1.5, which is 3.5 below a start at 5. The capsule
    // miss passes 0.6 from an axis with radius 0.5. From inside, the normal still points outwards
    // and so runs along the ray.
    const RayCase cases[] = {
        {"sphere front", sphere, {0, 0, 0}, {0, 0, 1}, kInf, false, true, 4, {0, 0, -1}},
        {"sphere beyond max distance", sphere, {0, 0, 0}, {0, 0, 1}, 3.9f, false, false, 0, {}},
        {"sphere off to the side", sphere, {1.5f, 0, 0}, {0, 0, 1}, kInf, false, false, 0, {}},
        {"sphere behind the origin", sphere, {0, 0, 10}, {0, 0, 1}, kInf, false, false, 0, {}},
        {"sphere from inside, no back faces", sphere, {0, 0, 5}, {0, 1, 0}, kInf, false, false, 0, {}},
        {"sphere from inside, back faces", sphere, {0, 0, 5}, {0, 1, 0}, kInf, true, true, 1, {0, 1, 0}},
        {"box face", box, {0, 0, 0}, {0, 0, 1}, kInf, false, true, 4, {0, 0, -1}},
        {"box from below", box, {0, -10, 5}, {0, 1, 0}, kInf, false, true, 8, {0, -1, 0}},
        {"box parallel outside slab", box, {1.5f, 0, 0}, {0, 0, 1}, kInf, false, false, 0, {}},
        {"box from inside, back faces", box, {0, 0, 5}, {0, -1, 0}, kInf, true, true, 2, {0, -1, 0}},
        {"box from inside, no back faces", box, {0, 0, 5}, {0, -1, 0}, kInf, false, false, 0, {}},
        {"turned box hits its edge", turned, {0, 0, 0}, {0, 0, 1}, kInf, false, true, diag, {}},
        {"capsule side", capsule, {-5, 0, 5}, {1, 0, 0}, kInf, false, true, 4.5f, {-1, 0, 0}},
        {"capsule cap", capsule, {0, 5, 5}, {0, -1, 0}, kInf, false, true, 3.5f, {0, 1, 0}},
        {"capsule miss", capsule, {-5, 0, 5.6f}, {1, 0, 0}, kInf, false, false, 0, {}},
        {"capsule from inside, back faces", capsule, {0, 0, 5}, {0, 1, 0}, kInf, true, true, 1.5f, {0, 1, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        CastHit hit;
        const bool got = RayCast(c.shape, c.origin, c.dir, c.maxDistance, c.backFaces, hit);
        // ASSERT leaves the whole test, so the rows after a wrong result are not run; the EXPECT
        // checks below let the loop go on.
        ASSERT_EQ(got, c.hit);
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.point, c.origin + c.dir * c.distance);
        // On the turned box's edge two faces meet and either normal would do, so that row leaves
        // it at zero.
        if (c.normal.sqrMagnitude() > 0) ExpectNear(hit.normal, c.normal);
    }
}

TEST(ShapeGeometryTest, SphereCastTable) {
    const Shape box = UnitBox({0, 0, 5}, {1, 1, 1});
    // The distance is how far the sphere's centre travels, while the point lies on the shape that
    // is hit: against the face the centre stops at z = 3.5 and the touch is at z = 4.
    struct Case {
        const char* name;
        Shape shape;
        Vector3 origin;
        float radius;
        SweepResult result;
        float distance;
        Vector3 point;
    } cases[] = {
        {"box face", box, {0, 0, 0}, 0.5f, SweepResult::Hit, 3.5f, {0, 0, 4}},
        // Passes the box's x edge by 1.3: the plain ray misses, a sphere of 0.5 grazes its rounded edge.
        {"box edge", box, {1.3f, 0, 0}, 0.5f, SweepResult::Hit, 3.6f, {1, 0, 4}},
        {"box corner region miss", box, {1.4f, 1.4f, 0}, 0.5f, SweepResult::Miss, 0, {}},
        {"starts overlapping", box, {0, 0, 3.8f}, 0.5f, SweepResult::StartsInside, 0, {}},
        {"sphere against sphere", Shape::Sphere({0, 0, 5}, 1), {0, 0, 0}, 1.0f, SweepResult::Hit, 3, {0, 0, 4}},
        {"sphere against capsule", Shape::Capsule({-1, 0, 5}, {1, 0, 5}, 0.5f), {0, 0, 0}, 0.5f, SweepResult::Hit, 4,
         {0, 0, 4.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastHit hit;
        const SweepResult r = SphereCast(c.shape, c.origin, {0, 0, 1}, c.radius, kInf, hit);
        ASSERT_EQ(r, c.result);
        // A sweep that starts inside is told by its result alone; its distance and point are not
        // compared.
        if (r != SweepResult::Hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        ExpectNear(hit.point, c.point, 1e-3f);
    }
}

TEST(ShapeGeometryTest, ContactTable) {
    // The top of the floor is at y = 0, so depths can be read straight from the heights in the
    // table.
    const Shape floor = UnitBox({0, -0.5f, 0}, {10, 0.5f, 10});
    // Depth is positive for an overlap and negative for a gap. Swapping a and b turns the normal
    // round, as the swapped floor row shows.
    struct Case {
        const char* name;
        Shape a;
        Shape b;
        bool touching;
        float depth;
        Vector3 normal;  // from b to a
    } cases[] = {
        {"spheres apart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({3, 0, 0}, 1), false, -1, {-1, 0, 0}},
        {"spheres overlapping", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({1.5f, 0, 0}, 1), true, 0.5f, {-1, 0, 0}},
        {"sphere on floor", Shape::Sphere({2, 0.9f, 1}, 1), floor, true, 0.1f, {0, 1, 0}},
        {"sphere centre inside box", Shape::Sphere({0, -0.2f, 0}, 0.5f), floor, true, 0.7f, {0, 1, 0}},
        {"floor below sphere, swapped", floor, Shape::Sphere({2, 0.9f, 1}, 1), true, 0.1f, {0, -1, 0}},
        {"capsule standing on floor", Shape::Capsule({0, 0.4f, 0}, {0, 1.5f, 0}, 0.5f), floor, true, 0.1f, {0, 1, 0}},
        {"capsule lying in floor", Shape::Capsule({-1, -0.2f, 0}, {1, -0.2f, 0}, 0.5f), floor, true, 0.7f, {0, 1, 0}},
        {"capsule against wall", Shape::Capsule({-0.3f, 0.5f, 0}, {-0.3f, 1.5f, 0}, 0.5f), UnitBox({1, 1, 0}, {1, 1, 1}),
         true, 0.2f, {-1, 0, 0}},
        {"capsules crossing", Shape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.5f), Shape::Capsule({0, -1, 0.8f}, {0, 1, 0.8f}, 0.5f),
         true, 0.2f, {0, 0, -1}},
        {"box resting on floor", UnitBox({0, 0.45f, 0}, {0.5f, 0.5f, 0.5f}), floor, true, 0.05f, {0, 1, 0}},
        {"boxes apart", UnitBox({0, 3, 0}, {0.5f, 0.5f, 0.5f}), floor, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Contact contact;
        const bool got = ComputeContact(c.a, c.b, 0.0f, contact);
        // A contact may also describe a gap, with negative depth, so a true result alone does not
        // prove touching.
        ASSERT_EQ(got && contact.depth >= 0.0f, c.touching);
        // The yes-or-no test has to agree with the contact for the same pair.
        EXPECT_EQ(Overlaps(c.a, c.b), c.touching);
        if (!got) continue;
        EXPECT_NEAR(contact.depth, c.depth, 1e-3f);
        ExpectNear(contact.normal, c.normal, 1e-3f);
    }
}

TEST(ShapeGeometryTest, GapIsReportedWithinMaxGap) {
    Contact c;
    // The centres are 2.005 apart and the radii add up to 2: a gap of 0.005 lies within the
    // allowed 0.01 and comes back as a negative depth. The second pair's gap of 0.05 is too wide.
    EXPECT_TRUE(ComputeContact(Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.005f, 0, 0}, 1), 0.01f, c));
    EXPECT_NEAR(c.depth, -0.005f, 1e-4f);
    EXPECT_FALSE(ComputeContact(Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.05f, 0, 0}, 1), 0.01f, c));
}

TEST(ShapeGeometryTest, BoundsOfTurnedBoxAndCapsule) {
    const Aabb b = BoundsOf(UnitBox({1, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)));
    // The turned box reaches half a diagonal, sqrt(2), from its centre at x = 1. Turning about y
    // leaves its height alone.
    EXPECT_NEAR(b.max.x, 1 + std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.max.y, 1, 1e-4f);
    const Aabb c = BoundsOf(Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f));
    // The radius is added around both ends of the segment, so y runs from 0 - 0.5 to 2 + 0.5.
    ExpectNear(c.min, {-0.5f, -0.5f, -0.5f});
    ExpectNear(c.max, {0.5f, 2.5f, 0.5f});
}

}  // namespace
}  // namespace Eng::ShapeGeometry
