#pragma once

#include "engine/di/Container.h"
#include "engine/di/Interfaces.h"

namespace OrvikCore::Tools::Haptic {

// Binds the haptic service for the whole application, made when the project context starts.
class HapticServiceProjectInstaller : public Eng::Di::Installer {
public:
    void InstallBindings() override;
    // Nothing calls it: it only keeps the platform's vibration in the build.
    [[noreturn]] void DummyVibrate();
};

}  // namespace OrvikCore::Tools::Haptic
