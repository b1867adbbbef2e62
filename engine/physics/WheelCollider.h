#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

// A suspension spring: `spring` (newtons per metre) pulls it towards `targetPosition`, `damper`
// (newton seconds per metre) slows its travel. The target is a fraction of the travel: 0 fully
// extended, 1 fully compressed.
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;

    void Fields(FieldVisitor& v) {
        v.Field("spring", spring);
        v.Field("damper", damper);
        v.Field("targetPosition", targetPosition);
    }
};

// Where a wheel touches the ground, as of the last physics step.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;   // the way the wheel rolls, steering included, along the ground
    Vector3 sidewaysDir;
    float force = 0.0f;   // what the suspension pushes the body up with, newtons
    Collider* collider = nullptr;
};

// A wheel of a vehicle body: each physics step it casts a ray from its mount point (`center` on
// its object) down its object's up axis, as far as the suspension travel plus the radius. On the
// ground it pushes the body (the first Rigidbody on its object or above) with the suspension's
// spring and damper, drives it with `motorTorque`, slows it with `brakeTorque`, and grips
// sideways, so the body goes where the wheel points (`steerAngle` turns it about its up axis).
//
// The body's weight is shared evenly by its enabled wheels, and the spring carries that share at
// the target position, so a body at rest sits with its wheels there. Tyre forces never exceed
// the grip coefficient times the load.
class WheelCollider : public Behaviour {
public:
    Vector3 center;                   // mount point, in the object's local space
    float radius = 0.5f;
    float suspensionDistance = 0.3f;  // travel, metres
    JointSpring suspensionSpring;
    float forwardFriction = 1.0f;     // grip coefficients
    float sidewaysFriction = 1.0f;

    // Inputs, run-time only: newton metres, newton metres, degrees (positive turns right).
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;

    Rigidbody* attachedRigidbody() const;
    bool isGrounded() const { return _grounded; }
    // False (and `hit` untouched) when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Mount point to wheel centre: suspensionDistance when hanging free, less when compressed.
    float suspensionLength() const { return _suspensionLength; }
    // Revolutions per minute of a wheel that rolls without slipping.
    float rpm() const { return _rpm; }
    // The part of the body's mass this wheel carries.
    float sprungMass() const { return _sprungMass; }
    // Centre and rotation (steering and rolling included) for the wheel's visual.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    void Fields(FieldVisitor& v) override;

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    bool CastGround(const Vector3& origin, const Vector3& down, Rigidbody* body, RaycastHit& ground) const;
    void Push(Rigidbody& body, const RaycastHit& ground, const Vector3& up, float dt, int wheelCount);

    WheelHit _hit;
    bool _grounded = false;
    float _suspensionLength = 0.3f;
    float _rpm = 0.0f;
    float _spinDegrees = 0.0f;
    float _sprungMass = 0.0f;
};

}  // namespace Eng
