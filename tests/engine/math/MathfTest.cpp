/*
 * Pins down the scalar math helpers at the inputs where implementations tend to differ: midpoints,
 * values outside the integer range, reversed or empty ranges, and angles across the 360 degree
 * seam. Results that must be exact use EXPECT_EQ, while those that gather round-off get a
 * tolerance. SmoothDamp is the one helper here that carries state between calls, through the
 * velocity its caller passes in.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

using Eng::Mathf;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

TEST(Mathf, RoundSendsMidpointsToTheEvenNeighbour) {
    struct Case { float in; float out; };
    for (const Case c : {Case{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, 0.0f},
                         {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999998f, 2.0f}, {2.5000002f, 3.0f},
                         {-2.6f, -3.0f}, {8388609.0f, 8388609.0f}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Eng::RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(Eng::RoundHalfToEven(-3.5), -4.0);
}

// Casting an out-of-range or NaN float to an integer is undefined in C++, so these conversions
// pick a result: the nearest limit, or 0 for NaN.
TEST(Mathf, IntegerConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(kInf), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-kInf), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Eng::SaturateCast<int64_t>(1e300), INT64_MAX);
    EXPECT_EQ(Eng::SaturateCast<int64_t>(-9.3e18), INT64_MIN);
    // Still inside the range, which ends near -9.22e18, so it must convert normally and not
    // saturate.
    EXPECT_EQ(Eng::SaturateCast<int64_t>(-9.2e18), static_cast<int64_t>(-9.2e18));
    EXPECT_EQ(Eng::SaturateCast<int>(2147483647.0), INT_MAX);
    EXPECT_EQ(Eng::SaturateCast<int>(-2147483648.9), INT_MIN);
}

TEST(Mathf, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10);  // lower bound tested first
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero; the result is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_NEAR(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
}

TEST(Mathf, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

// Repeat wraps negatives upward, so -10 becomes 350, and a zero length gives 0. PingPong with
// length 2 has a period of 4: 3 is on the way back at 4 - 3 = 1, and 5 is on the way up again at
// 1.
TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
}

// Differences are wrapped so that a half turn comes out as +180: 540 wraps to 180, and -90 to 90
// is also +180.
TEST(Mathf, AnglesTakeTheShortWay) {
    struct Case { float from, to, delta; };
    for (const Case c : {Case{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                         {0.0f, 540.0f, 180.0f}, {-90.0f, 90.0f, 180.0f}, {30.0f, 30.0f, 0.0f}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " -> " << c.to;
    }
    // The result is not wrapped back: 350 plus half of the 20 degree way is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // A step longer than the 20 degrees left returns the target as given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // The velocity must be handed back on each step; 200 steps of 0.02 s cover 4 s, long
        // against the smoothing time of 0.3 s.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 0.02f);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    velocity = 0.0f;
    // A speed limit of 1 unit per second lets it move at most 0.02 per 0.02 s step.
    EXPECT_LE(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.01f, 1.0f, 0.02f), 0.0201f);
}

TEST(Mathf, SignApproximatelyAndMinMax) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // 1.0000001f is the next float after 1, so this allows round-off but not a difference of 1e-5.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    EXPECT_EQ(Mathf::Abs(-2), 2);
    static_assert(Mathf::Clamp01(2.0f) == 1.0f);
}
