/*
 * Keeps a list of pointers it does not own, in registration order: Construct appends the injected
 * controllers, and later adds and removals edit the same list, so a controller must be removed
 * before it dies.
 */
#include "game_framework/controllers/scene/SceneStateHandler.h"

#include <algorithm>

namespace OrvikCore::Game {

bool SceneStateHandler::AddSwitchable(ISwitchableByState* switchable) {
    if (!switchable || std::find(_switchables.begin(), _switchables.end(), switchable) != _switchables.end())
        return false;
    _switchables.push_back(switchable);
    return true;
}

void SceneStateHandler::AddSwitchables(const std::vector<ISwitchableByState*>& switchables) {
    // A null or already listed entry is skipped on its own; the rest of the batch still gets in.
    for (ISwitchableByState* s : switchables) AddSwitchable(s);
}

void SceneStateHandler::RemoveSwitchable(ISwitchableByState* switchable) {
    std::erase(_switchables, switchable);
}

void SceneStateHandler::Construct() {
    InSceneController::Construct();
    _switchables.insert(_switchables.end(), switchablesByState.begin(), switchablesByState.end());
}

}  // namespace OrvikCore::Game
