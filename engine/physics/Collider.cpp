/*
 * Turns a collider's fields and its object's transform into a world-space shape, and answers box,
 * closest-point and ray questions from that shape. WorldShape builds it anew on each call, so
 * these answers follow the transform as it stands, even between physics steps. Enabling and
 * disabling put the collider into the shared PhysicsWorld and take it out again. The world
 * compares shapeInputs from sync to sync to decide whether a shape is stale, so it has to list
 * every field that WorldShape reads.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Eng {

using ShapeGeometry::Shape;

ENG_REGISTER_TYPE(SphereCollider);
ENG_REGISTER_TYPE(BoxCollider);
ENG_REGISTER_TYPE(CapsuleCollider);

namespace {
// Sizes must stay positive under a mirrored scale: (-2, 1, 1) counts as (2, 1, 1).
Vector3 AbsScale(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}
}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    const auto box = ShapeGeometry::BoundsOf(WorldShape());
    Bounds b;
    b.SetMinMax(box.min, box.max);
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
    const Shape s = WorldShape();
    Vector3 core;
    switch (s.kind) {
        case ShapeGeometry::ShapeKind::Sphere: core = s.center; break;
        case ShapeGeometry::ShapeKind::Capsule: core = ShapeGeometry::ClosestPointOnSegment(p, s.p0, s.p1); break;
        case ShapeGeometry::ShapeKind::Box: return ShapeGeometry::ClosestPointOnBox(s, p);
    }
    // A sphere or capsule is a core point or segment with a radius. Within the radius p is its own
    // answer; otherwise the answer lies one radius from the core towards p.
    const Vector3 d = p - core;
    return d.magnitude() <= s.radius ? p : core + d.normalized() * s.radius;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    ShapeGeometry::CastHit h;
    if (!ShapeGeometry::RayCast(WorldShape(), ray.origin, ray.direction, maxDistance, false, h)) return false;
    // Written only on a hit, so a miss leaves the caller's hit as it was.
    hit = RaycastHit{h.point, h.normal, h.distance, const_cast<Collider*>(this)};
    return true;
}

void Collider::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("isTrigger", isTrigger);
}

void SphereCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("radius", radius);
}

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("size", size);
}

void CapsuleCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("center", center);
    v.Field("radius", radius);
    v.Field("height", height);
    v.Field("direction", direction);
}

void Collider::OnEnable() { PhysicsWorld::Instance().Register(*this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(*this); }

Collider::ShapeInputs SphereCollider::shapeInputs() const { return {center.x, center.y, center.z, radius}; }

Collider::ShapeInputs BoxCollider::shapeInputs() const {
    return {center.x, center.y, center.z, size.x, size.y, size.z};
}

Collider::ShapeInputs CapsuleCollider::shapeInputs() const {
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
}

Shape SphereCollider::WorldShape() const {
    const Transform& t = *transform();
    const Vector3 s = AbsScale(t);
    // A sphere cannot become an ellipsoid, so the largest axis scale wins: radius 0.5 under scale
    // (1, 3, 2) gives 1.5.
    return Shape::Sphere(t.TransformPoint(center), radius * std::max({s.x, s.y, s.z}));
}

Shape BoxCollider::WorldShape() const {
    const Transform& t = *transform();
    const Quaternion q = t.rotation();
    const Vector3 axes[3] = {q * Vector3::right, q * Vector3::up, q * Vector3::forward};
    const Vector3 s = AbsScale(t);
    return Shape::Box(t.TransformPoint(center), axes, Vector3::Scale(size, s) * 0.5f);
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& t = *transform();
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 s = AbsScale(t);
    const float r = radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // The height includes both round ends, so the core segment is what they leave: height 2 and
    // radius 0.5 at scale 1 give half 0.5, a segment of length 1. A capsule shorter than its two
    // ends becomes a sphere.
    const float half = std::max(0.0f, height * s[axis] * 0.5f - r);
    Vector3 unit;
    unit[axis] = 1.0f;
    const Vector3 along = (t.rotation() * unit) * half;
    const Vector3 c = t.TransformPoint(center);
    return Shape::Capsule(c - along, c + along, r);
}

}  // namespace Eng
