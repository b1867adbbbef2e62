#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/pathfinding/PathfindingWorld.h"
#include "tests/support/AllocationCounts.h"

namespace Eng {
namespace {

class PathAgentAllocationTest : public PathfindingTest::PathfindingWorld {};

// The engine's test program counts allocations (outside sanitized builds).
TEST_F(PathAgentAllocationTest, WalkingAndRepathingAgentsAllocateNothingOnceWarm) {
    if (!TestSupport::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted in this build";
    Box("WallA", -1.5f, 1, 0.5f, 7);
    Box("WallB", 1.5f, -1, 0.5f, 7);
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 20; ++i) {
        PathAgent* agent = Agent("Agent" + std::to_string(i), {-4.5f, 0, -4.5f + i * 0.45f}, 0.5f);
        agent->repathRate = 0.1f;
        agent->SetDestination({4.5f, 0, 4.5f - i * 0.45f});
        agents.push_back(agent);
    }
    frames(30);  // every path found once, every buffer at its size

    const long before = TestSupport::threadAllocationCount;
    frames(100);  // two seconds of walking, each agent searching again every 0.1 s
    EXPECT_EQ(TestSupport::threadAllocationCount - before, 0);
    for (PathAgent* agent : agents) EXPECT_FALSE(agent->reachedEndOfPath()) << "still walking";
}

}  // namespace
}  // namespace Eng
