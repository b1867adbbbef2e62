/*
 * Checks helpers that treat vectors as values: edits of single components, per-component tests,
 * and extremes. Another group reads a two-component vector as a range from x to y, to draw,
 * interpolate or remap within it. Angle folding is tried on plain floats first and then on
 * vectors, where it applies to each component separately.
 */
#include "signals_toolkit/tools/VectorExtensions.h"

#include <gtest/gtest.h>

#include "signals_toolkit/tools/ColorExtensions.h"

using Eng::Vector2;
using Eng::Vector2Int;
using Eng::Vector3;
using OrvikCore::Tools::VectorExtensions;

TEST(VectorExtensions, ComponentEditsReturnCopies) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(VectorExtensions::SetX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(VectorExtensions::SetY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorExtensions::SetZ(v, 9), Vector3(1, 2, 9));
    EXPECT_EQ(VectorExtensions::AddX(v, 1), Vector3(2, 2, 3));
    EXPECT_EQ(VectorExtensions::AddY(v, 1), Vector3(1, 3, 3));
    EXPECT_EQ(VectorExtensions::AddZ(v, 1), Vector3(1, 2, 4));
    // Checked after the edits above, so an edit that wrote through to its argument would show
    // here.
    EXPECT_EQ(v, Vector3(1, 2, 3));
    const Vector2 w(1, 2);
    EXPECT_EQ(VectorExtensions::SetX(w, 5), Vector2(5, 2));
    EXPECT_EQ(VectorExtensions::SetY(w, 5), Vector2(1, 5));
    EXPECT_EQ(VectorExtensions::AddX(w, 5), Vector2(6, 2));
    EXPECT_EQ(VectorExtensions::AddY(w, 5), Vector2(1, 7));
    EXPECT_EQ(VectorExtensions::MultiplyXYZ(v, Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(VectorExtensions::MultiplyXYZ(v, -1, 0, 2), Vector3(-1, 0, 6));
    EXPECT_EQ(VectorExtensions::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
    EXPECT_EQ(VectorExtensions::Abs(Vector2(-1, -2)), Vector2(1, 2));
    // Only alpha is replaced; red, green and blue keep their values.
    EXPECT_EQ(OrvikCore::Tools::ColorExtensions::SetAlpha(Eng::Color::red, 0.25f), Eng::Color(1, 0, 0, 0.25f));
}

TEST(VectorExtensions, RangesOfTwoComponentVectors) {
    Eng::Random::InitState(9);
    for (int i = 0; i < 300; ++i) {
        const float f = VectorExtensions::RandomXY(Vector2(-1, 1));
        ASSERT_TRUE(f >= -1 && f <= 1);
        const int n = VectorExtensions::RandomXY(Vector2Int(2, 4));
        // The integer form leaves out its upper end, so 4 is not drawn, whereas the float form
        // above allows both ends. The integer draws of NumberExtensions include both.
        ASSERT_TRUE(n == 2 || n == 3) << n;
    }
    // Equal ends leave no integer in between, and the lower end is returned.
    EXPECT_EQ(VectorExtensions::RandomXY(Vector2Int(3, 3)), 3);
    EXPECT_EQ(VectorExtensions::LerpXY(Vector2(10, 20), 0.25f), 12.5f);
    // The factor is limited to 1, so 3.0 gives the end of the range and does not run on to 40.
    EXPECT_EQ(VectorExtensions::LerpXY(Vector2(10, 20), 3.0f), 20.0f);
    // Here the vector is the input range: 5 is halfway through 0 to 10, so the result is 150. In
    // RemapOutXY the vector is the output range instead.
    EXPECT_EQ(VectorExtensions::RemapInXY(Vector2(0, 10), 100, 200, 5), 150.0f);
    EXPECT_EQ(VectorExtensions::RemapOutXY(Vector2(100, 200), 0, 10, 20), 200.0f);
    // An input range of no length would divide by zero; the start of the output range is returned.
    EXPECT_EQ(VectorExtensions::RemapOutXY(Vector2(100, 200), 4, 4, 20), 100.0f);
}

TEST(VectorExtensions, FastFoldsAngles) {
    struct Case { float in, out; };
    // Only angles above 180 are folded, by whole turns, into the span from -180 to 180: 200 - 360
    // = -160 and 725 - 720 = 5. Anything at or below 180 is kept, so -200 and even -720 pass
    // through unchanged.
    for (const Case c : {Case{370, 10}, {200, -160}, {-200, -200}, {180, 180}, {360, 0},
                         {540, 180}, {725, 5}, {90, 90}, {-720, -720}}) {
        EXPECT_FLOAT_EQ(VectorExtensions::Fast(c.in), c.out) << c.in;
    }
    EXPECT_EQ(VectorExtensions::Fast(Vector3(370, 200, -200)), Vector3(10, -160, -200));
    EXPECT_EQ(VectorExtensions::Fast(Vector2(370, 200)), Vector2(10, -160));
}

TEST(VectorExtensions, ComponentTests) {
    const Vector3 v(1, 5, 3);
    EXPECT_TRUE(VectorExtensions::AnyLessThan(v, 2));
    // The comparisons are strict: the smallest component is 1, and 1 is not less than 1.
    EXPECT_FALSE(VectorExtensions::AnyLessThan(v, 1));
    EXPECT_TRUE(VectorExtensions::AnyGreaterThan(v, 4));
    EXPECT_FALSE(VectorExtensions::AnyXZGreaterThan(v, 4));  // only y is above
    EXPECT_TRUE(VectorExtensions::AnyXZGreaterThan(v, 2));
    EXPECT_TRUE(VectorExtensions::AllLessThan(v, 6));
    EXPECT_FALSE(VectorExtensions::AllLessThan(v, 5));
    EXPECT_TRUE(VectorExtensions::AllGreaterThan(v, 0.5f));
    EXPECT_FALSE(VectorExtensions::AllGreaterThan(v, 1));
}

TEST(VectorExtensions, SmallestAndBiggestHandleTies) {
    struct Case { Vector3 v; float smallest, biggest; };
    // Ties are the risky input. In (1, 1, 5) neither 1 is strictly below the other, so a search
    // for one component smaller than both others would find none.
    for (const Case& c : {Case{{1, 1, 5}, 1, 5}, Case{{5, 5, 1}, 1, 5}, Case{{2, 3, 2}, 2, 3}, Case{{4, 4, 4}, 4, 4},
                          Case{{-1, 0, 1}, -1, 1}, Case{{3, -2, -2}, -2, 3}}) {
        EXPECT_EQ(VectorExtensions::Smallest(c.v), c.smallest) << c.v;
        EXPECT_EQ(VectorExtensions::Biggest(c.v), c.biggest) << c.v;
    }
}
