#pragma once

#include "game_framework/installers/OrvikCorePreProjectInstaller.h"

namespace GameCore::GameScene {

// The pre-project template's installer: the framework's root bindings, nothing of its own.
class GCPreProjectInstaller : public OrvikCore::Game::OrvikCorePreProjectInstaller {
public:
    void InstallBindings() override { OrvikCorePreProjectInstaller::InstallBindings(); }
};

}  // namespace GameCore::GameScene
