/*
 * Binds the seasons controller, its presenter and the step progress display, and exposes the
 * setting that tells whether seasons are enabled.
 */
#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/steps/SeasonsController.h"
#include "game_framework/steps/SeasonsPresenter.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

// BindSeasons does not test this itself, so a caller that wants the setting respected has to check
// first.
bool OrvikCoreSceneInstaller::IsSeasonsProgressEnable() const {
    return GameCoreSettings::def().levels.enableSeasons.value();
}

// The controller first: the presenter reads its model at start.
void OrvikCoreSceneInstaller::BindSeasons() {
    Tools::Extensions::ContainerExtensions::BindDefault<SeasonsController>(Container());
    Tools::Extensions::ContainerExtensions::BindDefault<SeasonsPresenter>(Container());
    BindSeasonStepProgressDisplayBuilder();
}

}  // namespace OrvikCore::Game
