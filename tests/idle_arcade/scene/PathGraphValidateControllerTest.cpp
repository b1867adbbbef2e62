/*
 * Builds a small container by hand, with and without a grid graph, and counts the graph's scans
 * after start and after a validation.
 */
#include "idle_arcade/controllers/scene/PathGraphValidateController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/scene/SceneObject.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/TestScene.h"

namespace {

using OrvikSDK::Modules::IdleArcade::PathGraphValidateController;

TEST(PathGraphValidateControllerTest, TheGraphIsScannedAtStartAndAtEveryValidationAndAMissingGraphIsNoMatter) {
    for (const bool withGraph : {true, false}) {
        Eng::Engine engine;
        Eng::Di::Container c;
        Eng::SceneObject* level = Eng::SceneObject::Create("Level");
        c.Bind<OrvikSignals::SignalHub>().FromSharedInstance(std::make_shared<OrvikSignals::SignalHub>("Scene"));
        c.Bind<OrvikCore::Game::OCLevelFacade>().FromInstance(level->AddComponent<IdleArcadeTest::TestLevelFacade>());
        Eng::GridGraph* graph = withGraph ? level->AddComponent<Eng::GridGraph>() : nullptr;
        // Left unbound in the second pass, where the controller must still resolve, with a null
        // pathGraph.
        if (graph) c.Bind<Eng::GridGraph>().FromInstance(graph);
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<PathGraphValidateController>(c);
        c.ResolveRoots();
        auto* validate = c.Resolve<PathGraphValidateController>();
        EXPECT_EQ(validate->pathGraph, graph);

        // Initializing the kernel sets off the first scan, so the count is read before Validate()
        // adds the second.
        c.GetKernel().Initialize();
        // Without a graph there is nothing to count, so 1 stands in and that pass only checks that
        // both calls get through.
        const int atStart = graph ? graph->scanCount() : 1;
        validate->Validate();
        EXPECT_EQ(atStart, 1);
        if (graph) {
            EXPECT_EQ(graph->scanCount(), 2);
        }
    }
}

}  // namespace
