#pragma once

#include <limits>
#include <span>

#include "engine/physics/PhysicsTypes.h"

namespace Eng {

// The scene's physics queries and settings.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int IgnoreRaycastLayer = LayerMasks::IgnoreRaycastLayer;
    static constexpr int DefaultRaycastLayers = LayerMasks::DefaultRaycastLayers;
    static constexpr int AllLayers = LayerMasks::AllLayers;

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Rays that start inside a collider hit it where they leave it.
    static bool queriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool on);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    // Every hit up to the buffer's size, in no particular order; returns the count.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                  float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction qti = QueryTriggerInteraction::UseGlobal);

    // Brings the colliders up to date with transforms, layers and trigger switches changed since
    // the last physics step (each step does this itself; queries between steps see the last one).
    static void SyncTransforms();
    // One physics step of dt seconds; the engine runs one per fixed step.
    static void Simulate(float dt);
};

}  // namespace Eng
