/*
 * Adds the boosters controller to the scene container; no setting is read, so the choice is left
 * to the caller.
 */
#include "game_framework/controllers/scene/BoostersController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindBoosters() {
    Tools::Extensions::ContainerExtensions::BindDefault<BoostersController>(Container());
}

}  // namespace OrvikCore::Game
