#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game_framework/arrangers/GridPoints.h"
#include "idle_arcade/api/IVisitorEnterPath.h"

namespace OrvikSDK::Modules::IdleArcade {

// An entry path of grid point sets: visitors appear at a random point of the first set and walk
// through one random point of each following set.
class DefaultVisitorEnterPath : public Eng::Behaviour, public IVisitorEnterPath {
public:
    Eng::Vector3 GetSpawnPoint() override;
    std::vector<Eng::Vector3> GetPathPoints() override;

    void Fields(Eng::FieldVisitor& v) override;

private:
    static Eng::Vector3 RandomPointOf(OrvikCore::Game::GridPoints& set);

    std::vector<Eng::Ref<OrvikCore::Game::GridPoints>> _gridPoints;
};

}  // namespace OrvikSDK::Modules::IdleArcade
