/*
 * Turns the ground under a wheel into forces on its vehicle body, once per fixed step. FixedUpdate
 * casts down for the nearest ground, stores the contact, then hands over to Push, which works out
 * suspension load, drive, braking and side grip and applies them at the contact point. Load comes
 * first because it caps the tyre forces. The results stay in the wheel's fields, where
 * GetGroundHit and GetWorldPose read them between steps.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Eng {
namespace {

// Counts the wheels that share this body's weight. A wheel below a nested Rigidbody is found by
// the search too, but belongs to that body and is left out. The static list makes this unfit for
// concurrent calls.
int EnabledWheelsOf(const Rigidbody& body) {
    static std::vector<WheelCollider*> wheels;  // reused: no allocation per step
    wheels.clear();
    body.sceneObject()->GetComponentsInChildren(wheels);
    int count = 0;
    for (const WheelCollider* w : wheels) {
        if (w->isActiveAndEnabled() && w->attachedRigidbody() == &body) ++count;
    }
    return count;
}

// 1 / the mass the body shows to a push along `dir` at offset `r` from its pivot. The body turns
// as if each axis had an inertia of its mass times one square metre, as Rigidbody::AddTorque
// treats it; frozen axes do not turn.
float InverseMassAlong(const Rigidbody& body, const Vector3& r, const Vector3& dir) {
    // A mass of zero or less counts as 1, as in Push, so the division holds. With mass 1000, r
    // (0,-1,0) and dir (0,0,1), the arm is (-1,0,0), turning is 1 and the result 0.002: the body
    // feels like 500 kg there.
    const float m = body.mass > 0.0f ? body.mass : 1.0f;
    const Vector3 arm = Vector3::Cross(r, dir);
    float turning = 0.0f;
    constexpr RigidbodyConstraints frozen[] = {RigidbodyConstraints::FreezeRotationX,
                                               RigidbodyConstraints::FreezeRotationY,
                                               RigidbodyConstraints::FreezeRotationZ};
    for (int i = 0; i < 3; ++i) {
        if (!HasFlag(body.constraints, frozen[i])) turning += arm[i] * arm[i];
    }
    return (1.0f + turning) / m;
}

// The force along `dir` that would stop `speed` within the step, shared among the wheels.
float StoppingForce(const Rigidbody& body, const Vector3& r, const Vector3& dir, float speed, float dt,
                    int wheelCount) {
    // Needs dt and wheelCount above zero. Speed 2, dt 0.02, inverse mass 0.002 and 4 wheels give
    // -12500 N each; together they take off 50000 * 0.002 * 0.02 = 2 m/s.
    return -speed / (dt * InverseMassAlong(body, r, dir) * static_cast<float>(wheelCount));
}

}  // namespace

ENG_REGISTER_TYPE(WheelCollider);

void WheelCollider::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("center", center);
    v.Field("radius", radius);
    v.Field("suspensionDistance", suspensionDistance);
    v.Field("suspensionSpring", suspensionSpring);
    v.Field("forwardFriction", forwardFriction);
    v.Field("sidewaysFriction", sidewaysFriction);
}

Rigidbody* WheelCollider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!_grounded) return false;
    hit = _hit;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    position = t->TransformPoint(center) - t->up() * _suspensionLength;
    // The rightmost turn applies first: the wheel rolls about its own axle, then that axle is
    // steered, then both follow the object.
    rotation = t->rotation() * Quaternion::AngleAxis(steerAngle, Vector3::up) *
               Quaternion::AngleAxis(_spinDegrees, Vector3::right);
}

// Drops the contact, collider pointer included, since a disabled wheel no longer refreshes it, and
// shows the wheel hanging free.
void WheelCollider::OnDisable() {
    _grounded = false;
    _hit = {};
    _suspensionLength = suspensionDistance;
}

// Looks at no more than eight hits, the vehicle's own included, and keeps the nearest whatever
// their order. `ground` is untouched when this returns false; without a body no hit is skipped.
bool WheelCollider::CastGround(const Vector3& origin, const Vector3& down, Rigidbody* body, RaycastHit& ground) const {
    std::array<RaycastHit, 8> hits;
    const int n = Physics::RaycastNonAlloc(Ray(origin, down), hits, suspensionDistance + radius,
                                           Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    bool found = false;
    for (int i = 0; i < n; ++i) {
        // The vehicle's own colliders are not ground.
        if (body && hits[i].rigidbody() == body) continue;
        if (!found || hits[i].distance < ground.distance) ground = hits[i];
        found = true;
    }
    return found;
}

void WheelCollider::FixedUpdate() {
    const Transform* t = transform();
    const Vector3 up = t->up();
    Rigidbody* body = attachedRigidbody();
    RaycastHit ground;
    _grounded = CastGround(t->TransformPoint(center), -up, body, ground);
    if (!_grounded) {
        _hit = {};
        _suspensionLength = suspensionDistance;
        // In the air the wheel keeps turning at its last speed. One rpm is 6 degrees per second,
        // so 100 rpm over 0.02 s adds 12 degrees.
        _spinDegrees = std::fmod(_spinDegrees + _rpm * 6.0f * Time::deltaTime(), 360.0f);
        return;
    }
    // With radius 0.5 and travel 0.3, ground at 0.65 gives a length of 0.15; ground at 0.4 would
    // give -0.1 and is held at 0.
    _suspensionLength = std::clamp(ground.distance - radius, 0.0f, suspensionDistance);
    _hit.point = ground.point;
    _hit.normal = ground.normal;
    _hit.collider = ground.collider;
    _hit.force = 0.0f;

    const float dt = Time::deltaTime();
    const int wheelCount = body ? EnabledWheelsOf(*body) : 0;
    // Push divides by dt and wheelCount, so both must be positive. Otherwise the wheel still
    // reports its contact and directions, with zero force.
    if (body && !body->isKinematic && body->isActiveAndEnabled() && wheelCount > 0 && dt > 0.0f) {
        Push(*body, ground, up, dt, wheelCount);
    } else {
        _sprungMass = 0.0f;
        _hit.forwardDir = Vector3::ProjectOnPlane(Quaternion::AngleAxis(steerAngle, up) * t->forward(), ground.normal)
                              .normalized();
        _hit.sidewaysDir = Vector3::Cross(ground.normal, _hit.forwardDir);
    }
}

void WheelCollider::Push(Rigidbody& body, const RaycastHit& ground, const Vector3& up, float dt, int wheelCount) {
    const float bodyMass = body.mass > 0.0f ? body.mass : 1.0f;
    const float m = bodyMass / static_cast<float>(wheelCount);
    _sprungMass = m;

    const Vector3 r = ground.point - body.position();
    // Velocity of the body at the contact point, its turning included, relative to the linear
    // motion of whatever body it stands on.
    Vector3 velocity = body.velocity + Vector3::Cross(body.angularVelocity, r);
    if (const Rigidbody* under = ground.rigidbody()) velocity -= under->velocity;

    // Suspension, integrated implicitly about the rest position so stiff springs on light bodies
    // stay stable; the sprung weight is carried on top, so the rest position is the target.
    const float k = std::max(0.0f, suspensionSpring.spring);
    const float c = std::max(0.0f, suspensionSpring.damper);
    const float compression = suspensionDistance - (ground.distance - radius);
    // Zero at the target: travel 0.3, target 0.5 and compression 0.15 leave only the weight to
    // carry. Compression is not clamped, so ground nearer than the radius pushes harder still.
    const float offset = compression - suspensionDistance * Mathf::Clamp01(suspensionSpring.targetPosition);
    const float closing = -Vector3::Dot(velocity, up);
    const float weight = body.useGravity ? m * std::max(0.0f, -Vector3::Dot(Physics::gravity(), up)) : 0.0f;
    // Comes from solving for the spring force with the end-of-step velocity, which that force
    // itself changes. With m 250, spring 35000, damper 4500 and dt 0.02 it is 1 + 0.36 + 0.056 =
    // 1.416.
    const float stiffness = 1.0f + dt * c / m + dt * dt * k / m;
    // Never negative: a stretched or fast-extending suspension lets go instead of pulling the body
    // down.
    const float load = std::max(0.0f, weight + (k * offset + closing * (c + dt * k)) / stiffness);

    const Vector3 normal = ground.normal;
    const Vector3 forward =
        Vector3::ProjectOnPlane(Quaternion::AngleAxis(steerAngle, up) * transform()->forward(), normal).normalized();
    const Vector3 sideways = Vector3::Cross(normal, forward);
    const float rolling = Vector3::Dot(velocity, forward);

    // Drive, then brakes that at most stop the wheel within the step; sideways the tyre grips.
    float along = motorTorque / radius;
    // Assumes every wheel drives alike. Brakes act on this predicted speed, so strong ones cancel
    // the drive as well as the present rolling, without reversing the wheel.
    const float rollingAfterDrive = rolling + along * dt * InverseMassAlong(body, r, forward) * wheelCount;
    const float braking = std::max(0.0f, brakeTorque) / radius;
    const float stop = StoppingForce(body, r, forward, rollingAfterDrive, dt, wheelCount);
    along += std::clamp(stop, -braking, braking);
    float across = StoppingForce(body, r, sideways, Vector3::Dot(velocity, sideways), dt, wheelCount);
    // Grip is limited separately along and across. A load of 2500 N with friction 1 allows 2500 N
    // each way; no load means no tyre force.
    along = std::clamp(along, -forwardFriction * load, forwardFriction * load);
    across = std::clamp(across, -sidewaysFriction * load, sidewaysFriction * load);

    const Vector3 force = up * load + forward * along + sideways * across;
    body.AddForce(force);
    // The force acts at the contact point, so it needs its torque about the pivot beside the plain
    // push.
    body.AddTorque(Vector3::Cross(r, force));

    _hit.forwardDir = forward;
    _hit.sidewaysDir = sideways;
    _hit.force = load;
    // Uses the rolling speed from before this step's forces: 5 m/s on radius 0.5 is about 95.5
    // rpm.
    _rpm = rolling / (2.0f * Mathf::PI * radius) * 60.0f;
    _spinDegrees = std::fmod(_spinDegrees + _rpm * 6.0f * dt, 360.0f);
}

}  // namespace Eng
