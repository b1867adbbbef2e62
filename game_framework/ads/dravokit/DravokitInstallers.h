#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"

namespace OrvikCore::Game {

// Project context, on a mobile platform only: the ad runners over the mediation kit, each when its
// kind of ad is switched on, and the simulated kit's ad screens. Elsewhere no runner exists.
class DravokitMediatorProjectInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) {}
};

// Scene context, on every platform: the kit's level, tutorial and offer analytics.
class DravokitSceneMediatorInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) {}
};

}  // namespace OrvikCore::Game
