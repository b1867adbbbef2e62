#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

#include <string>

namespace OrvikCore::Game {

// GameCoreSettings.upgrades: the upgrades' switch and the id of their window.
struct UpgradesSettings {
    BoolPlatformDecoupledConfig enable;
    std::string upgradesWindowId;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
