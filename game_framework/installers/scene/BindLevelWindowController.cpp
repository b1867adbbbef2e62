/*
 * Registers the level end window's controller in the scene container with the toolkit's default
 * binding and no extra arguments.
 */
#include "engine/di/Container.h"
#include "game_framework/controllers/scene/LevelEndWindowController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindLevelWindowController() {
    Tools::Extensions::ContainerExtensions::BindDefault<LevelEndWindowController>(Container());
}

}  // namespace OrvikCore::Game
