/*
 * Answers line, sweep, closest-point and contact queries on spheres, capsules and boxes. A shape
 * is treated as a core (point, segment or box) grown by a radius, so most contacts reduce to the
 * closest points of two cores, with a separating-axis test once a box core is reached. Line
 * queries merge the intervals of convex parts into one, and ray and sphere casts read their hit
 * from that interval. Contact normals point from the second shape to the first, and a negative
 * depth is a gap. Everything works on its arguments alone and keeps no state.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Eng::ShapeGeometry {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Below this a line counts as parallel to a slab or a cylinder axis, which keeps near-zero
// divisors out of the interval formulas.
constexpr float kParallel = 1e-12f;
// Lengths under this are too short to give a reliable direction, so callers switch to a fallback
// or another method instead of normalizing them.
constexpr float kTouch = 1e-6f;

float Dot(const Vector3& a, const Vector3& b) { return Vector3::Dot(a, b); }

// Merges a convex part's interval into a running union (the parts of a convex shape overlap, so
// the union is one interval).
void Merge(bool& any, LineInterval& acc, float t0, float t1) {
    // A reversed interval is empty and must not widen the union.
    if (t0 > t1) return;
    if (!any) {
        acc.tEnter = t0;
        acc.tExit = t1;
        any = true;
        return;
    }
    acc.tEnter = std::min(acc.tEnter, t0);
    acc.tExit = std::max(acc.tExit, t1);
}

// Solves for where the line o + d * t crosses the sphere. The formula leaves out the division by
// d's squared length, so d must be a unit vector. With radius 1 at the origin, o = (-3, 0, 0) and
// d = (1, 0, 0), b is -3, cc is 8 and disc is 1, giving t0 = 2 and t1 = 4.
bool SphereInterval(const Vector3& c, float r, const Vector3& o, const Vector3& d, float& t0, float& t1) {
    const Vector3 oc = o - c;
    const float b = Dot(oc, d);
    const float cc = Dot(oc, oc) - r * r;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    const float s = std::sqrt(disc);
    t0 = -b - s;
    t1 = -b + s;
    return true;
}

// Slab test of an oriented box; reports which axis gave the entry and exit.
bool BoxInterval(const Vector3& c, const Vector3 axis[3], const Vector3& half, const Vector3& o, const Vector3& d,
                 float& t0, float& t1, Vector3* n0 = nullptr, Vector3* n1 = nullptr) {
    t0 = -kInf;
    t1 = kInf;
    const Vector3 w = o - c;
    for (int i = 0; i < 3; ++i) {
        const float lo = Dot(w, axis[i]);
        const float ld = Dot(d, axis[i]);
        const float h = half[i];
        // A line parallel to this pair of faces either misses the box or is not limited by them,
        // so the axis is skipped without dividing by ld.
        if (std::fabs(ld) < kParallel) {
            if (lo < -h || lo > h) return false;
            continue;
        }
        float a = (-h - lo) / ld;
        float b = (h - lo) / ld;
        // Moving along +axis, the line enters through the -axis face and leaves through the +axis
        // one; sign turns both normals round for the opposite direction.
        const float sign = ld > 0.0f ? 1.0f : -1.0f;
        if (a > b) std::swap(a, b);
        if (a > t0) {
            t0 = a;
            if (n0) *n0 = axis[i] * -sign;
        }
        if (b < t1) {
            t1 = b;
            if (n1) *n1 = axis[i] * sign;
        }
        if (t0 > t1) return false;
    }
    return true;
}

// Finite cylinder part of a capsule (the caps are covered by the end spheres).
bool CylinderInterval(const Vector3& a, const Vector3& b, float r, const Vector3& o, const Vector3& d, float& t0,
                      float& t1) {
    const Vector3 ab = b - a;
    const float len = ab.magnitude();
    // Too short to have a direction; the end spheres already cover such a capsule.
    if (len < kTouch) return false;
    const Vector3 u = ab / len;
    const Vector3 w = o - a;
    const float ds = Dot(d, u);
    const float ws = Dot(w, u);
    // Removing the parts along the axis leaves a circle test in the plane across it: A, B and C
    // are the coefficients of A*t*t + 2*B*t + C = 0.
    const Vector3 dp = d - u * ds;
    const Vector3 wp = w - u * ws;
    const float A = Dot(dp, dp);
    const float B = Dot(wp, dp);
    const float C = Dot(wp, wp) - r * r;
    float c0, c1;
    if (A < kParallel) {
        // Running along the axis, the line stays at one distance from it, so it is within the
        // infinite cylinder for its whole length or not at all.
        if (C > 0.0f) return false;
        c0 = -kInf;
        c1 = kInf;
    } else {
        const float disc = B * B - A * C;
        if (disc < 0.0f) return false;
        const float s = std::sqrt(disc);
        c0 = (-B - s) / A;
        c1 = (-B + s) / A;
    }
    // The span between the two end planes, later intersected with the cylinder's span c0 to c1.
    float s0, s1;
    if (std::fabs(ds) < kParallel) {
        if (ws < 0.0f || ws > len) return false;
        s0 = -kInf;
        s1 = kInf;
    } else {
        s0 = -ws / ds;
        s1 = (len - ws) / ds;
        if (s0 > s1) std::swap(s0, s1);
    }
    t0 = std::max(c0, s0);
    t1 = std::min(c1, s1);
    return t0 <= t1;
}

void AddCapsule(bool& any, LineInterval& acc, const Vector3& a, const Vector3& b, float r, const Vector3& o,
                const Vector3& d) {
    float t0, t1;
    if (SphereInterval(a, r, o, d, t0, t1)) Merge(any, acc, t0, t1);
    if (SphereInterval(b, r, o, d, t0, t1)) Merge(any, acc, t0, t1);
    if (CylinderInterval(a, b, r, o, d, t0, t1)) Merge(any, acc, t0, t1);
}

// Closest point of the shape's core, its radius left out.
Vector3 CoreClosest(const Shape& s, const Vector3& p) {
    switch (s.kind) {
        case ShapeKind::Sphere: return s.center;
        case ShapeKind::Capsule: return ClosestPointOnSegment(p, s.p0, s.p1);
        case ShapeKind::Box: return ClosestPointOnBox(s, p);
    }
    return s.center;
}

// Outward normal of a rounded shape at a surface point.
Vector3 RoundedNormal(const Shape& s, const Vector3& p, const Vector3& fallback) {
    const Vector3 n = p - CoreClosest(s, p);
    const float len = n.magnitude();
    // A point lying on the core has no direction away from it, so the caller's fallback is used.
    return len > kTouch ? n / len : fallback;
}

Vector3 AnyPerpendicular(const Vector3& v) {
    // Crossing with up fails for a nearly vertical v, so right takes over from |y| = 0.9. The test
    // expects v to be unit length.
    const Vector3 c = Vector3::Cross(v, std::fabs(v.y) < 0.9f ? Vector3::up : Vector3::right);
    const Vector3 n = c.normalized();
    return n.sqrMagnitude() > 0.0f ? n : Vector3::up;
}

// Finishes a contact from closest core points p (on a) and q (on b) that are apart.
void FromClosest(const Vector3& p, const Vector3& q, float ra, float rb, Contact& out) {
    const Vector3 diff = p - q;
    const float dist = diff.magnitude();
    // Divides by the distance, so p and q must differ; callers check that against kTouch first.
    // Cores 1.5 apart with radii of 1 each give a depth of 0.5.
    out.normal = diff / dist;
    out.depth = ra + rb - dist;
    const Vector3 surfaceA = p - out.normal * ra;
    const Vector3 surfaceB = q + out.normal * rb;
    out.point = (surfaceA + surfaceB) * 0.5f;
}

// Half the length of the box's shadow on a unit axis. The rounding radius is not included;
// SatContact adds it through `radii`.
float ProjectedRadius(const Shape& box, const Vector3& axis) {
    return box.half.x * std::fabs(Dot(box.axis[0], axis)) + box.half.y * std::fabs(Dot(box.axis[1], axis)) +
           box.half.z * std::fabs(Dot(box.axis[2], axis));
}

// Separating-axis test; `extentA` gives a's projected half length on an axis.
template <class ExtentA>
bool SatContact(const Vector3& centerA, ExtentA extentA, const Shape& box, const Vector3* axes, int axisCount,
                float radii, float maxGap, Contact& out) {
    float best = kInf;
    Vector3 bestAxis = Vector3::up;
    const Vector3 D = centerA - box.center;
    for (int i = 0; i < axisCount; ++i) {
        const float len = axes[i].magnitude();
        // The cross product of parallel edges is about zero and gives no usable axis. The face
        // normals also in the list cover that case.
        if (len < kTouch) continue;
        // Axes must be unit length, or the overlaps compared below would be in different scales.
        const Vector3 L = axes[i] / len;
        const float dist = Dot(D, L);
        const float overlap = extentA(L) + ProjectedRadius(box, L) + radii - std::fabs(dist);
        // One axis with a gap wider than maxGap proves the shapes are apart, so the rest need no
        // test.
        if (overlap < -maxGap) return false;
        // Keeps the axis of least overlap, the shortest way out, turned to point from the box
        // towards a. On a tie the earlier axis stays, which favours the face normals listed before
        // the cross products.
        if (overlap < best) {
            best = overlap;
            bestAxis = dist < 0.0f ? -L : L;
        }
    }
    out.normal = bestAxis;
    out.depth = best;
    return true;
}

bool PointBox(const Shape& a, const Shape& box, float maxGap, Contact& out) {
    const Vector3 q = ClosestPointOnBox(box, a.center);
    if ((a.center - q).sqrMagnitude() > kTouch * kTouch) {
        FromClosest(a.center, q, a.radius, box.radius, out);
        return out.depth >= -maxGap;
    }
    // Centre inside the box: leave through the nearest face.
    const Vector3 w = a.center - box.center;
    float best = kInf;
    for (int i = 0; i < 3; ++i) {
        const float l = Dot(w, box.axis[i]);
        // Distance to the nearer face on this axis. For half extents of 1 and a centre at 0.8 on
        // the first axis only, the values are 0.2, 1 and 1, so the sphere leaves along +axis[0]; a
        // radius of 0.5 then makes the depth 0.7 for a box without rounding.
        const float pen = box.half[i] - std::fabs(l);
        if (pen < best) {
            best = pen;
            out.normal = l < 0.0f ? -box.axis[i] : box.axis[i];
        }
    }
    out.depth = best + a.radius + box.radius;
    out.point = a.center;
    return true;
}

bool SegmentBox(const Shape& a, const Shape& box, float maxGap, Contact& out) {
    // The box lies within the sphere through its corners: a segment that keeps off that sphere by
    // more than the radii and the gap cannot touch it, and the search below is the costly part.
    const float reach = box.half.magnitude() + a.radius + box.radius + maxGap;
    if ((ClosestPointOnSegment(box.center, a.p0, a.p1) - box.center).sqrMagnitude() > reach * reach) return false;
    // Distance to a box is convex along the segment: golden-section search for its minimum.
    auto at = [&](float t) { return a.p0 + (a.p1 - a.p0) * t; };
    auto dist2 = [&](float t) {
        const Vector3 p = at(t);
        return (p - ClosestPointOnBox(box, p)).sqrMagnitude();
    };
    // The golden ratio's inverse: after each cut one of the two old probes falls where a new one
    // is needed, so a round costs a single distance evaluation. The span drops below 1e-6 after
    // about 29 rounds, and 40 is the upper limit.
    constexpr float g = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = dist2(x1), f2 = dist2(x2);
    for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - g * (hi - lo), f1 = dist2(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + g * (hi - lo), f2 = dist2(x2);
        }
    }
    float t = (lo + hi) * 0.5f;
    float best = dist2(t);
    // The search ends on the middle of a small span and so never exactly on an end. Testing both
    // ends gives the exact point when the minimum lies there.
    if (const float d0 = dist2(0.0f); d0 < best) t = 0.0f, best = d0;
    if (const float d1 = dist2(1.0f); d1 < best) t = 1.0f, best = d1;
    if (best > kTouch * kTouch) {
        const Vector3 p = at(t);
        FromClosest(p, ClosestPointOnBox(box, p), a.radius, box.radius, out);
        return out.depth >= -maxGap;
    }
    // The segment touches or enters the box, so closest points give no direction. The separating
    // axes are the box's face normals and the segment crossed with each box edge direction.
    const Vector3 seg = a.p1 - a.p0;
    const Vector3 halfSeg = seg * 0.5f;
    const Vector3 axes[6] = {box.axis[0], box.axis[1], box.axis[2], Vector3::Cross(seg, box.axis[0]),
                             Vector3::Cross(seg, box.axis[1]), Vector3::Cross(seg, box.axis[2])};
    auto extent = [&](const Vector3& L) { return std::fabs(Dot(halfSeg, L)); };
    if (!SatContact((a.p0 + a.p1) * 0.5f, extent, box, axes, 6, a.radius + box.radius, maxGap, out)) return false;
    // The normal points out of the box, so the end lying lower along it is the deeper one.
    const Vector3 deepest = Dot(a.p0, out.normal) < Dot(a.p1, out.normal) ? a.p0 : a.p1;
    out.point = deepest - out.normal * a.radius;
    return true;
}

bool BoxBox(const Shape& a, const Shape& b, float maxGap, Contact& out) {
    // Three face normals from each box and the nine products of their edge directions: 15 axes in
    // all.
    Vector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a.axis[i];
    for (int i = 0; i < 3; ++i) axes[n++] = b.axis[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes[n++] = Vector3::Cross(a.axis[i], b.axis[j]);
    auto extent = [&](const Vector3& L) { return ProjectedRadius(a, L); };
    if (!SatContact(a.center, extent, b, axes, n, a.radius + b.radius, maxGap, out)) return false;
    // The corner of a reaching deepest into b, halfway back along the normal.
    Vector3 corner = a.center;
    // On each axis, picks the side of a that faces against the normal, which is towards b.
    for (int i = 0; i < 3; ++i)
        corner += a.axis[i] * (Dot(a.axis[i], out.normal) > 0.0f ? -a.half[i] : a.half[i]);
    out.point = corner + out.normal * (out.depth * 0.5f);
    return true;
}

// Needs a's kind to rank no higher than b's, as ComputeContact arranges. A box passed as a with
// another kind as b would reach the segment code and count as a mere point.
bool Ordered(const Shape& a, const Shape& b, float maxGap, Contact& out) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return BoxBox(a, b, maxGap, out);
    if (b.kind == ShapeKind::Box) {
        return a.kind == ShapeKind::Sphere ? PointBox(a, b, maxGap, out) : SegmentBox(a, b, maxGap, out);
    }
    Vector3 p, q;
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        p = a.center, q = b.center;
    } else if (a.kind == ShapeKind::Sphere) {
        p = a.center, q = ClosestPointOnSegment(p, b.p0, b.p1);
    } else {
        ClosestPointsSegments(a.p0, a.p1, b.p0, b.p1, p, q);
    }
    if ((p - q).sqrMagnitude() > kTouch * kTouch) {
        FromClosest(p, q, a.radius, b.radius, out);
        return out.depth >= -maxGap;
    }
    // Cores cross: any direction across them separates.
    Vector3 dir = Vector3::up;
    if (b.kind == ShapeKind::Capsule) {
        const Vector3 ub = b.p1 - b.p0;
        const Vector3 c = a.kind == ShapeKind::Capsule ? Vector3::Cross(a.p1 - a.p0, ub) : Vector3();
        // Crossing capsules part along the common perpendicular of their axes. Parallel axes, or a
        // sphere centred on the capsule's axis, leave the choice open, so any direction across b's
        // axis will do.
        dir = c.sqrMagnitude() > kTouch ? c.normalized() : AnyPerpendicular(ub.normalized());
    }
    out.normal = dir;
    out.depth = a.radius + b.radius;
    out.point = p;
    return true;
}

// Uses the enum's numeric order, on which the argument order of Ordered rests.
int Rank(ShapeKind k) { return static_cast<int>(k); }

}  // namespace

Shape Shape::Sphere(const Vector3& c, float r) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.center = c;
    // Both ends sit at the centre, so segment code sees a segment of zero length.
    s.p0 = s.p1 = c;
    s.radius = r;
    return s;
}

// a and b are the centres of the end spheres; the capsule reaches r beyond them.
Shape Shape::Capsule(const Vector3& a, const Vector3& b, float r) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.p0 = a;
    s.p1 = b;
    s.center = (a + b) * 0.5f;
    s.radius = r;
    return s;
}

// The axes are stored as given, and the projections elsewhere need them to be unit length and
// perpendicular to each other.
Shape Shape::Box(const Vector3& c, const Vector3 axes[3], const Vector3& halfExtents) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.center = c;
    for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
    s.half = halfExtents;
    s.p0 = s.p1 = c;
    return s;
}

// Growing the radius rounds a box's edges and corners instead of enlarging its half extents;
// SphereCast relies on this.
Shape Shape::Inflated(float r) const {
    Shape s = *this;
    s.radius += r;
    return s;
}

Aabb BoundsOf(const Shape& s) {
    const Vector3 r(s.radius, s.radius, s.radius);
    switch (s.kind) {
        case ShapeKind::Sphere: return {s.center - r, s.center + r};
        case ShapeKind::Capsule: return {Vector3::Min(s.p0, s.p1) - r, Vector3::Max(s.p0, s.p1) + r};
        case ShapeKind::Box: {
            Vector3 e;
            for (int j = 0; j < 3; ++j) {
                // Each world extent sums what the three box axes contribute to it. A box with half
                // extents of 1 turned 45 degrees about y reaches about 0.707 + 0.707 = 1.414 along
                // x.
                e[j] = s.half.x * std::fabs(s.axis[0][j]) + s.half.y * std::fabs(s.axis[1][j]) +
                       s.half.z * std::fabs(s.axis[2][j]) + s.radius;
            }
            return {s.center - e, s.center + e};
        }
    }
    return {s.center, s.center};
}

// Treats the line as endless both ways, so the interval may start or lie wholly at negative t. d
// must be unit length, and out is meaningful only when the result is true.
bool IntersectLine(const Shape& s, const Vector3& o, const Vector3& d, LineInterval& out) {
    bool any = false;
    float t0, t1;
    switch (s.kind) {
        case ShapeKind::Sphere:
            if (SphereInterval(s.center, s.radius, o, d, t0, t1)) Merge(any, out, t0, t1);
            break;
        case ShapeKind::Capsule: AddCapsule(any, out, s.p0, s.p1, s.radius, o, d); break;
        case ShapeKind::Box:
            if (s.radius <= 0.0f) {
                if (!BoxInterval(s.center, s.axis, s.half, o, d, t0, t1, &out.nEnter, &out.nExit)) return false;
                out.tEnter = t0;
                out.tExit = t1;
                return true;
            }
            // A rounded box is the union of the box grown along each axis and its edge capsules.
            for (int i = 0; i < 3; ++i) {
                Vector3 h = s.half;
                // Only one half extent grows per pass. Growing all three together would fill in
                // the square corners that the rounding leaves out.
                h[i] += s.radius;
                if (BoxInterval(s.center, s.axis, h, o, d, t0, t1)) Merge(any, out, t0, t1);
            }
            for (int i = 0; i < 3; ++i) {
                // The two axes across edge direction i; their four sign pairs pick the parallel
                // edges, 12 over all three directions. The capsules' end spheres also supply the
                // rounded corners.
                const int j = (i + 1) % 3, k = (i + 2) % 3;
                for (int sj = -1; sj <= 1; sj += 2) {
                    for (int sk = -1; sk <= 1; sk += 2) {
                        const Vector3 base = s.center + s.axis[j] * (s.half[j] * sj) + s.axis[k] * (s.half[k] * sk);
                        const Vector3 along = s.axis[i] * s.half[i];
                        AddCapsule(any, out, base - along, base + along, s.radius, o, d);
                    }
                }
            }
            break;
    }
    if (!any) return false;
    // The merged interval does not record which part gave its ends, so the normals are worked out
    // again from the core.
    out.nEnter = RoundedNormal(s, o + d * out.tEnter, -d);
    out.nExit = RoundedNormal(s, o + d * out.tExit, d);
    return true;
}

bool RayCast(const Shape& s, const Vector3& o, const Vector3& d, float maxDistance, bool hitBackFaces, CastHit& out) {
    LineInterval li;
    // An exit at negative t puts the whole shape behind the origin.
    if (!IntersectLine(s, o, d, li) || li.tExit < 0.0f) return false;
    if (li.tEnter >= 0.0f) {
        if (li.tEnter > maxDistance) return false;
        out.distance = li.tEnter;
        out.normal = li.nEnter;
    } else {
        // The origin is inside the shape. Only back-face hits count here: an interval from -1 to 3
        // gives a hit at distance 3, with the normal still pointing outwards.
        if (!hitBackFaces || li.tExit > maxDistance) return false;
        out.distance = li.tExit;
        out.normal = li.nExit;
    }
    out.point = o + d * out.distance;
    return true;
}

// Sweeping a sphere against a shape equals casting a ray against the shape grown by r. With a unit
// sphere at the origin and r = 0.5 cast from x = -5 along +x, the grown radius is 1.5 and the
// distance 3.5. An overlap at the start is reported as StartsInside, whatever maxDistance is, and
// leaves out unset.
SweepResult SphereCast(const Shape& s, const Vector3& o, const Vector3& d, float r, float maxDistance, CastHit& out) {
    LineInterval li;
    if (!IntersectLine(s.Inflated(r), o, d, li) || li.tExit < 0.0f) return SweepResult::Miss;
    if (li.tEnter < 0.0f) return SweepResult::StartsInside;
    if (li.tEnter > maxDistance) return SweepResult::Miss;
    out.distance = li.tEnter;
    out.normal = li.nEnter;
    // Steps back from the moving sphere's centre by its radius to the contact on the original
    // surface; in the example above, from x = -1.5 to x = -1.
    out.point = o + d * li.tEnter - li.nEnter * r;
    return SweepResult::Hit;
}

Vector3 ClosestPointOnSegment(const Vector3& p, const Vector3& a, const Vector3& b, float* tOut) {
    const Vector3 ab = b - a;
    const float len2 = Dot(ab, ab);
    // A segment of zero length gives t = 0, hence a, without dividing by zero.
    float t = len2 > 0.0f ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    if (tOut) *tOut = t;
    return a + ab * t;
}

Vector3 ClosestPointOnBox(const Shape& box, const Vector3& p) {
    const Vector3 w = p - box.center;
    // Plain fields: the indexed access of a vector is checked and not inlined, and this runs in
    // the inner loop of the segment search.
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    Vector3 q = box.center;
    // Clamping each local coordinate leaves a point inside the box where it is, so callers
    // recognise an inside point by its distance of about zero. The box's radius plays no part.
    for (int i = 0; i < 3; ++i) q += box.axis[i] * std::clamp(Dot(w, box.axis[i]), -half[i], half[i]);
    return q;
}

void ClosestPointsSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                           Vector3& c2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    constexpr float eps = 1e-12f;
    if (a <= eps && e <= eps) {
        c1 = p1, c2 = p2;
        return;
    }
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Dot(d1, d2);
            const float denom = a * e - b * b;
            // Nearly parallel segments have no single best s, so it starts at 0 and t is fitted to
            // it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The best t for this s falls beyond an end of the second segment. Pinning t there
            // changes the best s, so s is solved again and clamped.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

bool ComputeContact(const Shape& a, const Shape& b, float maxGap, Contact& out) {
    if (Rank(a.kind) <= Rank(b.kind)) return Ordered(a, b, maxGap, out);
    if (!Ordered(b, a, maxGap, out)) return false;
    // Ordered saw the shapes swapped, so the normal is flipped to point from b to a again; depth
    // and point do not depend on the order.
    out.normal = -out.normal;
    return true;
}

bool Overlaps(const Shape& a, const Shape& b) {
    Contact c;
    // Shapes that just touch, at depth 0, count as overlapping.
    return ComputeContact(a, b, 0.0f, c) && c.depth >= 0.0f;
}

}  // namespace Eng::ShapeGeometry
