/*
 * Binds the bonus levels controller in the scene container through the toolkit's default binding,
 * with no condition of its own.
 */
#include "game_framework/controllers/scene/BonusLevelsController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindBonusLevels() {
    Tools::Extensions::ContainerExtensions::BindDefault<BonusLevelsController>(Container());
}

}  // namespace OrvikCore::Game
