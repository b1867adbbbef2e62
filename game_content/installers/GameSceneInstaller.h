#pragma once

#include "game_framework/installers/OrvikCoreSceneInstaller.h"

#include <string>

namespace GameCore::GameScene {

// The gameplay scene's installer: the framework's scene bindings, then the game's state handler
// and state machine.
class GameSceneInstaller : public OrvikCore::Game::OrvikCoreSceneInstaller {
public:
    std::string currSceneName() const override { return "GameScene"; }
    void InstallBindings() override;

protected:
    // The game shows no season display.
    void BindSeasonStepProgressDisplayBuilder() override {}
};

}  // namespace GameCore::GameScene
