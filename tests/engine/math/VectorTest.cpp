/*
 * Checks the vector types for arithmetic, geometry, interpolation and conversion into one another.
 * Vector3 gets the fullest treatment, and the others repeat the main cases and add what is
 * particular to them. Vector comparisons through EXPECT_EQ use the types' own operator==, which
 * for Vector3 tolerates round-off, so they are looser than they look. Vectors too short to have a
 * direction give defined results instead of a division by zero.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

using Eng::Vector2;
using Eng::Vector2Int;
using Eng::Vector3;
using Eng::Vector4;

static_assert(std::is_trivially_copyable_v<Vector2> && std::is_trivially_copyable_v<Vector3> &&
              std::is_trivially_copyable_v<Vector4> && std::is_trivially_copyable_v<Vector2Int>);
// Evaluated at compile time, so these operations must stay constexpr, the comparison included.
static_assert(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward);
static_assert(Vector3(1, 2, 3) + Vector3::one * 2.0f == Vector3(3, 4, 5));

// The tolerance lies between the differences tried here: 1e-6 passes as equal, while 2e-5 does
// not, even next to zero.
TEST(Vector3, EqualityToleratesRoundOffOnly) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(0, 0, 2e-5f));
}

TEST(Vector3, LengthsAndNormalizing) {
    const Vector3 v(3, 0, 4);
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_EQ(v.normalized(), Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);  // too short to have a direction
    Vector3 w(0, 0, 2);
    w.Normalize();
    EXPECT_EQ(w, Vector3::forward);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero, v), 5.0f);
}

// The three axes follow in a cycle: right × up = forward, up × forward = right, forward × right =
// up. Swapping the two arguments flips the sign.
TEST(Vector3, ProductsFollowTheLeftHandedConvention) {
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(2, 5, 3));
}

TEST(Vector3, Interpolation) {
    const Vector3 a(0, 0, 0), b(10, 20, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 5, 0));
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 30, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    // The target is 1 away and the step is 3, so it stops on the target.
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
    // Slerp blends direction and length separately: halfway between lengths 2 and 4 is 3, and
    // halfway through the right angle is 45 degrees.
    const Vector3 half = Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f);
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right), 45.0f, 1e-3f);
    // The angle limit is in radians, unlike the degrees that Angle returns. A quarter turn is
    // enough to reach the new direction, but the length may change by just 1, from 1 to 2 of the
    // 5.
    const Vector3 turned = Vector3::RotateTowards(Vector3(1, 0, 0), Vector3(0, 0, 5), Eng::Mathf::PI / 2, 1);
    EXPECT_EQ(turned, Vector3(0, 0, 2));
}

TEST(Vector3, ProjectionsAndAngles) {
    const Vector3 v(3, 4, 5);
    // The length of the axis does not matter: (0, 2, 0) picks out the same y part as a unit vector
    // would.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up), Vector3(3, 0, 5));
    // A zero normal defines no plane, so the vector is returned unchanged.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::left), 180.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 and must not become NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // Seen from above (along +y), turning from forward to right is clockwise in a left-handed frame.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.0f, 1e-4f);
}

TEST(Vector3, SmoothDampReachesTheTarget) {
    Vector3 velocity;
    Vector3 position;
    // Velocity is carried from step to step. The 300 steps cover 6 s, thirty times the smoothing
    // time, so what remains is below the tolerance of the comparison.
    for (int i = 0; i < 300; ++i) position = Vector3::SmoothDamp(position, Vector3(3, 0, 4), velocity, 0.2f, 100, 0.02f);
    EXPECT_EQ(position, Vector3(3, 0, 4));
}

TEST(Vector3, IndexingAndConversions) {
    Vector3 v(1, 2, 3);
    v[2] = 9;
    EXPECT_EQ(v[0] + v[1] + v[2], 12.0f);
    // Indexing is bounds checked and throws, rather than reading past the last component.
    EXPECT_THROW(v[3], std::out_of_range);
    // Converts without a cast: z is dropped on the way to Vector2 and filled with 0 on the way
    // back.
    const Vector2 flat = v;
    EXPECT_EQ(flat, Vector2(1, 2));
    const Vector3 raised = Vector2(4, 5);
    EXPECT_EQ(raised, Vector3(4, 5, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

TEST(Vector2, EssentialsMatchTheThreeDimensionalOnes) {
    EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2::zero, Vector2(3, 4)), 5.0f);
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2(2, 4), 0.5f), Vector2(1, 2));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 4), Vector2(0, 4));
    // In the plane, positive means counter-clockwise, from right to up.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    // The product works component by component: 1 × 3 and 2 × 4. It is not a dot product.
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_THROW(Vector2()[2], std::out_of_range);
}

TEST(Vector2Int, IntegerVectors) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int::one * 3, Vector2Int(4, 5));
    // Integer division cuts toward zero, so -7 / 2 is -3, whereas FloorToInt below goes down from
    // -0.5 to -1.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    // Midpoints go to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.9f)), Vector2Int(-1, 1));
    Vector2Int v(10, -10);
    // Changes the vector in place, each component on its own: 10 falls to 5 and -10 rises to 0.
    v.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(v, Vector2Int(5, 0));
    const Vector2 asFloat = Vector2Int(1, 2);
    EXPECT_EQ(asFloat, Vector2(1, 2));
}

// The fourth component counts like the others: four ones have length √4 = 2, and the dot product
// with one adds up 1 + 2 + 3 + 4 = 10.
TEST(Vector4, Essentials) {
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
    EXPECT_EQ(Vector4(0, 0, 0, 2).normalized(), Vector4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4::one), 10.0f);
    EXPECT_EQ(Vector4::Lerp(Vector4::zero, Vector4(2, 2, 2, 2), 0.5f), Vector4::one);
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
}
