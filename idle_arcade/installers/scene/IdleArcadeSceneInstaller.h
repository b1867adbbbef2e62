#pragma once

#include "engine/di/Context.h"

namespace OrvikSDK::Modules::IdleArcade {

// The module's bindings of the gameplay scene: drop-all when the settings allow it, the characters'
// registry, the path graph's rescan and the rooms' opening, with the scene's objects they take.
class IdleArcadeSceneInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    // The level's rooms list and path graph (if it has one), its room opening spots and the
    // drop-all button, found in the scene.
    void BindLevelObjects();

private:
    // Off when the game binds its own payment provider.
    bool _enableDefaultPaymentProvider = true;
};

}  // namespace OrvikSDK::Modules::IdleArcade
