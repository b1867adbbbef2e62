/*
 * Registers the game's four installers and defines what they bind, from the project's saves to the
 * gameplay scene's objects. The project installer supplies the tutorial flags, the scene installer
 * the state handler and state machine, and the objects installer the touch surface and start
 * window that the handler injects. The project and scene installers run their framework base first
 * and then add to the same container.
 */
#include "engine/data/TypeRegistry.h"
#include "game_content/installers/GCPreProjectInstaller.h"
#include "game_content/installers/GCProjectInstaller.h"
#include "game_content/installers/GameSceneInstaller.h"
#include "game_content/installers/GameSceneObjectsInstaller.h"
#include "game_content/saves/TutorialSaveProperties.h"
#include "game_content/statemachine/GameSceneStateHandler.h"
#include "game_content/statemachine/GameSceneStateMachine.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace GameCore::GameScene {

ENG_REGISTER_TYPE(GCPreProjectInstaller);
ENG_REGISTER_TYPE(GCProjectInstaller);
ENG_REGISTER_TYPE(GameSceneInstaller);
ENG_REGISTER_TYPE(GameSceneObjectsInstaller);

using OrvikCore::Tools::Extensions::ContainerExtensions;

void GCProjectInstaller::InstallBindings() {
    OrvikCoreProjectInstaller::InstallBindings();
    BindSaves();
}

void GCProjectInstaller::BindSaves() {
    Eng::Di::Container& c = Container();
    // One store serves the four flags, so their values end up side by side under separate keys.
    const auto store = SaveStore();
    ContainerExtensions::BindDefault<DetectivesTutorialPassedSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<ProdTutorialPassedSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<CopsTutorialPassedSaveProperty>(c).WithArguments(store);
    ContainerExtensions::BindDefault<DogsTutorialPassedSaveProperty>(c).WithArguments(store);
}

void GameSceneInstaller::InstallBindings() {
    OrvikCoreSceneInstaller::InstallBindings();
    Eng::Di::Container& c = Container();
    // Binding to the base as well lets framework code ask for a SceneStateHandler and get the
    // game's one; AsSingle keeps both routes on one instance.
    ContainerExtensions::BindInterfacesAndBaseTo<OrvikCore::Game::SceneStateHandler, GameSceneStateHandler>(c)
        .AsSingle()
        .NonLazy();
    ContainerExtensions::BindDefault<GameSceneStateMachine>(c);
}

void GameSceneObjectsInstaller::Fields(Eng::FieldVisitor& v) {
    v.Field("_eventCatcher", _eventCatcher);
    v.Field("_levelStartWindow", _levelStartWindow);
}

void GameSceneObjectsInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    c.Bind<OrvikCore::Tools::EventCatcher>().FromInstance(_eventCatcher.Get());
    // An unset window is skipped, which leaves both of its types unbound rather than bound to
    // null.
    if (OrvikCore::Game::LevelStartWindow* window = _levelStartWindow.Get()) {
        c.Bind<OrvikCore::Game::LevelStartWindow>().FromInstance(window);
        c.Bind<OrvikCore::Game::ILevelStartWindow>().FromInstance(static_cast<OrvikCore::Game::ILevelStartWindow*>(window));
    }
}

}  // namespace GameCore::GameScene
