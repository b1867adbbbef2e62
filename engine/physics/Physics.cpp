/*
 * Static entry point to the one PhysicsWorld: the calls pass straight on to it or to its
 * CollisionWorld and keep no state of their own. Queries and the query switches go through Q,
 * which first lets the world do a sync it still needs; gravity, SyncTransforms and Simulate go to
 * the world directly. Collision's accessors are here too and lead from the other collider to its
 * body, transform and object.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Eng {
namespace {
PhysicsWorld& W() { return PhysicsWorld::Instance(); }
// Registering a collider marks the world as needing a sync. Asking for it here lets an object be
// enabled and then placed before the next step and still be found where it stands.
CollisionWorld& Q() {
    PhysicsWorld::Instance().SyncIfNeeded();
    return PhysicsWorld::Instance().queries();
}
}  // namespace

// Null when there is no other collider, and also when that collider has no body, that is, when it
// is static.
Rigidbody* Collision::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }
SceneObject* Collision::sceneObject() const { return collider ? collider->sceneObject() : nullptr; }

Vector3 Physics::gravity() { return W().gravity; }
void Physics::SetGravity(const Vector3& g) { W().gravity = g; }
bool Physics::queriesHitBackfaces() { return Q().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool on) { Q().queriesHitBackfaces = on; }
bool Physics::queriesHitTriggers() { return Q().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { Q().queriesHitTriggers = on; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction qti) {
    // Filled and dropped: the caller only wants to know whether something was hit.
    RaycastHit hit;
    return Q().Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction qti) {
    return Q().Raycast(origin, direction, hit, maxDistance, layerMask, qti);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction qti) {
    return Q().Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, qti);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction qti) {
    return Q().RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, qti);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction qti) {
    return Q().SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, qti);
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                int layerMask, QueryTriggerInteraction qti) {
    return Q().SphereCastNonAlloc(ray.origin, radius, ray.direction, results, maxDistance, layerMask, qti);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction qti) {
    return Q().OverlapSphereNonAlloc(position, radius, results, layerMask, qti);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction qti) {
    // Room for one result is enough for a yes or no, and the search stops at the first overlap.
    Collider* one[1];
    return Q().OverlapSphereNonAlloc(position, radius, one, layerMask, qti) > 0;
}

void Physics::SyncTransforms() { W().SyncTransforms(); }
void Physics::Simulate(float dt) { W().Simulate(dt); }

}  // namespace Eng
