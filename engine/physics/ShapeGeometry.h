#pragma once

#include "engine/math/Vector3.h"

// World-space shape maths behind the colliders: line intervals for ray and sphere casts, closest
// points and contacts for overlaps and the solver. Pure functions, no scene objects.
namespace Eng::ShapeGeometry {

struct Aabb {
    Vector3 min;
    Vector3 max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && max.x >= o.max.x &&
               max.y >= o.max.y && max.z >= o.max.z;
    }
    Aabb Expanded(float margin) const {
        const Vector3 m(margin, margin, margin);
        return {min - m, max + m};
    }
    static Aabb Union(const Aabb& a, const Aabb& b) { return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)}; }
    float SurfaceArea() const {
        const Vector3 d = max - min;
        return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
    }
};

enum class ShapeKind { Sphere, Capsule, Box };

// A sphere is a point core, a capsule a segment core, a box a box core; each grown by `radius`.
struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};  // box orientation, unit axes
    Vector3 half;                                                        // box half extents
    Vector3 p0, p1;                                                      // capsule segment
    float radius = 0.0f;

    static Shape Sphere(const Vector3& c, float r);
    static Shape Capsule(const Vector3& a, const Vector3& b, float r);
    static Shape Box(const Vector3& c, const Vector3 axes[3], const Vector3& halfExtents);
    // The same shape grown by r (a sphere sweep against it is a ray cast against this).
    Shape Inflated(float r) const;
};

Aabb BoundsOf(const Shape& s);

// Where the infinite line o + t*d (d unit) crosses the shape: entry and exit parameters with the
// outward normals there. False when the line misses.
struct LineInterval {
    float tEnter = 0.0f;
    float tExit = 0.0f;
    Vector3 nEnter;
    Vector3 nExit;
};
bool IntersectLine(const Shape& s, const Vector3& o, const Vector3& d, LineInterval& out);

struct CastHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};
// A ray from o along unit d up to maxDistance. A ray that starts inside hits only when
// hitBackFaces is set, at its way out, with the outward normal there.
bool RayCast(const Shape& s, const Vector3& o, const Vector3& d, float maxDistance, bool hitBackFaces, CastHit& out);

enum class SweepResult { Miss, Hit, StartsInside };
// A sphere of radius r swept from o along unit d. The hit point lies on the shape's surface.
SweepResult SphereCast(const Shape& s, const Vector3& o, const Vector3& d, float r, float maxDistance, CastHit& out);

Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b, float* t = nullptr);
Vector3 ClosestPointOnBox(const Shape& box, const Vector3& p);
// Closest points of two segments (p on the first, q on the second).
void ClosestPointsSegments(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1, Vector3& p,
                           Vector3& q);

// How shape a touches shape b: `normal` points from b to a (moving a by normal * depth separates
// them), `depth` is the overlap (negative: the gap), `point` lies between the surfaces.
struct Contact {
    Vector3 normal;
    float depth = 0.0f;
    Vector3 point;
};
// False when the shapes are further apart than maxGap.
bool ComputeContact(const Shape& a, const Shape& b, float maxGap, Contact& out);
bool Overlaps(const Shape& a, const Shape& b);

}  // namespace Eng::ShapeGeometry
