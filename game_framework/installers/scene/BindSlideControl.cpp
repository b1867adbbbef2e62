#include "engine/di/Container.h"
#include "game_framework/controllers/scene/SlideControlController.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"

namespace OrvikCore::Game {

// A new slide control for every request.
void OrvikCoreSceneInstaller::BindSlideControl() {
    Container().BindInterfacesAndSelfTo<SlideControlController>().AsTransient();
}

}  // namespace OrvikCore::Game
