#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

class PhysicsWorld;

// A solid or trigger volume on a scene object. It belongs to the first Rigidbody on its object or
// above it; without one it is static. It takes part in physics while enabled on an active object.
class Collider : public Behaviour {
public:
    bool isTrigger = false;

    // The body it moves with, or null.
    Rigidbody* attachedRigidbody() const;
    // World box around the shape.
    Bounds bounds() const;
    // The collider's volume in world space, from the transform as it is now.
    virtual ShapeGeometry::Shape WorldShape() const = 0;
    // The nearest point on (or in) the collider.
    Vector3 ClosestPoint(const Vector3& position) const;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void Fields(FieldVisitor& v) override;

protected:
    // The fields the shape is made of besides the transforms, so that a collider nothing changed
    // keeps its shape from one step to the next. Compared exactly.
    using ShapeInputs = std::array<float, 8>;
    virtual ShapeInputs shapeInputs() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int _handle = -1;
    Rigidbody* _body = nullptr;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    ShapeGeometry::Shape WorldShape() const override;
    void Fields(FieldVisitor& v) override;

protected:
    ShapeInputs shapeInputs() const override;
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    ShapeGeometry::Shape WorldShape() const override;
    void Fields(FieldVisitor& v) override;

protected:
    ShapeInputs shapeInputs() const override;
};

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z
    ShapeGeometry::Shape WorldShape() const override;
    void Fields(FieldVisitor& v) override;

protected:
    ShapeInputs shapeInputs() const override;
};

}  // namespace Eng
