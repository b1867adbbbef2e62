#pragma once

#include <memory>

#include "engine/di/Context.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorBlueprintsDataConfig;

// The visitors of a room: their collection, spawner, entry and waiting walks, escape timers, wait
// lines and the factory of their views.
class VisitorInstaller : public Eng::Di::MonoInstaller {
public:
    // The room's templates; none: the default of the visitor settings.
    std::shared_ptr<VisitorBlueprintsDataConfig> visitorBlueprintsConfig;

    void InstallBindings() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    void BindSceneParts();

    bool _enableEnter = true;
    bool _enableWaiting = true;
};

}  // namespace OrvikSDK::Modules::IdleArcade
