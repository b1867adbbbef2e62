#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace OrvikCore::Tools {

class PhysicsUtils {
public:
    // Whether the point lies inside a collider on the mask: rays straight up and down both meet
    // the same collider from within (its back faces). Not re-entrant: it reuses two buffers.
    static bool IsInsideCollider(const Eng::Vector3& point, int layerMask);

private:
    static std::array<Eng::RaycastHit, 10> _upHits;
    static std::array<Eng::RaycastHit, 10> _downHits;
};

}  // namespace OrvikCore::Tools
