#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.revive: the revive offer after a failed level.
struct ReviveSettings {
    BoolPlatformDecoupledConfig enable;
    FloatPlatformDecoupledConfig countdownSec{5.0f};
    IntPlatformDecoupledConfig startFromLevel{2};
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
