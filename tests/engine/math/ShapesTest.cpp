/*
 * Covers the plain value types for boxes, rectangles and colours. Bounds stores a centre and half
 * sizes and counts its surface as inside, while Rect is built from a lower corner and a size and
 * leaves out its upper edges. Colours are treated as four plain numbers, alpha included, with no
 * clamping in sums.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

using Eng::Bounds;
using Eng::Color;
using Eng::Rect;
using Eng::Vector2;
using Eng::Vector3;

static_assert(std::is_trivially_copyable_v<Bounds> && std::is_trivially_copyable_v<Rect> &&
              std::is_trivially_copyable_v<Color>);

TEST(Bounds, CornersAndSize) {
    // The constructor takes the full size, and extents holds half of it: 2 / 2 = 1 on x, so the
    // box runs from 1 - 1 = 0 to 1 + 1 = 2.
    const Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    Bounds c;
    c.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_EQ(c.center, Vector3(1, 0, 0));
    EXPECT_EQ(c.extents, Vector3(2, 1, 1));
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
    Bounds b(Vector3::zero, Vector3::one);
    // Only the face that has to move does: max x goes from 0.5 to 2, so the centre shifts as well.
    b.Encapsulate(Vector3(2, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(b.max(), Vector3(2, 0.5f, 0.5f));
    b.Encapsulate(Bounds(Vector3(0, -3, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.min(), Vector3(-0.5f, -3.5f, -0.5f));
    Bounds e(Vector3::zero, Vector3(2, 2, 2));
    // The amount is added to the full size, half on each side: 2 becomes 3, not 4.
    e.Expand(1);
    EXPECT_EQ(e.size(), Vector3(3, 3, 3));
    e.Expand(Vector3(1, 0, 0));
    EXPECT_EQ(e.size(), Vector3(4, 3, 3));
}

TEST(Bounds, ContainmentIntersectionAndClosestPoint) {
    const Bounds b(Vector3::zero, Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // on the surface
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
    // Each axis is clamped on its own: 5 to 1, 0.5 kept, -3 to -1. A point inside comes back
    // unchanged.
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(3, 0, 0)), 4.0f);
}

// With upper edges left out, a point on the border of two adjacent rectangles belongs to just one
// of them.
TEST(Rect, EdgesAndContainment) {
    const Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.min(), Vector2(1, 2));
    EXPECT_EQ(r.max(), Vector2(5, 8));
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));    // lower edges are inside
    EXPECT_FALSE(r.Contains(Vector2(5, 3)));   // upper edges are not
    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 3, 3)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 3, 3)));  // a shared edge only
    Rect s = r;
    // Moves the left edge and keeps the right one at 5, so the width grows from 4 to 5.
    s.SetXMin(0);
    EXPECT_EQ(s, Rect(0, 2, 5, 6));
    EXPECT_EQ(Rect::MinMaxRect(1, 1, 3, 4), Rect(1, 1, 2, 3));
}

TEST(Color, ArithmeticAndInterpolation) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color(0.5f, 0, 0, 0.5f), 2.0f), Color(1, 0, 0, 1));
    // Alpha is added like the other channels, 1 + 1 = 2, and nothing is cut back to 1.
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Without a fourth argument the colour is opaque.
    EXPECT_EQ(Color(1, 2, 3).a, 1.0f);
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_EQ(Color(0.2f, 0.7f, 0.1f).maxColorComponent(), 0.7f);
}
