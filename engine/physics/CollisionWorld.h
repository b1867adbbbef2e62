#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/AabbTree.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeGeometry.h"

namespace Eng {

// The query side of physics: every enabled collider as a world shape in the broad phase, with
// ray casts, sphere casts and overlap tests. Knows colliders only as opaque pointers.
class CollisionWorld {
public:
    using Shape = ShapeGeometry::Shape;

    struct Entry {
        Collider* collider = nullptr;
        Shape shape;
        int proxy = AabbTree::kNull;
        int layer = 0;
        bool isTrigger = false;
        bool live = false;
    };

    int Add(Collider* collider, const Shape& shape, int layer, bool isTrigger);
    void Update(int handle, const Shape& shape, int layer, bool isTrigger);
    void Remove(int handle);
    const Entry& Get(int handle) const { return _entries[handle]; }
    int Count() const { return _live; }

    bool queriesHitBackfaces = false;
    bool queriesHitTriggers = true;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction qti) const;
    int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                        float maxDistance, int layerMask, QueryTriggerInteraction qti) const;
    // Colliders that the sphere overlaps at its start are skipped.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                    int layerMask, QueryTriggerInteraction qti) const;
    // Colliders overlapped at the start are reported at distance 0 with the zero point and the
    // normal against the sweep.
    int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                           std::span<RaycastHit> results, float maxDistance, int layerMask,
                           QueryTriggerInteraction qti) const;
    int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                              QueryTriggerInteraction qti) const;
    // Appends every entry whose broad-phase (fattened) box overlaps `box`, in the broad phase's
    // order: the candidates of the solver and of contact tracking.
    void OverlapCandidates(const ShapeGeometry::Aabb& box, std::vector<int>& out) const;
    // The fattened box the broad phase keeps for an entry.
    const ShapeGeometry::Aabb& CandidateBox(int handle) const { return _tree.FatBox(_entries[handle].proxy); }

    // Brute force over every entry; the reference the broad phase is measured against.
    int OverlapSphereBruteForce(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                                QueryTriggerInteraction qti) const;

private:
    bool Accepts(const Entry& e, int layerMask, QueryTriggerInteraction qti) const;

    std::vector<Entry> _entries;
    std::vector<int> _freeHandles;
    AabbTree _tree;
    int _live = 0;
};

}  // namespace Eng
