#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"

namespace OrvikCore::Game {

// Project context: the game-analytics service's persistent object, and the service started.
class ProgressionAnalyticsProjectInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) {}
};

// Scene context: the level progression reporter.
class ProgressionAnalyticsSceneInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) {}
};

}  // namespace OrvikCore::Game
