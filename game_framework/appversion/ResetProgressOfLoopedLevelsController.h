#pragma once

#include "game_framework/appversion/LastRunAppVersionController.h"
#include "game_framework/appversion/SavesBackupController.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

// Sends the player back to a chosen story level once, at the first start of one chosen version.
// Takes the backup controller so that the backup, made first, keeps the level from before.
// "Level" comes from the level manager, which binds it into the root container.
class ResetProgressOfLoopedLevelsController {
public:
    ResetProgressOfLoopedLevelsController() : ResetProgressOfLoopedLevelsController(GameCoreSettings::def().levels) {}
    explicit ResetProgressOfLoopedLevelsController(const GameCoreSettings::Levels& levels) : _levels(levels) {}

    void Construct(LastRunAppVersionController* lastRunAppVersionController, SavesBackupController* backup,
                   LevelNumSaveProperty* levelNumSaveProperty);

private:
    const GameCoreSettings::Levels& _levels;
};

}  // namespace OrvikCore::Game
