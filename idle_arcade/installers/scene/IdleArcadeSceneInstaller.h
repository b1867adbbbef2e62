#pragma once

#include "engine/di/Context.h"

namespace OrvikSDK::Modules::IdleArcade {

// The module's bindings of the gameplay scene: the characters' registry, the path graph's rescan
// and the rooms' opening, with the level's objects they take.
class IdleArcadeSceneInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) override {}

protected:
    // The level's rooms list and path graph (if it has one), found in the scene.
    void BindLevelObjects();
};

}  // namespace OrvikSDK::Modules::IdleArcade
