/*
 * Binds the revive controller for the scene; a level reacts to granted revives through the Apply
 * signal, not through this binding.
 */
#include "engine/di/Container.h"
#include "game_framework/controllers/scene/ReviveController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindRevive() {
    Tools::Extensions::ContainerExtensions::BindDefault<ReviveController>(Container());
}

}  // namespace OrvikCore::Game
