#include "game_framework/controllers/SceneObjectContextSwitchableTunnel.h"

#include "engine/di/Container.h"
#include "game_framework/controllers/scene/SceneStateHandler.h"

namespace OrvikCore::Game {

void SceneObjectContextSwitchableTunnel::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(sceneStateHandler)(switchableByStates);
}

void SceneObjectContextSwitchableTunnel::Construct() {
    CoreController::Construct();
    // The list also holds what the scene sees through the parent chain; the handler skips those.
    for (ISwitchableByState* s : switchableByStates)
        if (sceneStateHandler->AddSwitchable(s)) _added.push_back(s);
}

// The scene disposes its sub-contexts before itself, so the handler is still there.
void SceneObjectContextSwitchableTunnel::Dispose() {
    for (ISwitchableByState* s : _added) sceneStateHandler->RemoveSwitchable(s);
    _added.clear();
}

}  // namespace OrvikCore::Game
