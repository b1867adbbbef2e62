/*
 * Extends the framework's scene bindings with the handler that switches controllers on a state
 * change and the state machine whose changes it follows.
 */
#include "game_content/installers/GameSceneInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "game_content/statemachine/GameSceneStateHandler.h"
#include "game_content/statemachine/GameSceneStateMachine.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace GameCore::GameScene {

ENG_REGISTER_TYPE(GameSceneInstaller);

using OrvikCore::Game::SceneStateHandler;
using OrvikCore::Tools::Extensions::ContainerExtensions;

void GameSceneInstaller::InstallBindings() {
    OrvikCoreSceneInstaller::InstallBindings();
    Eng::Di::Container& c = Container();
    // NonLazy creates the handler even if nothing injects it: its work hangs on signal
    // subscriptions made in Construct, so without it they might never exist.
    ContainerExtensions::BindInterfacesAndBaseTo<SceneStateHandler, GameSceneStateHandler>(c).AsSingle().NonLazy();
    ContainerExtensions::BindDefault<GameSceneStateMachine>(c);
}

}  // namespace GameCore::GameScene
