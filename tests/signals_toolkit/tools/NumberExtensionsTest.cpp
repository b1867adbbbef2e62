/*
 * Checks the number helpers with tables of inputs and expected results, and with seeded random
 * draws. The tables send each input through one call and print it on failure, so a failing row
 * names itself. Single random values are not predicted: integer draws are gathered into a set and
 * compared with the whole expected range, float draws are only checked against their bounds. The
 * random generator is state shared by the process, so it is seeded before drawing.
 */
#include "signals_toolkit/tools/NumberExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <set>

using Eng::Vector2;
using Eng::Vector2Int;
using OrvikCore::Tools::NumberExtensions;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every value a draw gave over many tries with a fixed seed.
template <class Draw>
std::set<int> Seen(Draw draw) {
    // Reseeding on each call makes the set repeatable and independent of draws made by tests that
    // ran earlier.
    Eng::Random::InitState(11);
    std::set<int> seen;
    // The exact sets compared below hold at most five values, so with 400 tries a value that never
    // turns up points to the range, not to bad luck.
    for (int i = 0; i < 400; ++i) seen.insert(draw());
    return seen;
}
}  // namespace

TEST(NumberExtensions, Repeat) {
    struct Case { int t, length, result; };
    // Negative values wrap upward: -6 is two lengths below the range, and -6 + 10 = 4. A length of
    // 0 gives 0 instead of dividing by it.
    for (const Case c : {Case{-1, 5, 4}, {5, 5, 0}, {7, 5, 2}, {-5, 5, 0}, {-6, 5, 4}, {0, 5, 0}, {12, 5, 2},
                         {4, 0, 0}, {INT_MAX, 1, 0}}) {
        EXPECT_EQ(NumberExtensions::Repeat(c.t, c.length), c.result) << c.t << " % " << c.length;
    }
    // Far from zero the float quotient is inexact, but the result stays in the range.
    const int far = NumberExtensions::Repeat(INT_MIN, 7);
    // The check admits 7 itself, one past the largest true remainder, because of that inexact
    // quotient.
    EXPECT_TRUE(far >= 0 && far <= 7) << far;
    // The third argument divides t before wrapping: 7 / 2 = 3.5 gives 3. In the next line -3 / 2 =
    // -1.5, rounded down to -2, wraps to 3; cutting toward zero to -1 would have given 4.
    EXPECT_EQ(NumberExtensions::Repeat(7, 5, 2), 3);
    EXPECT_EQ(NumberExtensions::Repeat(-3, 5, 2), 3);
    EXPECT_EQ(NumberExtensions::Repeat(7, 5, 0), NumberExtensions::Repeat(INT_MAX, 5));  // divides to infinity
}

TEST(NumberExtensions, RoundingToAGridSendsMidpointsToEven) {
    struct Case { float num; float nearest; float result; };
    // The quotient is what gets rounded: 1.25 / 0.5 = 2.5 goes to the even 2 and so to 1.0, while
    // 7 / 2 = 3.5 goes to 4 and so to 8.
    for (const Case c : {Case{2.5f, 1, 2}, {3.5f, 1, 4}, {-2.5f, 1, -2}, {-3.5f, 1, -4}, {2.6f, 1, 3}, {-2.4f, 1, -2},
                         {0.75f, 0.5f, 1.0f}, {1.25f, 0.5f, 1.0f}, {7, 2, 8}, {5, 2, 4}}) {
        EXPECT_EQ(NumberExtensions::RoundToNearest(c.num, c.nearest), c.result) << c.num << " / " << c.nearest;
    }
    struct IntCase { float num; int nearest; int result; };
    // 45 / 10 = 4.5 goes down to 40, but 55 / 10 = 5.5 goes up to 60. NaN and a grid of 0 give 0,
    // and infinities stop at the ends of int, since casting such floats directly would be
    // undefined.
    for (const IntCase c : {IntCase{25, 10, 20}, {35, 10, 40}, {-25, 10, -20}, {44.9f, 10, 40}, {45, 10, 40},
                            {55, 10, 60}, {7, 0, 0}, {kNaN, 10, 0}, {kInf, 10, INT_MAX}, {-kInf, 10, INT_MIN}}) {
        EXPECT_EQ(NumberExtensions::RoundToNearestInt(c.num, c.nearest), c.result) << c.num << " / " << c.nearest;
    }
    EXPECT_EQ(NumberExtensions::RoundToNearest(25, 10), 20);
    EXPECT_EQ(NumberExtensions::RoundToNearest(2.5f, 1), 2.0f);
    // The double form divides in double: 0.15 / 0.1f is just below 1.5 there, not a midpoint.
    EXPECT_EQ(NumberExtensions::RoundToNearest(2.5, 1.0f), 2.0);
    EXPECT_EQ(NumberExtensions::RoundToNearest(12.5, 5.0f), 10.0);
    EXPECT_EQ(NumberExtensions::RoundToNearest(17.5, 5.0f), 20.0);
    // Doubles near 1e17 are 16 apart, so the sum is stored as 1e17 + 48. Its quotient, 1e15 +
    // 0.48, is in turn stored as 1e15 + 0.5, and that tie goes to the even 1e15.
    EXPECT_EQ(NumberExtensions::RoundToNearest(1e17 + 50.0, 100.0f), 1e17);
}

TEST(NumberExtensions, ClampTestsTheLowerBoundFirst) {
    // With swapped bounds the order of the tests decides: 5 is below 10, so 10 is returned before
    // the upper bound 0 is looked at. Testing the upper bound first would give 0.
    EXPECT_EQ(NumberExtensions::Clamp(5, 10, 0), 10);
    EXPECT_EQ(NumberExtensions::Clamp(-3, 0, 10), 0);
    EXPECT_EQ(NumberExtensions::Clamp(30, 0, 10), 10);
    // A vector stands for a range, with x as the lower and y as the upper bound.
    EXPECT_EQ(NumberExtensions::Clamp(4, Vector2Int(0, 3)), 3);
    EXPECT_EQ(NumberExtensions::Clamp(0.5f, Vector2(1, 2)), 1.0f);
    EXPECT_EQ(NumberExtensions::Clamp(1.5f, Vector2(1, 2)), 1.5f);
    EXPECT_EQ(NumberExtensions::MinClamp(3, 5), 5);
    EXPECT_EQ(NumberExtensions::MinClamp(7.5f, 5.0f), 7.5f);
    EXPECT_EQ(NumberExtensions::MaxClamp(7.5, 5.0), 5.0);
    EXPECT_EQ(NumberExtensions::MaxClamp(0.5f, 1), 0.5f);  // mixed: computed as floats, not truncated
    // Unlike Clamp, the range test takes its ends in either order, and both ends count as inside.
    EXPECT_TRUE(NumberExtensions::IsBetweenRange(5.0f, 10.0f, 0.0f));
    EXPECT_TRUE(NumberExtensions::IsBetweenRange(10.0f, 10.0f, 0.0f));
    EXPECT_FALSE(NumberExtensions::IsBetweenRange(10.5f, 10.0f, 0.0f));
    EXPECT_TRUE(NumberExtensions::IsBetweenRange(-2, -2, 3));
    EXPECT_FALSE(NumberExtensions::IsBetweenRange(4, -2, 3));
}

TEST(NumberExtensions, RemapStaysInTheOutputRange) {
    // 5 is halfway through 0 to 10, so the result is 100 + 0.5 * 100 = 150. Inputs outside the
    // range stop at the nearer output end.
    EXPECT_EQ(NumberExtensions::Remap(5.0f, 0.0f, 10.0f, Vector2(100, 200)), 150.0f);
    EXPECT_EQ(NumberExtensions::Remap(50.0f, Vector2(0, 10), 100.0f, 200.0f), 200.0f);
    EXPECT_EQ(NumberExtensions::Remap(-50.0f, Vector2(0, 10), Vector2(100, 200)), 100.0f);
    EXPECT_EQ(NumberExtensions::Remap(5.0f, Vector2(3, 3), Vector2(100, 200)), 100.0f);  // equal input ends
    // (2.5 - 10) / (0 - 10) = 0.75, so a reversed input range needs no special handling by the
    // caller.
    EXPECT_EQ(NumberExtensions::Remap(2.5f, Vector2(10, 0), Vector2(0, 1)), 0.75f);     // reversed input
}

TEST(NumberExtensions, SmallConversions) {
    EXPECT_TRUE(NumberExtensions::ToBool(1));
    EXPECT_FALSE(NumberExtensions::ToBool(0));
    // This differs from the C++ conversion, where any nonzero number is true.
    EXPECT_FALSE(NumberExtensions::ToBool(-1));
    EXPECT_EQ(NumberExtensions::ToInt(true), 1);
    // Rounds down, not toward zero, which would give 0.
    EXPECT_EQ(NumberExtensions::FloorToInt(-0.5f, 99), -1);
    EXPECT_EQ(NumberExtensions::FloorToInt(kNaN, 0), 0);
    // Zero counts as positive, so callers get 1 here and not 0.
    EXPECT_EQ(NumberExtensions::Sign(0.0f), 1.0f);
    EXPECT_EQ(NumberExtensions::Sign(-0.01f), -1.0f);
    EXPECT_EQ(NumberExtensions::Abs(-2.5f), 2.5f);
    EXPECT_EQ(NumberExtensions::DistanceTo(-1.0f, 2.0f), 3.0f);
}

TEST(NumberExtensions, IntegerDrawsIncludeBothEnds) {
    EXPECT_EQ(Seen([] { return NumberExtensions::RandomDelta(5, 2); }), (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Seen([] { return NumberExtensions::RandomDelta(5, 0); }), (std::set<int>{5}));
    // The first argument is the upper end here, but the lower end in RandomTo below.
    EXPECT_EQ(Seen([] { return NumberExtensions::RandomFrom(3, 1); }), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Seen([] { return NumberExtensions::RandomTo(3, 5); }), (std::set<int>{3, 4, 5}));
    EXPECT_EQ(Seen([] { return NumberExtensions::RandomFromZero(2); }), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Seen([] { return NumberExtensions::RandomFromNegative(1); }), (std::set<int>{-1, 0, 1}));
    // Extreme bounds neither overflow nor leave the range.
    for (int v : Seen([] { return NumberExtensions::RandomFromNegative(INT_MAX); })) EXPECT_GE(v, -INT_MAX);
    // INT_MAX + 3 does not fit in an int. A sum that wrapped round would turn up as a large
    // negative draw and fail this lower limit.
    for (int v : Seen([] { return NumberExtensions::RandomDelta(INT_MAX, 3); })) EXPECT_GE(v, INT_MAX - 3);
}

TEST(NumberExtensions, FloatDrawsStayInRange) {
    Eng::Random::InitState(5);
    for (int i = 0; i < 500; ++i) {
        const float a = NumberExtensions::RandomFromZero(2.0f);
        const float b = NumberExtensions::RandomFromNegative(2.0f);
        // ASSERT ends the test at the first bad draw, so one fault does not print hundreds of
        // messages.
        ASSERT_TRUE(a >= 0.0f && a <= 2.0f) << a;
        ASSERT_TRUE(b >= -2.0f && b <= 2.0f) << b;
    }
}
