#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.bonusLevels: when bonus levels are offered.
struct BonusLevelsSettings {
    BoolPlatformDecoupledConfig enable;
    IntPlatformDecoupledConfig startFrom{10};
    IntPlatformDecoupledConfig interval{10};
    BoolPlatformDecoupledConfig playThroughRV;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
