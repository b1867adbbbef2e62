/*
 * Four-component float arithmetic, mostly inline. The compound operators do the work per
 * component, the binary ones are built on them, and distance and equality on those in turn. In
 * lengths, dot products and interpolation w counts like the other three components. Stepping
 * towards a target is handed to the template shared in Detail.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Eng {

// 4D float vector. `==` is approximate like the other float vectors (squared distance below 1e-10).
struct Vector4 {
    // A length, not a squared length: normalized() compares it with the magnitude, while `==`
    // squares it first.
    static constexpr float kEpsilon = 1e-5f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w keeps its member initializer, 0.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    // Only declared here, because Vector4 is still incomplete inside its own body; the constexpr
    // definitions follow the class.
    static const Vector4 zero;
    static const Vector4 one;

    // 0 is x ... 3 is w; any other index is a programming error.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector, or zero for vectors shorter than kEpsilon.
    Vector4 normalized() const {
        const float mag = magnitude();
        // The test comes before the division, so a zero vector never divides by zero. (0, 3, 0, 4)
        // has magnitude 5 and gives (0, 0.6, 0, 0.8).
        return mag > kEpsilon ? Vector4(x / mag, y / mag, z / mag, w / mag) : Vector4();
    }
    void Normalize() { *this = normalized(); }
    constexpr void Set(float newX, float newY, float newZ, float newW) { x = newX, y = newY, z = newZ, w = newW; }
    constexpr void Scale(const Vector4& s) { x *= s.x, y *= s.y, z *= s.z, w *= s.w; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Keeps the result between a and b: from 2 to 6 with t = 1.5 this gives 6, LerpUnclamped 8.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        return Detail::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector4 Project(const Vector4& a, const Vector4& b) {
        const float sqrMag = Dot(b, b);
        // A b of almost no length has no usable direction, and dividing by its squared length
        // would blow up.
        if (sqrMag < Mathf::Epsilon) return zero;
        // Dividing by the squared length makes b's own length cancel out: a = (2, 3, 0, 0) on b =
        // (4, 0, 0, 0) gives b * (8 / 16) = (2, 0, 0, 0).
        return b * (Dot(a, b) / sqrMag);
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
    constexpr Vector4& operator-=(const Vector4& o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
    constexpr Vector4& operator*=(float d) { return x *= d, y *= d, z *= d, w *= d, *this; }
    constexpr Vector4& operator/=(float d) { return x /= d, y /= d, z /= d, w /= d, *this; }

    // The left operand is taken by value, so the compound operator changes a copy and the caller's
    // vector stays as it was.
    friend constexpr Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
    friend constexpr Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return a *= d; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a *= d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return a /= d; }
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) {
        // Not transitive: x values 0, 0.8e-5 and 1.6e-5 match their neighbours, but the first and
        // last differ. A NaN component makes the vector unequal even to itself.
        return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace Eng
