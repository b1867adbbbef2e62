#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/views/CoreView.h"

namespace OrvikSDK::Modules::IdleArcade {

class PathGraphValidateController;

// Base of the scene pieces that pace what the player may buy: they start before the context's
// services, so rows and rooms see their locks from the first frame.
class GradualUnlocker : public OrvikCore::Game::CoreView, public Eng::Di::IInitializable {
public:
    static constexpr int kExecutionOrder = -10000;

    Eng::Di::Kernel* initializableManager = nullptr;
    PathGraphValidateController* pathGraphValidateController = nullptr;

    void Construct() override;
    void Initialize() override {}

protected:
    GradualUnlocker() = default;
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
