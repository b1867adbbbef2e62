#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace OrvikSDK::Modules::IdleArcade {

// Where a room's visitors appear and the way they walk in.
class IVisitorEnterPath {
public:
    virtual ~IVisitorEnterPath() = default;
    virtual Eng::Vector3 GetSpawnPoint() = 0;
    // A fresh pick at every call; the first point is where the way starts.
    virtual std::vector<Eng::Vector3> GetPathPoints() = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
