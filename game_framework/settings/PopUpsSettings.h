#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"

#include <vector>

namespace OrvikCore::Game {

// GameCoreSettings.popUps: the pop-up templates and their switch.
struct PopUpsSettings {
    bool enable = false;
    std::vector<Eng::AssetRef> blueprints;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
