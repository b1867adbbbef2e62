/*
 * Fixes the rotation conventions the engine relies on: angles in degrees, +z forward, +y up, and
 * products that apply their right-hand factor first. Most cases rotate a known axis and look at
 * where it lands, which tests the meaning of a quaternion and not its components. Where two
 * rotations are compared, SameRotation measures the angle between them, since equal rotations may
 * have opposite signs. Degenerate input such as a zero axis, a zero direction or a zero quaternion
 * is expected to give the identity.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <type_traits>

using Eng::Quaternion;
using Eng::Vector3;

// Trivially copyable types may be copied as raw bytes; a member that breaks this stops the build
// here.
static_assert(std::is_trivially_copyable_v<Quaternion>);

namespace {

// q and -q are the same rotation, so compare what they do.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.05f; }

}  // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(90, 90, 0);
    // Pitch 90 takes forward to down; yaw 90 then leaves down alone.
    EXPECT_EQ(q * Vector3::forward, Vector3::down);
    // Roll takes right to up, then pitch takes up to forward, then yaw takes forward to right.
    EXPECT_EQ(Quaternion::Euler(90, 90, 90) * Vector3::right, Vector3::right);
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::up, Vector3::forward);
    // The product reads right to left: roll 30 first, then pitch 10, then yaw 20.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(10, 20, 30),
                             Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30)));
}

// Angles come back in one normal form, so the numbers may differ from those put in. A pitch of 100
// leans past the vertical and returns as pitch 80 with yaw and roll of 180, which is the same
// rotation; -10 returns as 350.
TEST(Quaternion, EulerAnglesComeBackInZeroTo360) {
    struct Case { Vector3 in; Vector3 out; };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{10, 20, 30}, {10, 20, 30}},
                          Case{{-10, -20, -30}, {350, 340, 330}}, Case{{0, 370, 0}, {0, 10, 0}},
                          Case{{100, 0, 0}, {80, 180, 180}}, Case{{45, 200, 300}, {45, 200, 300}}}) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-2f) << c.in;
        EXPECT_NEAR(e.y, c.out.y, 1e-2f) << c.in;
        EXPECT_NEAR(e.z, c.out.z, 1e-2f) << c.in;
        // The upper end is excluded: a tiny negative angle must not wrap to exactly 360.
        EXPECT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360) << e;
    }
    // Gimbal lock: the rotation survives even though the angles are not unique.
    for (const Vector3 in : {Vector3(90, 30, 40), Vector3(-90, 30, 40)}) {
        // At a pitch of ±90 yaw and roll turn about the same line, so the check goes through a
        // second Euler call and compares rotations, not angles.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(Quaternion::Euler(in).eulerAngles()), Quaternion::Euler(in))) << in;
    }
}

TEST(Quaternion, AngleAxisAndInverse) {
    // The axis need not have unit length; ToAngleAxis below gives it back as the unit vector up.
    const Quaternion q = Quaternion::AngleAxis(90, Vector3(0, 5, 0));
    EXPECT_EQ(q * Vector3::forward, Vector3::right);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3::up);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
}

TEST(Quaternion, LookRotationPointsForwardAlongTheGivenDirection) {
    // None of these directions is vertical, so the default up gives a definite roll; the vertical
    // case follows after the loop.
    for (const Vector3 dir : {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(1, 1, 1), Vector3(-3, 0.5f, 2)}) {
        const Quaternion q = Quaternion::LookRotation(dir);
        EXPECT_EQ(q * Vector3::forward, dir.normalized()) << dir;
        // Up stays in the vertical plane through the direction, so the right axis stays level.
        EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f) << dir;
        EXPECT_GT((q * Vector3::up).y, 0.0f) << dir;
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);  // up parallel to forward
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // The second argument replaces the default up. It is perpendicular to forward here, so the
    // rotated up meets it exactly.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
}

// Lengths are ignored, hence the normalized vectors on both sides. For opposite vectors many axes
// give a valid half turn, so the test asks only where the start vector ends up.
TEST(Quaternion, FromToRotation) {
    struct Case { Vector3 from, to; };
    for (const Case& c : {Case{Vector3::right, Vector3::up}, Case{Vector3(1, 2, 3), Vector3(-2, 0, 1)},
                          Case{Vector3::forward, Vector3::back}, Case{Vector3::right, Vector3::left},
                          Case{Vector3::up, Vector3(0, 3, 0)}}) {
        EXPECT_EQ(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized())
            << c.from << " -> " << c.to;
    }
}

// Yaw 10 and yaw 350 are 20 degrees apart through 0. Halfway along the short arc is the identity;
// blending the angle numbers would give 180.
TEST(Quaternion, InterpolationTakesTheShortArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity));
    // Slerp clamps its factor, so 2 stops at the end rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, Quaternion::Euler(0, 40, 0), 0.25f),
                             Quaternion::Euler(0, 10, 0)));
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, step), 30.0f, 1e-2f);
    // The allowed 180 degrees exceed the 20 that remain, so the step ends on the target without
    // overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 180), b);
}

TEST(Quaternion, CompositionAndNormalizing) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // (yaw * pitch) pitches first: forward -> down, then yaw leaves down alone.
    EXPECT_EQ((yaw * pitch) * Vector3::forward, Vector3::down);
    // Here yaw acts first and takes forward to right; pitch turns about that same axis and leaves
    // it in place.
    EXPECT_EQ((pitch * yaw) * Vector3::forward, pitch * Vector3::right);
    EXPECT_EQ(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    EXPECT_FLOAT_EQ(Quaternion::Dot(Quaternion::identity, Quaternion::identity), 1.0f);
}
