/*
 * Does exact 2D integer maths and bridges to the float Vector2. Going to Vector2 is implicit,
 * while coming back needs a named rounding function, so the choice of rounding shows at the call.
 * Lengths and distances are computed as floats, and the index operators and stream output are
 * implemented in Vector.cpp.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Eng {

// 2D integer vector (grid cells, ranges). Equality is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // A float holds each integer exactly only up to 16777216 (2^24); larger coordinates may be
    // rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // 0 is x, 1 is y; any other index is a programming error.
    int& operator[](int index);
    int operator[](int index) const;

    // Stays in int, so large components overflow, which is undefined for signed values. Components
    // up to 32767 fit, with a sum of 2147352578.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Both products are formed in float, so components too large for sqrMagnitude() still give a
    // length.
    float magnitude() const { return std::sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }
    constexpr void Set(int newX, int newY) { x = newX, y = newY; }
    constexpr void Scale(const Vector2Int& s) { x *= s.x, y *= s.y; }
    // Both bounds are inclusive. The upper one is applied last and wins if they cross: x = 5 with
    // min 8 and max 3 gives 3.
    constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = Mathf::Min(Mathf::Max(x, min.x), max.x);
        y = Mathf::Min(Mathf::Max(y, min.y), max.y);
    }

    // The subtraction is done in int, so the difference itself must fit; only the length is a
    // float.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).magnitude(); }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    // Rounds towards negative infinity, so -0.5 falls in cell -1. A plain cast would give 0 and
    // make the cell around the origin twice as wide.
    static Vector2Int FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    // Rounds towards positive infinity: 0.2 gives 1 and -0.5 gives 0.
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int& operator+=(const Vector2Int& o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2Int& operator-=(const Vector2Int& o) { return x -= o.x, y -= o.y, *this; }
    // d is an int, so a float argument is truncated first: multiplying by 1.5f scales by 1.
    constexpr Vector2Int& operator*=(int d) { return x *= d, y *= d, *this; }
    // Integer division truncates toward zero.
    constexpr Vector2Int& operator/=(int d) { return x /= d, y /= d, *this; }

    friend constexpr Vector2Int operator+(Vector2Int a, const Vector2Int& b) { return a += b; }
    friend constexpr Vector2Int operator-(Vector2Int a, const Vector2Int& b) { return a -= b; }
    friend constexpr Vector2Int operator*(Vector2Int a, const Vector2Int& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return a *= d; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return a *= d; }
    // d must not be 0, which is undefined for integers. (-3, 3) / 2 gives (-1, 1), so negative
    // cells group differently than with FloorToInt.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return a /= d; }
    // Compares the components exactly, unlike the tolerance in Vector2; once a side is converted
    // to Vector2, the approximate comparison applies.
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

std::ostream& operator<<(std::ostream& out, const Vector2Int& v);

}  // namespace Eng
