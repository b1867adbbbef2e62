/*
 * Binds the bonus levels model as a single instance in every case, and the remote config adapter
 * when the settings enable it. The switch is read once, during installation, so changing it later
 * adds no binding.
 */
#include "game_framework/installers/OrvikCorePreProjectInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/models/BonusLevelsModel.h"
#include "game_framework/remoteconfig/RemoteConfigsAdaptController.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(OrvikCorePreProjectInstaller);

void OrvikCorePreProjectInstaller::InstallBindings() {
    if (GameCoreSettings::def().remoteConfigs.enable)
        Tools::Extensions::ContainerExtensions::BindDefault<RemoteConfigsAdaptController>(Container());
    Container().BindInterfacesAndSelfTo<BonusLevelsModel>().AsSingle();
}

}  // namespace OrvikCore::Game
