#pragma once

#include "engine/math/Vector3.h"

namespace Eng {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;  // unit length

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

// Layers and masks: bit n of a mask selects layer n.
struct LayerMasks {
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
    // Every layer but the one that casts ignore.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
    }
};

}  // namespace Eng
