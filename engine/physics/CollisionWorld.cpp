/*
 * Keeps world shapes in entries indexed by handle, each with a box in an AABB tree, and answers
 * ray, sphere-sweep and overlap queries in two stages. The tree offers handles whose boxes may be
 * met; a callback then filters the entry by layer and trigger rule and runs the exact shape test.
 * The callback's return value steers the tree: a shorter length narrows a cast, while a negative
 * length or false ends the search. Shapes are as given at the last Add or Update, so callers must
 * refresh them before asking.
 */
#include "engine/physics/CollisionWorld.h"

#include <cmath>
#include <limits>

namespace Eng {

using namespace ShapeGeometry;

// Handles of removed entries are used again, last freed first, so a handle names a collider only
// until its Remove.
int CollisionWorld::Add(Collider* collider, const Shape& shape, int layer, bool isTrigger) {
    int handle;
    if (!_freeHandles.empty()) {
        handle = _freeHandles.back();
        _freeHandles.pop_back();
    } else {
        handle = static_cast<int>(_entries.size());
        _entries.emplace_back();
    }
    // Taken after emplace_back, which may move the entries.
    Entry& e = _entries[handle];
    e.collider = collider;
    e.shape = shape;
    e.layer = layer;
    e.isTrigger = isTrigger;
    e.live = true;
    e.proxy = _tree.CreateProxy(BoundsOf(shape), static_cast<std::uint32_t>(handle));
    ++_live;
    return handle;
}

void CollisionWorld::Update(int handle, const Shape& shape, int layer, bool isTrigger) {
    Entry& e = _entries[handle];
    e.shape = shape;
    e.layer = layer;
    e.isTrigger = isTrigger;
    _tree.MoveProxy(e.proxy, BoundsOf(shape));
}

void CollisionWorld::Remove(int handle) {
    Entry& e = _entries[handle];
    if (!e.live) return;
    _tree.DestroyProxy(e.proxy);
    // Clears live too, so a second Remove of the same handle returns early and cannot put it on
    // the free list twice.
    e = Entry{};
    _freeHandles.push_back(handle);
    --_live;
}

bool CollisionWorld::Accepts(const Entry& e, int layerMask, QueryTriggerInteraction qti) const {
    if (!e.live || !LayerMasks::Contains(layerMask, e.layer)) return false;
    if (!e.isTrigger) return true;
    // An explicit Collide or Ignore overrides queriesHitTriggers; the switch counts only for
    // UseGlobal.
    return qti == QueryTriggerInteraction::Collide ||
           (qti == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

namespace {
// Fails when normalizing leaves a zero vector or NaN, since a comparison with NaN is false.
bool ValidDirection(const Vector3& direction, Vector3& unit) {
    unit = direction.normalized();
    return unit.sqrMagnitude() > 0.0f;
}
// NaN would slip past the callers' test for a negative distance, as comparing it is false.
// Infinity passes through unchanged.
float ClampDistance(float maxDistance) { return std::isnan(maxDistance) ? 0.0f : maxDistance; }
}  // namespace

bool CollisionWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                             int layerMask, QueryTriggerInteraction qti) const {
    Vector3 d;
    maxDistance = ClampDistance(maxDistance);
    if (!ValidDirection(direction, d) || maxDistance < 0.0f) return false;
    bool found = false;
    _tree.RayCast(origin, d, maxDistance, [&](std::uint32_t handle, float maxT) {
        const Entry& e = _entries[handle];
        if (!Accepts(e, layerMask, qti)) return maxT;
        CastHit h;
        if (!ShapeGeometry::RayCast(e.shape, origin, d, maxT, queriesHitBackfaces, h)) return maxT;
        // hit holds the caller's old data until something is found, hence the test of found. On
        // equal distances the first one met stays.
        if (found && h.distance >= hit.distance) return maxT;
        found = true;
        hit = RaycastHit{h.point, h.normal, h.distance, e.collider};
        // Shortens the search: after a hit at distance 4, boxes farther than 4 along the ray no
        // longer matter.
        return h.distance;
    });
    return found;
}

int CollisionWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                                    float maxDistance, int layerMask, QueryTriggerInteraction qti) const {
    Vector3 d;
    maxDistance = ClampDistance(maxDistance);
    if (results.empty() || !ValidDirection(direction, d) || maxDistance < 0.0f) return 0;
    int count = 0;
    const int capacity = static_cast<int>(results.size());
    _tree.RayCast(origin, d, maxDistance, [&](std::uint32_t handle, float maxT) {
        const Entry& e = _entries[handle];
        CastHit h;
        if (Accepts(e, layerMask, qti) && ShapeGeometry::RayCast(e.shape, origin, d, maxT, queriesHitBackfaces, h)) {
            results[count++] = RaycastHit{h.point, h.normal, h.distance, e.collider};
            // The buffer is full: a negative length ends the walk before another hit is written
            // past its end. Until then the length stays the same, because hits are collected, not
            // compared.
            if (count == capacity) return -1.0f;
        }
        return maxT;
    });
    return count;
}

bool CollisionWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                                float maxDistance, int layerMask, QueryTriggerInteraction qti) const {
    Vector3 d;
    maxDistance = ClampDistance(maxDistance);
    // The radius test is a negated >= so that NaN is refused along with negative values.
    if (!ValidDirection(direction, d) || maxDistance < 0.0f || !(radius >= 0.0f)) return false;
    bool found = false;
    _tree.RayCast(
        origin, d, maxDistance,
        [&](std::uint32_t handle, float maxT) {
            const Entry& e = _entries[handle];
            if (!Accepts(e, layerMask, qti)) return maxT;
            CastHit h;
            if (ShapeGeometry::SphereCast(e.shape, origin, d, radius, maxT, h) != SweepResult::Hit) return maxT;
            if (found && h.distance >= hit.distance) return maxT;
            found = true;
            hit = RaycastHit{h.point, h.normal, h.distance, e.collider};
            return h.distance;
        },
        radius);
    return found;
}

int CollisionWorld::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                       std::span<RaycastHit> results, float maxDistance, int layerMask,
                                       QueryTriggerInteraction qti) const {
    Vector3 d;
    maxDistance = ClampDistance(maxDistance);
    if (results.empty() || !ValidDirection(direction, d) || maxDistance < 0.0f || !(radius >= 0.0f)) return 0;
    int count = 0;
    const int capacity = static_cast<int>(results.size());
    _tree.RayCast(
        origin, d, maxDistance,
        [&](std::uint32_t handle, float maxT) {
            const Entry& e = _entries[handle];
            if (!Accepts(e, layerMask, qti)) return maxT;
            CastHit h;
            switch (ShapeGeometry::SphereCast(e.shape, origin, d, radius, maxT, h)) {
                case SweepResult::Miss: return maxT;
                case SweepResult::Hit: results[count++] = RaycastHit{h.point, h.normal, h.distance, e.collider}; break;
                case SweepResult::StartsInside:
                    results[count++] = RaycastHit{Vector3::zero, -d, 0.0f, e.collider};
                    break;
            }
            return count == capacity ? -1.0f : maxT;
        },
        radius);
    return count;
}

int CollisionWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                          int layerMask, QueryTriggerInteraction qti) const {
    if (results.empty() || !(radius >= 0.0f)) return 0;
    const Shape probe = Shape::Sphere(center, radius);
    int count = 0;
    const int capacity = static_cast<int>(results.size());
    _tree.Query(BoundsOf(probe), [&](std::uint32_t handle) {
        const Entry& e = _entries[handle];
        if (Accepts(e, layerMask, qti) && ShapeGeometry::Overlaps(probe, e.shape)) results[count++] = e.collider;
        // False stops the tree once the buffer is full.
        return count < capacity;
    });
    return count;
}

int CollisionWorld::OverlapSphereBruteForce(const Vector3& center, float radius, std::span<Collider*> results,
                                            int layerMask, QueryTriggerInteraction qti) const {
    const Shape probe = Shape::Sphere(center, radius);
    int count = 0;
    for (const Entry& e : _entries) {
        // Tested before the write, so an empty span is not written to.
        if (count == static_cast<int>(results.size())) break;
        if (Accepts(e, layerMask, qti) && ShapeGeometry::Overlaps(probe, e.shape)) results[count++] = e.collider;
    }
    return count;
}

// Adds to out without clearing it and applies no layer or trigger rule; that is left to the
// caller.
void CollisionWorld::OverlapCandidates(const Aabb& box, std::vector<int>& out) const {
    _tree.Query(box, [&](std::uint32_t handle) {
        out.push_back(static_cast<int>(handle));
        return true;
    });
}

}  // namespace Eng
