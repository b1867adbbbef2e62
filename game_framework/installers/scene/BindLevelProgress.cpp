/*
 * Binds the level progress presenter and model in the scene container as a pair: the presenter's
 * binding comes first, and no setting can leave one out.
 */
#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/models/LevelProgressModel.h"
#include "game_framework/presenters/LevelProgressPresenter.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

using Tools::Extensions::ContainerExtensions;

void OrvikCoreSceneInstaller::BindLevelProgress() {
    ContainerExtensions::BindDefault<LevelProgressPresenter>(Container());
    ContainerExtensions::BindDefault<LevelProgressModel>(Container());
}

}  // namespace OrvikCore::Game
