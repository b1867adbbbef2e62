#pragma once

#include "engine/services/SaveStore.h"
#include "game_framework/appversion/LastRunAppVersionController.h"

namespace OrvikCore::Game {

// Backs the save file up at the first start after an update.
class SavesBackupController {
public:
    void Construct(LastRunAppVersionController* lastRunAppVersionController, Eng::ISaveStore* saveStore);
};

}  // namespace OrvikCore::Game
