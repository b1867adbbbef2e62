#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Desktop {

// A 4x4 matrix, column-major as OpenGL reads it: m[column * 4 + row]. Column vectors, so
// a * b applies b first.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b) {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row)
                r.m[c * 4 + row] = a.m[row] * b.m[c * 4] + a.m[4 + row] * b.m[c * 4 + 1] + a.m[8 + row] * b.m[c * 4 + 2] +
                                   a.m[12 + row] * b.m[c * 4 + 3];
        return r;
    }
    Eng::Vector4 operator*(const Eng::Vector4& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }
    Eng::Vector3 TransformPoint(const Eng::Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }

    // Scale first, then rotation, then translation.
    static Mat4 TRS(const Eng::Vector3& t, const Eng::Quaternion& q, const Eng::Vector3& s);
    // The inverse of a pose without scale: world to the camera's own space.
    static Mat4 View(const Eng::Vector3& position, const Eng::Quaternion& rotation);
    // The engine's view space looks along +z (left-handed); clip space keeps w = z, and depth
    // runs from -1 at the near plane to 1 at the far one.
    static Mat4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
    // Pixels of a width x height target (origin lower left) to clip space.
    static Mat4 Pixels(float width, float height);
};

}  // namespace Desktop
