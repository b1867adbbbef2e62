#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"

namespace OrvikCore::Game {

// The effect stack of the scene context and, when switched on, one effect pool per effect
// template in the resource folder "VFX", named after the template.
class OrvikCoreVFXStackInstaller : public Eng::Di::MonoInstaller {
public:
    static constexpr const char* kFolder = "VFX";

    void InstallBindings() override;
    void SetBindAllFromResources(bool value) { _bindAllFromResources = value; }
    void Fields(Eng::FieldVisitor& v) override;

private:
    bool _bindAllFromResources = false;
};

}  // namespace OrvikCore::Game
