#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"

namespace OrvikCore::Game {

// The framework's bindings of the root container, which live for the whole process.
class OrvikCorePreProjectInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace OrvikCore::Game
