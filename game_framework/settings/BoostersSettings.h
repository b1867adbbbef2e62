#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.boosters: the boosters' switch.
struct BoostersSettings {
    BoolPlatformDecoupledConfig enable;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
