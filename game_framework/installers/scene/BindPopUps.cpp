#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/popups/PopUpContainer.h"
#include "game_framework/popups/PopUpsController.h"

namespace OrvikCore::Game {

// The controller with the one world and the one UI container among the scene's active objects.
void OrvikCoreSceneInstaller::BindPopUps() {
    Eng::Di::Container& c = Container();
    c.BindInterfacesAndSelfTo<PopUpsController>().AsSingle();
    c.BindInterfacesAndSelfTo<PopUpContainerForWorld>().FromComponentInHierarchy().AsSingle();
    c.BindInterfacesAndSelfTo<PopUpContainerForUI>().FromComponentInHierarchy().AsSingle();
}

}  // namespace OrvikCore::Game
