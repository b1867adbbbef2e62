#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/PlatformDecoupledConfig.h"

namespace OrvikCore::Game {

// GameCoreSettings.userSettings: which switches the user settings offer.
struct UserSettings {
    BoolPlatformDecoupledConfig availableMusic;
    BoolPlatformDecoupledConfig availableSounds;
    BoolPlatformDecoupledConfig availableHaptic;
    BoolPlatformDecoupledConfig availableGameInfo;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
