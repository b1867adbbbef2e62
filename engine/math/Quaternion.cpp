/*
 * Builds, combines and takes apart rotations held as quaternions. Angles come in and go out in
 * degrees and are halved in radians inside, because a quaternion stores the sine and cosine of
 * half the angle. Most results pass through Normalize, which turns unusable input into identity,
 * so a bad value becomes "no rotation" instead of spreading NaN. Since q and -q are the same
 * rotation, the interpolation and angle methods choose signs so that they follow the shorter arc.
 */
#include "engine/math/Quaternion.h"

#include <ostream>
#include <stdexcept>

namespace Eng {

namespace {

// Degrees folded into [0, 360); -0.0001 must not come out as 360.
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next step.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to something as small as -0.00001 rounds to exactly 360, which this brings back
    // to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// The axes must be unit length and mutually perpendicular. Each branch divides by a component
// known to be well away from zero: for a half turn about y the diagonal is -1, 1, -1 and the trace
// -1, so the y branch runs with s = 4 and gives y = 1, w = 0.
Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Rotation matrix with columns right, up, forward, turned into a quaternion.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

float& Quaternion::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Quaternion index!");
    }
}
// Reuses the switch above, including its throw; the cast is only read through.
float Quaternion::operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

// eulerAngles takes a rotation apart in this same order, so the two must change together.
Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    const float hx = ex * Mathf::Deg2Rad * 0.5f;
    const float hy = ey * Mathf::Deg2Rad * 0.5f;
    const float hz = ez * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    return qy * qx * qz;  // z first, then x, then y
}

Vector3 Quaternion::eulerAngles() const {
    // Matrix of the rotation Ry * Rx * Rz: m12 = -sin(x), m02/m22 give y, m10/m11 give z.
    const Quaternion q = Normalize(*this);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax, ay, az;
    // Close to ±90 degrees about x, the terms that separate y from z shrink towards zero and their
    // atan2 would return noise.
    if (std::fabs(sinX) < 0.99999f) {
        ax = std::asin(sinX);
        ay = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        az = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Gimbal lock: only y combined with z is defined; put it all in y.
        ax = sinX > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
        // At +90 this yields y - z, at -90 it yields y + z: Euler(90, 50, 20) reads back as about
        // (90, 30, 0), which is the same rotation.
        ay = std::atan2(m01 * sinX, m00);
        az = 0.0f;
    }
    return {WrapDegrees(ax * Mathf::Rad2Deg), WrapDegrees(ay * Mathf::Rad2Deg), WrapDegrees(az * Mathf::Rad2Deg)};
}

// A 270 degree turn about up has a negative w, so it comes back as 90 degrees about down. With
// almost no rotation the axis is undefined, and right is returned.
void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    // q and -q are the same rotation; take the one with the angle in 0..180.
    const Quaternion n = Normalize(w < 0.0f ? Quaternion(-x, -y, -z, -w) : *this);
    angle = 2.0f * std::acos(Mathf::Clamp(n.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - n.w * n.w));
    axis = s > 1e-6f ? Vector3(n.x / s, n.y / s, n.z / s) : Vector3::right;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const float mag = axis.magnitude();
    if (mag < Vector3::kEpsilon) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here lets callers pass an axis that isn't normalised.
    const float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(upwards, f);
    // No side direction can be derived here, so the roll is left to the shortest turn. A nearly
    // zero upwards ends up here as well.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);  // up parallel to forward
    r = r.normalized();
    // The up axis is recomputed from f and r, so upwards is only a hint and FromAxes still
    // receives perpendicular axes.
    return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - kEpsilon) return identity;
    // For opposite directions the cross product and 1 + d both vanish, so a perpendicular axis is
    // picked by hand. Right serves unless a lies along it, in which case up does.
    if (d <= -1.0f + kEpsilon) {
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    // (a x b, 1 + a.b) normalised holds the half angle's sine and cosine: exactly the turn from a to b.
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cos = Dot(a, b);
    if (cos < 0.0f) {  // the shorter arc
        end = {-b.x, -b.y, -b.z, -b.w};
        cos = -cos;
    }
    float wa, wb;
    // Nearly equal rotations make sin(angle) close to zero; plain linear weights avoid dividing by
    // it.
    if (cos > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float angle = std::acos(Mathf::Min(cos, 1.0f));
        const float sin = std::sin(angle);
        // For rotations 90 degrees apart the angle here is 45, so t = 0.5 gives both weights
        // sin(22.5) / sin(45), about 0.541.
        wa = std::sin((1.0f - t) * angle) / sin;
        wb = std::sin(t * angle) / sin;
    }
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

// Blends in a straight line and renormalises, so it needs no trigonometry, but the turning speed
// varies slightly along the way. The sign brings b to the nearer of its two forms.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Arriving gives `to` itself, not its negated twin from the short-arc flip.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

// Expects unit quaternions. Abs makes q and -q count as equal, so the result lies in 0..180;
// near-equal rotations give exactly 0, which RotateTowards tests for.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// Dividing by the squared length makes this hold for non-unit input too: (0, 0, 0, 2) gives w = 2
// / 4 = 0.5.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) return identity;
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    // Catches zero length, NaN and a squared length that overflows.
    if (mag < Mathf::Epsilon || !std::isfinite(mag)) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace Eng
