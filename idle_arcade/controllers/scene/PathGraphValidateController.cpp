/*
 * Looks up the scene's grid graph at injection and scans it again on request.
 */
#include "idle_arcade/controllers/scene/PathGraphValidateController.h"

#include "engine/di/Container.h"
#include "engine/pathfinding/GridGraph.h"

namespace OrvikSDK::Modules::IdleArcade {

void PathGraphValidateController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    // Requested as optional so that a scene without a graph still injects; pathGraph is then null.
    Eng::Di::Optional<Eng::GridGraph> graph;
    in(graph);
    pathGraph = graph.get();
}

void PathGraphValidateController::Validate() {
    if (pathGraph) pathGraph->Scan();
}

}  // namespace OrvikSDK::Modules::IdleArcade
