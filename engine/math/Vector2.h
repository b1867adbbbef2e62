/*
 * Does 2D float maths on small values: the operators and static functions return new vectors,
 * while the compound assignments and void members change the object in place. Lengths are compared
 * as squares where that saves a root. Stepping and damping towards a target go through the Detail
 * helpers that Vector3 also uses, and the index operators and stream output have their bodies in
 * Vector.cpp.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/VectorOps.h"

namespace Eng {

// 2D float vector. `==` is approximate: two vectors are equal when their squared distance is below
// kEpsilon squared (1e-10), so values that differ only by float round-off compare equal.
struct Vector2 {
    // A length limit: normalized() compares against it directly, and == compares its square with a
    // squared distance.
    static constexpr float kEpsilon = 1e-5f;
    // Limit for the product of two lengths in Angle, far smaller than kEpsilon so that short
    // vectors still get an angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Only declared here, because a constexpr object of type Vector2 cannot be defined while the
    // class is still incomplete; the values follow the class.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // 0 is x, 1 is y; any other index is a programming error.
    float& operator[](int index);
    // Returns a copy, so elements of a const vector can be read but not assigned.
    float operator[](int index) const;

    // Needs no square root; compare it with a squared limit, not with a plain length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector, or zero for vectors shorter than kEpsilon.
    Vector2 normalized() const {
        // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the test as well and gives
        // zero.
        const float mag = magnitude();
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : Vector2();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Set(float newX, float newY) { x = newX, y = newY; }
    constexpr void Scale(const Vector2& s) { x *= s.x, y *= s.y; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        // At t = 1 the sum a + (b - a) can differ from b by round-off, so don't rely on bitwise
        // equality with the end point. Values of t outside [0, 1] extrapolate.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        return Detail::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        // The root is taken only for vectors that are too long: (3, 4) with maxLength 2.5 has 25 >
        // 6.25 and becomes (1.5, 2). The squared limit is at least 0, so sqrMag is positive here
        // and the division is defined.
        if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
        return v;
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        // The root of the product equals the product of both lengths, at the cost of one root
        // instead of two.
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Round-off can carry the quotient slightly beyond 1 or -1, and acos would then return
        // NaN.
        const float cos = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cos) * Mathf::Rad2Deg;
    }
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The second factor is the z part of the 3D cross product. From (1, 0) to (0, 1) it is 1,
        // so the result is +90; swapping the two gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1). The length is kept.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // The normal must have unit length, as it is not normalised here. Direction (1, -1) on normal
    // (0, 1) gives factor 2 and the result (1, 1).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    // currentVelocity is a non-const reference that carries state between calls, so each smoothed
    // value needs its own variable that lives on from frame to frame.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(const Vector2& o) { return x -= o.x, y -= o.y, *this; }
    // d is taken by value, so v *= v.x scales both components by the old x even though x changes
    // first.
    constexpr Vector2& operator*=(float d) { return x *= d, y *= d, *this; }
    constexpr Vector2& operator/=(float d) { return x /= d, y /= d, *this; }

    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    // Multiplies component by component; use Dot for the scalar product.
    friend constexpr Vector2 operator*(Vector2 a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return a *= d; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return a *= d; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return a /= d; }
    // An offset of 0.000005 on one axis squares to 2.5e-11 and counts as equal; 0.00002 squares to
    // 4e-10 and does not. The relation is not transitive, as many small steps add up, so it does
    // not suit hash keys or sorting.
    friend constexpr bool operator==(const Vector2& a, const Vector2& b) {
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// A neutral start for folding points with Min, as negativeInfinity is for Max: the first finite
// point replaces it.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

inline Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
    return Detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace Eng
