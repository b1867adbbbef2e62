#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/boosters/BoosterDataConfig.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

#include <memory>
#include <vector>

namespace OrvikCore::Game {

// GameCoreSettings.boosters: the boosters' switch and the game's boosters.
struct BoostersSettings {
    BoolPlatformDecoupledConfig enable;
    std::vector<std::shared_ptr<BoosterDataConfig>> dataConfigs;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
