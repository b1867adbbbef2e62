#pragma once

#include "engine/di/Context.h"

namespace OrvikSDK::Modules::IdleArcade {

// The module's bindings of the project context: its save records, which outlive the scenes.
class IdleArcadeProjectInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace OrvikSDK::Modules::IdleArcade
