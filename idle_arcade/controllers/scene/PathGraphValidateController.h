#pragma once

#include "engine/di/Inject.h"
#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace Eng {
class GridGraph;
}

namespace OrvikSDK::Modules::IdleArcade {

// Rescans the scene's path-finding graph: once at start, and after whatever changes the floor
// (a purchase, a revealed area). Nothing when the scene has no graph.
class PathGraphValidateController : public OrvikCore::Game::ControllerInternal<>, public Eng::Di::IInitializable {
public:
    Eng::GridGraph* pathGraph = nullptr;

    void Initialize() override { Validate(); }
    void Validate();

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
