/*
 * Asks the save store for a backup when the last run was of a lower version; after an equal or
 * higher one it does nothing.
 */
#include "game_framework/appversion/SavesBackupController.h"

#include "engine/core/Debug.h"
#include "game_framework/appversion/AppVersion.h"

namespace OrvikCore::Game {

void SavesBackupController::Construct(LastRunAppVersionController* lastRunAppVersionController,
                                      Eng::ISaveStore* saveStore) {
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) return;
    Eng::Debug::Log("Last run version is lower. Creating backup...");
    saveStore->Backup();
}

}  // namespace OrvikCore::Game
