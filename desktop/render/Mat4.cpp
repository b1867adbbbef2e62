/*
 * Builds the matrices that carry points from object space through world and view space to clip
 * space. A default Mat4 is the identity, and the functions overwrite just the elements they need.
 */
#include "desktop/render/Mat4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Desktop {
namespace {

// Fills r as [row][column] and expects a unit quaternion. A quarter turn about y, (0, 0.707, 0,
// 0.707), gives r[0][2] = 1, taking +z to +x.
void Rotation(const Eng::Quaternion& q, float r[3][3]) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz), r[0][1] = 2 * (xy - wz), r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz), r[1][1] = 1 - 2 * (xx + zz), r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy), r[2][1] = 2 * (yz + wx), r[2][2] = 1 - 2 * (xx + yy);
}

}  // namespace

Mat4 Mat4::TRS(const Eng::Vector3& t, const Eng::Quaternion& q, const Eng::Vector3& s) {
    float r[3][3];
    Rotation(q, r);
    Mat4 out;
    const float scale[3] = {s.x, s.y, s.z};
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) out.at(row, c) = r[row][c] * scale[c];
    out.at(0, 3) = t.x, out.at(1, 3) = t.y, out.at(2, 3) = t.z;
    return out;
}

Mat4 Mat4::View(const Eng::Vector3& p, const Eng::Quaternion& q) {
    float r[3][3];
    Rotation(q, r);
    Mat4 out;
    // The transpose undoes the rotation.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) out.at(row, c) = r[c][row];
    // The position goes through the transposed rotation and is negated: without rotation, a camera
    // at z -10 sees the world origin at z 10.
    for (int row = 0; row < 3; ++row) out.at(row, 3) = -(r[0][row] * p.x + r[1][row] * p.y + r[2][row] * p.z);
    return out;
}

Mat4 Mat4::Perspective(float fieldOfViewDegrees, float aspect, float n, float f) {
    const float cot = 1.0f / std::tan(fieldOfViewDegrees * 0.5f * Eng::Mathf::Deg2Rad);
    Mat4 out;
    out.at(0, 0) = cot / aspect;
    out.at(1, 1) = cot;
    out.at(2, 2) = (f + n) / (f - n);
    out.at(2, 3) = -2.0f * f * n / (f - n);
    out.at(3, 2) = 1.0f;
    // Clears the identity's 1, so that w is z alone. With n 1 and f 3, z 1 gives -1 / 1 and z 3
    // gives 3 / 3.
    out.at(3, 3) = 0.0f;
    return out;
}

Mat4 Mat4::Orthographic(float halfHeight, float aspect, float n, float f) {
    Mat4 out;
    out.at(0, 0) = 1.0f / (halfHeight * aspect);
    out.at(1, 1) = 1.0f / halfHeight;
    out.at(2, 2) = 2.0f / (f - n);
    out.at(2, 3) = -(f + n) / (f - n);
    return out;
}

Mat4 Mat4::Pixels(float width, float height) {
    Mat4 out;
    out.at(0, 0) = 2.0f / width;
    out.at(1, 1) = 2.0f / height;
    // Pixel 0 lands on -1, and pixel 400 of 800 on 0.
    out.at(0, 3) = -1.0f;
    out.at(1, 3) = -1.0f;
    return out;
}

}  // namespace Desktop
