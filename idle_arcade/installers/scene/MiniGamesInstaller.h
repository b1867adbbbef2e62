#pragma once

#include "engine/di/Context.h"

namespace OrvikSDK::Modules::IdleArcade {

// The scene's mini-game runner. The mini games themselves, their controllers, the exit button and
// the progress slider are the game's to bind.
class MiniGamesInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace OrvikSDK::Modules::IdleArcade
