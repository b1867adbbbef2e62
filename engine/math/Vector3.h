/*
 * Does 3D float maths for positions and directions, and converts implicitly to and from Vector2.
 * The short functions are inline, with some bodies placed after the class; the arc-based
 * RotateTowards and Slerp, SmoothDamp, the index operators and the stream output are in
 * Vector.cpp. Functions that divide by a length first test for a tiny one and return a fallback,
 * such as zero or the unchanged input. Dot and Cross are the base of the angle, projection and
 * reflection functions.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Eng {

// 3D float vector in a left-handed, y-up space: Cross(right, up) is forward (0, 0, 1).
// `==` is approximate: equal when the squared distance is below kEpsilon squared (1e-10).
struct Vector3 {
    // Lengths up to this count as zero in Normalize, RotateTowards and SlerpUnclamped; == uses its
    // square.
    static constexpr float kEpsilon = 1e-5f;
    // Compared with the product of two lengths in Angle, so vectors much shorter than kEpsilon can
    // still give an angle.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // z is not listed, so it keeps its default of 0.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // A 2D vector widens with z = 0, and a 3D one narrows by dropping z, both implicitly.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    // Because both directions are implicit, a Vector3 passed where a Vector2 is wanted silently
    // loses z. A mixed sum of the two types is ambiguous and needs an explicit conversion on one
    // side.
    constexpr operator Vector2() const { return {x, y}; }

    // The constants are defined after the class, since a constexpr Vector3 needs the complete
    // type.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // 0 is x, 1 is y, 2 is z; any other index is a programming error.
    float& operator[](int index);
    float operator[](int index) const;

    // Cheaper than magnitude() for comparisons, as long as the other side is squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector, or zero for vectors shorter than kEpsilon.
    Vector3 normalized() const { return Normalize(*this); }
    // Changes this vector, whereas the static overload with a parameter returns a new one.
    void Normalize() { *this = Normalize(*this); }
    constexpr void Set(float newX, float newY, float newZ) { x = newX, y = newY, z = newZ; }
    constexpr void Scale(const Vector3& s) { x *= s.x, y *= s.y, z *= s.z; }

    static Vector3 Normalize(const Vector3& v) {
        const float mag = v.magnitude();
        // The test avoids dividing by zero and sends a NaN length to the zero vector too. Callers
        // that need a direction must therefore handle a zero result.
        return mag > kEpsilon ? Vector3(v.x / mag, v.y / mag, v.z / mag) : Vector3();
    }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, with length |a||b|sin(angle), so it vanishes for
    // parallel vectors. Swapping the operands flips its sign, which SignedAngle relies on.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t is used as given, so t = 2 lands as far beyond b as b is from a. At t = 1 the result may
    // differ from b by round-off.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Unsigned angle in degrees (0..180), 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle from `from` to `to`, negative when the turn is clockwise seen along `axis`.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Rotates `current` towards `target` by at most maxRadiansDelta, its length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Spherical interpolation of direction and linear interpolation of length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // With t outside [0, 1] the direction keeps turning past b, or back beyond a, and the length
    // is extrapolated as well.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // The caller owns currentVelocity and must keep it between calls, one variable for each
    // smoothed value.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(const Vector3& o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vector3& operator-=(const Vector3& o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    // d is a copy, so v *= v.x uses the old x for all three components.
    constexpr Vector3& operator*=(float d) { return x *= d, y *= d, z *= d, *this; }
    constexpr Vector3& operator/=(float d) { return x /= d, y /= d, z /= d, *this; }

    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return a *= d; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return a *= d; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return a /= d; }
    // A distance of exactly zero always passes, and a NaN component makes the test false.
    // Closeness does not chain: a == b and b == c do not imply a == c.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) {
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
// Positive z is forward, which matches the left-handed space described at the struct.
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return Detail::MoveTowards(current, target, maxDistanceDelta);
}

inline Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    // Dividing by the current length first gives the unit direction, which is then stretched to
    // maxLength: (0, 3, 4) with limit 10 stays as it is, and with limit 2.5 becomes (0, 1.5, 2).
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

inline Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    // A zero onNormal names no direction and would divide by zero, so the projection is zero.
    if (sqrMag < Mathf::Epsilon) return zero;
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) on (2, 0, 0) gives
    // the factor 6 / 4 = 1.5 and the result (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Without a usable normal nothing is removed. This matches Project returning zero, so the two
    // parts still add up to v.
    if (sqrMag < Mathf::Epsilon) return v;
    // Subtracts the part along the normal: (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0).
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // Unlike the projections, this needs a unit normal. Direction (1, -1, 0) on (0, 1, 0) gives
    // (1, 1, 0), but on (0, 2, 0) it would give (1, 7, 0).
    return normal * (-2.0f * Dot(normal, direction)) + direction;
}

inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // One root of the product replaces two separate lengths.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Keeps round-off from pushing the cosine outside [-1, 1], where acos has no result.
    const float cos = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cos) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis decides only the sign; the size is the full 3D angle, not one measured in the plane
    // across the axis, so the axis need not be unit. From right to up about forward the cross
    // product is forward and the result is +90; about back it is -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// The declaration needs only <iosfwd>; code that prints a vector must include <ostream> itself.
std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace Eng
