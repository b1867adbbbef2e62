/*
 * Runs path agents through whole engine frames and checks where they stand, what they report about
 * their path and what they log. The tests place boxes and agents on the floor of PathfindingWorld,
 * set a destination and step frames of 0.02 s. Many expected numbers are speed times time: at the
 * default 2 units per second an agent covers 0.04 per frame, or 2 units in 50 frames. Tests that
 * change the floor or the agent's position midway check the agent after each later frame of the
 * walk, so a short passage through a wall is noticed too.
 */
#include "engine/pathfinding/PathAgent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "tests/engine/pathfinding/PathfindingWorld.h"

namespace Eng {
namespace {

using PathfindingTest::PathfindingWorld;

class PathAgentTest : public PathfindingWorld {
protected:
    // Steps until the agent reports arrival, at most `limit` frames; the frames it took.
    int StepsUntilArrived(PathAgent* agent, int limit = 1000) {
        // A frame runs before the first look, so an arrival returns 1 or more and -1 can only mean
        // the limit ran out. Callers therefore test for > 0.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (agent->reachedEndOfPath()) return i;
        }
        return -1;
    }
    static float FloorDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(PathAgentTest, WalksToItsDestinationOnGameTimeTurningTowardsTravel) {
    PathAgent* agent = Agent("Walker", {-4, 0, -4}, 2.0f);
    const Vector3 target(4, 0, 2);
    agent->SetDestination(target);
    EXPECT_FALSE(agent->reachedEndOfPath());
    // The way is 8 units along x and 6 along z, so 10 in a straight line.
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 1e-4f);

    frames(30);  // 0.6 s: turned to face the way (at most 180° at 360°/s) and moved 1.2 units
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(agent->remainingDistance(), 10.0f - 1.2f, 1e-3f);
    const Vector3 way = (target - Vector3(-4, 0, -4)).normalized();
    // A dot product above 0.9999 means facing within about 0.8° of the way.
    EXPECT_GT(Vector3::Dot(agent->transform()->forward(), way), 0.9999f);

    // 10 units at 2 per second: arrival within endReachedDistance, 0.1 s before the end.
    const int walked = StepsUntilArrived(agent);
    // At 0.04 per frame, 10 units take 250 frames. Arrival is reported 0.1 s, or 5 frames,
    // earlier, hence 245 with one frame of slack for rounding.
    EXPECT_NEAR(30 + walked, 245, 1);
    // Arrival is reported with about 0.2 units still to go. The agent keeps walking, and 10 frames
    // are enough to bring it onto the target itself.
    frames(10);
    EXPECT_EQ(agent->transform()->position(), target);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    EXPECT_TRUE(agent->reachedDestination());

    // At time scale 0 nothing walks.
    agent->SetDestination({-4, 0, 2});
    // At normal speed these 20 frames would carry it 0.8 units, so an unchanged position shows
    // that the time scale holds it.
    Time::SetTimeScale(0.0f);
    frames(20);
    EXPECT_EQ(agent->transform()->position(), target);
}

struct ArrivalCase {
    const char* name;
    Vector3 agent;
    Vector3 before;  // a destination reached earlier; none when its x is NaN
    Vector3 destination;
    bool arrived;  // in the frame the destination is set
    friend void PrintTo(const ArrivalCase& c, std::ostream* out) { *out << c.name; }
};

// Adds the parameter through WithParamInterface because PathAgentTest is already a test fixture;
// TestWithParam would bring in a second testing::Test base.
class PathAgentArrivalTest : public PathAgentTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(PathAgentArrivalTest, TheArrivalTestHoldsInTheFrameTheDestinationIsSet) {
    const ArrivalCase& c = GetParam();
    PathAgent* agent = Agent("Walker", c.agent);
    // NaN compares unequal to everything, itself included, so the marker has to be tested with
    // isnan.
    if (!std::isnan(c.before.x)) {
        agent->SetDestination(c.before);
        ASSERT_GT(StepsUntilArrived(agent), 0);
        // Lets the agent finish the last stretch and settle on the earlier destination before the
        // new one is set.
        frames(30);
    }
    agent->SetDestination(c.destination);
    // No frame runs between setting the destination and asking, so the answer has to come from the
    // new destination and not from the state the previous walk left behind.
    EXPECT_EQ(agent->reachedEndOfPath(), c.arrived);
    EXPECT_EQ(agent->reachedDestination(), c.arrived);
}

const float kNone = std::nanf("");
// In ANewOneAfterArriving the agent stands at x 3 and is sent 6 units away, so its old arrival
// must not carry over. In TheOldOneAgain it already stands on the target. AboveOnTheFloorPlane is
// 2.5 units up but 0 away on the floor, which counts as arrived.
INSTANTIATE_TEST_SUITE_P(Cases, PathAgentArrivalTest,
                         ::testing::Values(ArrivalCase{"StandingOnIt", {1, 0, 1}, {kNone, 0, 0}, {1, 0, 1.1f}, true},
                                           ArrivalCase{"FarAway", {1, 0, 1}, {kNone, 0, 0}, {-3, 0, 1}, false},
                                           ArrivalCase{"ANewOneAfterArriving", {1, 0, 1}, {3, 0, 1}, {-3, 0, 1}, false},
                                           ArrivalCase{"TheOldOneAgain", {1, 0, 1}, {3, 0, 1}, {3, 0, 1}, true},
                                           ArrivalCase{"AboveOnTheFloorPlane", {1, 0, 1}, {kNone, 0, 0}, {1, 2.5f, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathAgentTest, PathPointsAtAnotherHeightAreReachedOnTheFloorPlane) {
    PathAgent* agent = Agent("Walker", {-3, 0, 0});
    // The agent stays at height 0, so a distance that included height would not fall below 1.5 and
    // arrival would not be reported.
    agent->SetDestination({3, 1.5f, 0});
    ASSERT_GT(StepsUntilArrived(agent), 0);
    frames(10);
    EXPECT_EQ(agent->transform()->position(), Vector3(3, 0, 0));  // its own height stays
}

TEST_F(PathAgentTest, MayMoveOffStandsStillButKeepsItsPathAndTheArrivalTest) {
    PathAgent* agent = Agent("Walker", {-3, 0, 0});
    agent->canMove = false;
    agent->SetDestination({3, 0, 0});
    frames(50);
    EXPECT_EQ(agent->transform()->position(), Vector3(-3, 0, 0));
    EXPECT_EQ(agent->velocity(), Vector3::zero);
    // The path is found while the agent stands, so it can set off in the first frame after canMove
    // returns.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->reachedEndOfPath());

    agent->canMove = true;
    frames(50);
    // 50 frames at 0.04 are 2 units, from -3 to -1. The narrow tolerance leaves no room for a
    // frame lost at the start.
    EXPECT_NEAR(agent->transform()->position().x, -1.0f, 1e-4f);
}

TEST_F(PathAgentTest, MaySearchOffFindsNoPathOfItsOwnButSearchPathStillDoes) {
    PathAgent* agent = Agent("Walker", {-3, 0, 0});
    agent->canSearch = false;
    agent->SetDestination({3, 0, 0});
    frames(20);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->transform()->position(), Vector3(-3, 0, 0));
    EXPECT_FALSE(agent->reachedEndOfPath());  // against the destination itself

    // canSearch is still off here: it holds back the agent's own searches, not one asked for by a
    // call.
    agent->SearchPath();
    frames(50);
    EXPECT_NEAR(agent->transform()->position().x, -1.0f, 1e-4f);
}

// A destination without a way to it, the cell centre where the agent should end, and the exact
// warning expected, with coordinates to two decimals.
struct UnreachableCase {
    const char* name;
    Vector3 destination;
    Vector3 stop;  // the centre of the reachable cell nearest the destination
    const char* line;
    friend void PrintTo(const UnreachableCase& c, std::ostream* out) { *out << c.name; }
};

class PathAgentUnreachableTest : public PathAgentTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(PathAgentUnreachableTest, StopsAtTheNearestReachableCellAndSaysSoOnce) {
    const UnreachableCase& c = GetParam();
    // A closed pen in the corner x, z > 2.5, its walls 0.5 thick; with their margins they block
    // the cells whose centres lie from 1.75 to 2.75 (and the corner cell at 1.75, 1.75).
    Box("PenWest", 2.25f, 3.5f, 0.5f, 3);
    // Box takes a centre and a size: PenWest covers x 2 to 2.5 and z 2 to 5, this one x 2 to 5 and
    // z 2 to 2.5. They meet at the corner and run to the floor's edge at 5, which closes the pen.
    Box("PenSouth", 3.5f, 2.25f, 3, 0.5f);
    PathAgent* agent = Agent("Visitor", {-3, 0, -3});
    // Capturing starts before the destination is set, so a warning from the very first search is
    // counted.
    LogCapture log;
    agent->SetDestination(c.destination);
    ASSERT_GT(StepsUntilArrived(agent), 0);
    frames(200);  // several repath periods
    EXPECT_EQ(agent->transform()->position(), c.stop);
    EXPECT_TRUE(agent->reachedEndOfPath());
    // The two reports differ here: the agent is at the end of the path it has, but that path does
    // not lead to the destination.
    EXPECT_FALSE(agent->reachedDestination());
    EXPECT_TRUE(agent->pathIsPartial());
    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>{c.line});

    agent->SetDestination(c.destination);  // the same destination again: nothing new
    frames(5);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

// Cells are 0.5 wide with centres at .25 and .75. For InsideAWall the destination lies in the cell
// centred on (2.25, 4.25); the cells at x 1.25 and 3.25 are equally near it, but the second is
// inside the pen. OffTheGrid ends in the edge column, at x -4.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathAgentUnreachableTest,
    ::testing::Values(
        UnreachableCase{"WalledOff", {4, 0, 4.6f}, {1.25f, 0, 4.75f},
                        "Visitor: destination (4.00, 0.00, 4.60) cannot be reached; going to the nearest reachable "
                        "cell (1.25, 0.00, 4.75)"},
        UnreachableCase{"InsideAWall", {2.2f, 0, 4.1f}, {1.25f, 0, 4.25f},
                        "Visitor: destination (2.20, 0.00, 4.10) cannot be reached; going to the nearest reachable "
                        "cell (1.25, 0.00, 4.25)"},
        UnreachableCase{"OffTheGrid", {-8, 0, 0.1f}, {-4.75f, 0, 0.25f},
                        "Visitor: destination (-8.00, 0.00, 0.10) cannot be reached; going to the nearest reachable "
                        "cell (-4.75, 0.00, 0.25)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathAgentTest, AgentsNeverWalkThroughObstaclesNorOffTheGrid) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> at(-4.5f, 4.5f), size(0.3f, 2.5f);
    for (int i = 0; i < 10; ++i) Box("Box" + std::to_string(i), at(rng), at(rng), size(rng), size(rng));
    // The scan has to follow the boxes and precede GetNearest, which picks the starting points
    // from the graph before any frame has run.
    graph->Scan();
    LogCapture log;  // destinations in the boxes are reported
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 12; ++i) {
        Vector3 start;
        if (!graph->GetNearest({at(rng), 0, at(rng)}, start)) FAIL();
        agents.push_back(Agent("Agent" + std::to_string(i), start, 3.0f));
    }
    int arrivals = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        for (PathAgent* a : agents)
            if (!a->hasDestination() || a->reachedEndOfPath()) {
                // Adds 1 for a finished walk and 0 in the first round, when the agent has no
                // destination yet. Walks that end short of an unreachable destination count too.
                arrivals += a->hasDestination();
                a->SetDestination({at(rng), 0, at(rng)});
            }
        frames(1);
        for (PathAgent* a : agents) {
            const Vector3 p = a->transform()->position();
            // At 3 units per second a frame moves an agent 0.06, while the boxes are at least 0.3
            // across, so none can be crossed from side to side between two checks.
            ASSERT_FALSE(InsideAnObstacle(p)) << a->name() << " at frame " << frame;
            ASSERT_TRUE(graph->Contains(p)) << a->name() << " at frame " << frame;
        }
    }
    // Agents that stood still would pass the checks above, so a minimum number of finished walks
    // is required.
    EXPECT_GT(arrivals, 50);
}

TEST_F(PathAgentTest, ARescanSendsWalkingAgentsRoundANewObstacleOrStopsThoseThatMayNotSearch) {
    PathAgent* agent = Agent("Walker", {-4, 0, 0});
    PathAgent* bound = Agent("Bound", {-4, 0, 1});  // may not search again on its own
    agent->SetDestination({4, 0, 0});
    bound->SetDestination({4, 0, 1});
    frames(1);
    // Switched off after the first frame, so that this agent already has the path the rescan will
    // invalidate.
    bound->canSearch = false;
    frames(24);  // one unit along the straight way
    // Two points are the start and the end of a straight way. With the first frame, 25 have run: 1
    // unit, from x -4 to -3.
    ASSERT_EQ(agent->path().size(), 2u);

    // The wall spans z -3 to 3 at x 0 and so cuts both ways, at z 0 and z 1, but leaves room to
    // pass beyond its ends.
    Box("Wall", 0, 0, 0.5f, 6);
    graph->Scan();
    frames(1);
    EXPECT_GT(agent->path().size(), 2u);
    for (int frame = 0; frame < 600 && !agent->reachedEndOfPath(); ++frame) {
        frames(1);
        ASSERT_FALSE(InsideAnObstacle(agent->transform()->position())) << "frame " << frame;
    }
    frames(20);
    EXPECT_EQ(agent->transform()->position(), Vector3(4, 0, 0));
    EXPECT_EQ(bound->transform()->position(), Vector3(-3, 0, 1));  // stopped where the rescan found it
    EXPECT_EQ(bound->velocity(), Vector3::zero);
}

TEST_F(PathAgentTest, AWalkerMovedFromOutsideSearchesAgainRatherThanCrossAWall) {
    Box("Wall", 0, 0, 0.5f, 6);
    PathAgent* agent = Agent("Walker", {-4, 0, 3.5f});
    agent->repathRate = 0.0f;  // only the move may trigger the search
    agent->SetDestination({-4, 0, -3.5f});
    frames(10);
    // From here the straight line to the destination meets x 0 at z -1.75, inside the wall, so
    // simply carrying on along the old path would be caught below.
    agent->transform()->SetPosition({4, 0, 0});  // put across the wall, as a drop would
    for (int frame = 0; frame < 600 && !agent->reachedEndOfPath(); ++frame) {
        frames(1);
        ASSERT_FALSE(InsideAnObstacle(agent->transform()->position())) << "frame " << frame;
    }
    // The loop also ends when its 600 frames run out, so arrival is checked separately.
    EXPECT_TRUE(agent->reachedEndOfPath());
}

TEST_F(PathAgentTest, WithoutAGraphItStandsAndSaysSoOnce) {
    // Done before the agent exists, so it has no graph to find. The fixture's `graph` pointer
    // dangles from here on and must not be used in this test.
    Object::DestroyImmediate(graph->sceneObject());
    PathAgent* agent = Agent("Lost", {0, 0, 0});
    LogCapture log;
    agent->SetDestination({3, 0, 0});
    frames(30);
    EXPECT_EQ(agent->transform()->position(), Vector3::zero);
    EXPECT_EQ(log.Messages(LogType::Warning), std::vector<std::string>{"Lost: no path graph to walk on"});
}

}  // namespace
}  // namespace Eng
