/*
 * Tests whether a point is inside a collider by casting one ray up and one down and looking for a
 * collider that both leave from within.
 */
#include "signals_toolkit/physics/PhysicsUtils.h"

#include "engine/physics/Physics.h"

namespace OrvikCore::Tools {

std::array<Eng::RaycastHit, 10> PhysicsUtils::_upHits;
std::array<Eng::RaycastHit, 10> PhysicsUtils::_downHits;

bool PhysicsUtils::IsInsideCollider(const Eng::Vector3& point, int layerMask) {
    // Restore the caller's setting rather than forcing it off afterwards.
    const bool backFaces = Eng::Physics::queriesHitBackfaces();
    // From inside, a ray meets only the back of a surface, so without this setting it would report
    // nothing there.
    Eng::Physics::SetQueriesHitBackfaces(true);
    const int up = Eng::Physics::RaycastNonAlloc(Eng::Ray(point, Eng::Vector3::up), _upHits, Eng::Physics::kInfinity,
                                                 layerMask);
    const int down = Eng::Physics::RaycastNonAlloc(Eng::Ray(point, Eng::Vector3::down), _downHits,
                                                   Eng::Physics::kInfinity, layerMask);
    Eng::Physics::SetQueriesHitBackfaces(backFaces);
    for (int i = 0; i < up; ++i) {
        // Going up, a normal with positive y means the ray is leaving through a top; a bottom
        // entered from below has negative y. The downward test mirrors this.
        if (_upHits[i].normal.y <= 0.0f) continue;
        for (int j = 0; j < down; ++j) {
            if (_downHits[j].normal.y < 0.0f && _downHits[j].collider == _upHits[i].collider) return true;
        }
    }
    return false;
}

}  // namespace OrvikCore::Tools
