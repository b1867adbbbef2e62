/*
 * Binds the app-version save property and its controllers as eager singles, which are built
 * without anything requesting them; the looped-level reset joins them only when the level settings
 * turn it on.
 */
#include "engine/di/Container.h"
#include "game_framework/appversion/LastRunAppVersionController.h"
#include "game_framework/appversion/ResetProgressOfLoopedLevelsController.h"
#include "game_framework/appversion/SavesBackupController.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/saves/LastRunAppVersionSaveProperty.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

void OrvikCoreProjectInstaller::BindAppVersion() {
    Eng::Di::Container& c = Container();
    // The save store is handed over here as an argument instead of being looked up in the
    // container.
    c.Bind<LastRunAppVersionSaveProperty>().AsSingle().NonLazy().WithArguments(SaveStore());
    c.Bind<LastRunAppVersionController>().AsSingle().NonLazy();
    // It asks for the backup controller itself, so the backup is still made before the reset.
    if (GameCoreSettings::def().levels.resetProgressOfLoopedLevels.value())
        c.Bind<ResetProgressOfLoopedLevelsController>().AsSingle().NonLazy();
    c.Bind<SavesBackupController>().AsSingle().NonLazy();
}

}  // namespace OrvikCore::Game
