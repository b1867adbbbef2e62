#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Eng {

class SceneObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // from the other collider towards this one
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What one side of a collision learns about it: the other collider and how they met.
class Collision {
public:
    Collider* collider = nullptr;  // the other collider
    Vector3 relativeVelocity;
    ContactPoint contact;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    SceneObject* sceneObject() const;
    int contactCount() const { return 1; }
    ContactPoint GetContact(int index) const { return index == 0 ? contact : ContactPoint{}; }
};

// Components that want contact notifications implement this. Every such component on either
// object of a contact hears it, also while disabled (so it can enable itself in response).
class IContactHandler {
public:
    virtual ~IContactHandler() = default;
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace Eng
