/*
 * Turns an ordered list of grid point sets into a spawn position and a walking route. The two
 * queries draw separately, so the spawn point and the route's first point can differ although both
 * come from the first set.
 */
#include "idle_arcade/views/visitors/DefaultVisitorEnterPath.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(DefaultVisitorEnterPath);

void DefaultVisitorEnterPath::Fields(Eng::FieldVisitor& v) { v.Field("_gridPoints", _gridPoints); }

Eng::Vector3 DefaultVisitorEnterPath::RandomPointOf(OrvikCore::Game::GridPoints& set) {
    const std::vector<Eng::Vector3>& points = set.GetPoints();
    // An empty set has no index to draw, so its own position stands in for a point.
    if (points.empty()) return set.transform()->position();
    return points[Eng::Random::Range(0, static_cast<int>(points.size()))];
}

Eng::Vector3 DefaultVisitorEnterPath::GetSpawnPoint() {
    OrvikCore::Game::GridPoints* first = _gridPoints.empty() ? nullptr : _gridPoints.front().Get();
    // An empty list or a lost first set falls back to this object's position; later sets are not
    // tried.
    return first ? RandomPointOf(*first) : transform()->position();
}

std::vector<Eng::Vector3> DefaultVisitorEnterPath::GetPathPoints() {
    std::vector<Eng::Vector3> points;
    points.reserve(_gridPoints.size());
    // Lost sets are skipped, so the route can be shorter than the list, or empty.
    for (const Eng::Ref<OrvikCore::Game::GridPoints>& set : _gridPoints)
        if (OrvikCore::Game::GridPoints* s = set.Get()) points.push_back(RandomPointOf(*s));
    return points;
}

}  // namespace OrvikSDK::Modules::IdleArcade
