/*
 * Holds the vector code that is kept out of the headers: checked indexing, turning one 3D
 * direction towards another, and text output. The index operators share Component, which throws on
 * a bad index. RotateTowards and SlerpUnclamped both split their vectors into length and unit
 * direction, let TurnTowards rotate the direction, and then multiply the new length back in.
 */
#include <ostream>
#include <stdexcept>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Eng {

namespace {

// N comes from the caller's pointer array, so the limit follows the listed members. The array is a
// local of the caller, but the returned reference is to the member it points at and outlives the
// array.
template <class T, size_t N>
T& Component(T* (&components)[N], int index, const char* message) {
    if (index < 0 || index >= static_cast<int>(N)) throw std::out_of_range(message);
    return *components[index];
}

// Any unit vector perpendicular to v (v need not be unit).
Vector3 Orthogonal(const Vector3& v) {
    Vector3 axis = Vector3::Cross(v, Vector3::right);
    // A v along the x axis has a zero cross product with right, so up takes over: (1, 0, 0) then
    // gives (0, 0, 1).
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::up);
    return axis.normalized();
}

// Turns unit vector `from` by `radians` towards unit vector `to` (about their common normal).
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float radians) {
    Vector3 axis = Vector3::Cross(from, to);
    // For unit vectors the cross product has length sin(angle), so a tiny one means they are
    // parallel or opposite. Parallel ones need no turn; opposite ones have no common normal, so
    // any perpendicular axis serves for the half turn.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (Vector3::Dot(from, to) > 0.0f) return from;
        axis = Orthogonal(from);
    } else {
        axis = axis.normalized();
    }
    // Rodrigues' formula; the axis is perpendicular to `from`.
    return from * std::cos(radians) + Vector3::Cross(axis, from) * std::sin(radians);
}

}  // namespace

float& Vector2::operator[](int i) {
    float* c[] = {&x, &y};
    return Component(c, i, "Invalid Vector2 index!");
}
// The cast reuses the checked lookup above; the element is only read and returned as a copy, so a
// const vector is not changed. The other const overloads work the same way.
float Vector2::operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

int& Vector2Int::operator[](int i) {
    int* c[] = {&x, &y};
    return Component(c, i, "Invalid Vector2Int index!");
}
int Vector2Int::operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

float& Vector3::operator[](int i) {
    float* c[] = {&x, &y, &z};
    return Component(c, i, "Invalid Vector3 index!");
}
float Vector3::operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

float& Vector4::operator[](int i) {
    float* c[] = {&x, &y, &z, &w};
    return Component(c, i, "Invalid Vector4 index!");
}
float Vector4::operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

float& Color::operator[](int i) {
    float* c[] = {&r, &g, &b, &a};
    return Component(c, i, "Invalid Color index!");
}
float Color::operator[](int i) const { return const_cast<Color&>(*this)[i]; }

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    // A vector of almost no length has no direction to rotate, and dividing by its length would
    // blow up, so this case moves in a straight line.
    if (currentMag <= kEpsilon || targetMag <= kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentMag;
    const Vector3 to = target / targetMag;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN;
    // the clamp prevents that.
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    // When the remaining angle fits in the step, the result takes the target direction itself, so
    // the turn does not overshoot. With 90 degrees left and a step of 0.5 radians, it turns by
    // 0.5.
    const Vector3 direction = angle <= maxRadiansDelta ? to : TurnTowards(from, to, maxRadiansDelta);
    return direction * Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float magA = a.magnitude();
    const float magB = b.magnitude();
    // Without two usable directions there is no arc, so the vectors are blended component by
    // component.
    if (magA <= kEpsilon || magB <= kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 from = a / magA;
    const Vector3 to = b / magB;
    const float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    // For a = (2, 0, 0), b = (0, 4, 0) and t = 0.5 the direction turns 45 degrees and the length
    // becomes 3, giving about (2.12, 2.12, 0). A straight blend would give (1, 2, 0).
    return TurnTowards(from, to, angle * t) * Mathf::LerpUnclamped(magA, magB, t);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return Detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& out, const Vector2Int& v) { return out << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}
// Components print in the same r, g, b, a order that the index operator uses.
std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace Eng
