#pragma once

#include "game_framework/installers/OrvikCoreProjectInstaller.h"

namespace GameCore::GameScene {

// The project context's installer: the framework's project bindings, then the game's saves.
class GCProjectInstaller : public OrvikCore::Game::OrvikCoreProjectInstaller {
public:
    void InstallBindings() override;

protected:
    void BindSaves();
};

}  // namespace GameCore::GameScene
