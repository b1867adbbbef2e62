#pragma once

#include <memory>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "game_framework/boosters/BoosterDataConfig.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.boosters: the boosters' switch and the game's boosters.
struct BoostersSettings {
    BoolPlatformDecoupledConfig enable;
    std::vector<std::shared_ptr<BoosterDataConfig>> dataConfigs;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
