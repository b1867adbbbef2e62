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
    // Whether any of the four is on, tested in this order.
    bool AnyAvailable() const {
        return availableMusic.value() || availableSounds.value() || availableHaptic.value() || availableGameInfo.value();
    }
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
