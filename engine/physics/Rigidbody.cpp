/*
 * Holds a body's run-time motion state and ties it to the physics world while enabled. Pushes from
 * callers go either straight into the velocities or into acceleration sums that PhysicsWorld can
 * reach as a friend, while poses are read from and written to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Eng {

ENG_REGISTER_TYPE(Rigidbody);

void Rigidbody::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("mass", mass);
    v.Field("drag", drag);
    v.Field("angularDrag", angularDrag);
    v.Field("useGravity", useGravity);
    v.Field("isKinematic", isKinematic);
    // A bit mask (FreezeRotation is 112), so documents give its number.
    v.Field("constraints", constraints);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::MovePosition(const Vector3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& q) { transform()->SetRotation(q); }

// A mass of zero or less counts as 1, which keeps the division finite. With mass 2, a Force of 10
// adds 5 to the acceleration sum and an Impulse of 10 adds 5 to the velocity.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: _acceleration += force / m; break;
        case ForceMode::Acceleration: _acceleration += force; break;
        case ForceMode::Impulse: velocity += force / m; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: _angularAcceleration += torque / m; break;
        case ForceMode::Acceleration: _angularAcceleration += torque; break;
        case ForceMode::Impulse: angularVelocity += torque / m; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
}

void Rigidbody::OnEnable() { PhysicsWorld::Instance().Register(*this); }
// The world lists bodies by raw pointer, so a disabled one has to be taken out.
void Rigidbody::OnDisable() { PhysicsWorld::Instance().Unregister(*this); }

}  // namespace Eng
