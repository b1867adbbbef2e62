#pragma once

#include "engine/di/Context.h"

namespace OrvikCore::Game {

// On the level object; the level manager appends it to the scene context, after the scene's
// installers: the facade, the level controller and Level, initialised last.
class LevelInstaller : public Eng::Di::MonoInstaller {
public:
    static constexpr int kLevelExecutionOrder = 10000;
    void InstallBindings() override;
};

}  // namespace OrvikCore::Game
