/*
 * Binds the controller of the no-internet dialog for the scene, while the connection check itself
 * is bound by the project installer.
 */
#include "game_framework/connectivity/NoInternetDialogController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindNoInternetDialog() {
    Tools::Extensions::ContainerExtensions::BindDefault<NoInternetDialogController>(Container());
}

}  // namespace OrvikCore::Game
