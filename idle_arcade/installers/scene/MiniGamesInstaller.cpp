/*
 * Binds the controller that runs mini games into the scene's container, leaving the games and
 * their interface to other installers.
 */
#include "idle_arcade/installers/scene/MiniGamesInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/controllers/scene/MiniGameRunController.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MiniGamesInstaller);

void MiniGamesInstaller::InstallBindings() {
    OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<MiniGameRunController>(Container());
}

}  // namespace OrvikSDK::Modules::IdleArcade
