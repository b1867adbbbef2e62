#pragma once

#include "game_framework/controllers/scene/SceneStateHandler.h"
#include "game_framework/statemachine/State.h"
#include "game_framework/ui/windows/IUIWindow.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace GameCore::GameScene {

// Switches the scene's state-driven controllers on every state change (by descending priority,
// registration order among equals), and hides the start window at the first touch of the kind the
// settings name.
class GameSceneStateHandler : public OrvikCore::Game::SceneStateHandler {
public:
    OrvikCore::Tools::EventCatcher* eventCatcher = nullptr;
    OrvikCore::Game::ILevelStartWindow* levelStartWindow = nullptr;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnSwitch(OrvikCore::Game::State* state);
};

}  // namespace GameCore::GameScene
