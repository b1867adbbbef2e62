#include "game_framework/core/CoreBehaviour.h"

#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

void CoreBehaviour::Destroy(float delay) {
    if (_isDestroyed) return;
    _isDestroyed = true;
    Eng::Object::Destroy(sceneObject(), delay);
}

OrvikSignals::TheSignal<>& CoreBehaviour::onDestroy() {
    if (!_onDestroy) _onDestroy = std::make_unique<OrvikSignals::TheSignal<>>();
    return *_onDestroy;
}

void CoreBehaviour::OnDestroy() {
    if (_onDestroy) {
        // Kept alive through the dispatch even if a handler reads onDestroy anew.
        std::unique_ptr<OrvikSignals::TheSignal<>> signal = std::move(_onDestroy);
        signal->Dispatch();
    }
    _isDestroyed = true;
}

}  // namespace OrvikCore::Game
