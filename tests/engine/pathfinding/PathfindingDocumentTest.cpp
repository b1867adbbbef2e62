/*
 * Checks that path graphs and agents can be described in JSON documents and work once loaded. One
 * document, kYard, serves both tests: wrapped into a template to compare fields after loading and
 * cloning, and unchanged as a scene in which the visitor has to walk round the wall. The agent's
 * graph is given as a reference to an id, so both tests also depend on that link being resolved.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Assets.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/data/DataTestSupport.h"

namespace {

using namespace Eng;
using DataTest::Check;

class PathfindingDocumentTest : public DataTest::EngineAssetsFixture {};

// A 12 × 12 unit floor with a wall across its middle and a visitor on the graph.
constexpr const char* kYard = R"({"objects": [
    {"name": "Floor", "components": [{"type": "GridGraph", "id": "graph", "fields": {
        "center": [1, 0, 0], "width": 24, "depth": 24, "nodeSize": 0.5, "collisionMask": 256,
        "collisionDiameter": 2, "collisionHeight": 1.5}}]},
    {"name": "Wall", "layer": 8, "transform": {"position": [1, 0.5, -1]},
     "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 1, 8]}}]},
    {"name": "Visitor", "transform": {"position": [-3, 0, 0]},
     "components": [{"type": "PathAgent", "fields": {
        "maxSpeed": 3, "canMove": true, "canSearch": false, "endReachedDistance": 0.1, "repathRate": 0.25,
        "enableRotation": false, "rotationSpeed": 90, "graph": {"ref": "#graph"}}}]}]})";

TEST_F(PathfindingDocumentTest, GraphsAndAgentsKeepTheirFieldsWhenLoadedAndCloned) {
    // The same objects as children of one template root.
    const std::string objects = std::string(kYard).substr(std::string(R"({"objects": )").size());
    // The text kept from kYard is its list plus the closing brace of the whole document. That
    // brace now closes the Yard object, and the added "]}" closes the outer list and document. The
    // cut relies on kYard beginning with exactly this prefix.
    Write("templates/Yard", R"({"objects": [{"name": "Yard", "children": )" + objects + "]}");
    DataTest::ExpectLoadedAndCloned("templates/Yard", {
        Check<GridGraph>("Floor", [](GridGraph& g, SceneObject&) {
            EXPECT_EQ(g.center, Vector3(1, 0, 0));
            EXPECT_EQ(g.width, 24);
            EXPECT_EQ(g.depth, 24);
            EXPECT_FLOAT_EQ(g.nodeSize, 0.5f);
            // 256 is 1 << 8, the bit of layer 8, on which the document puts the wall.
            EXPECT_EQ(g.collisionMask, 256);
            EXPECT_FLOAT_EQ(g.collisionDiameter, 2);
            EXPECT_FLOAT_EQ(g.collisionHeight, 1.5f);
        }),
        Check<PathAgent>("Visitor", [](PathAgent& a, SceneObject& root) {
            EXPECT_FLOAT_EQ(a.maxSpeed, 3);
            EXPECT_TRUE(a.canMove);
            EXPECT_FALSE(a.canSearch);
            EXPECT_FLOAT_EQ(a.endReachedDistance, 0.1f);
            EXPECT_FLOAT_EQ(a.repathRate, 0.25f);
            EXPECT_FALSE(a.enableRotation);
            EXPECT_FLOAT_EQ(a.rotationSpeed, 90);
            // Compared with the graph under the root passed in, so a reference that leads to some
            // other object's graph fails.
            EXPECT_EQ(a.graph.Get(), DataTest::ComponentAt<GridGraph>(root, "Floor"));
        }),
    });
}

TEST_F(PathfindingDocumentTest, ALoadedLevelCarriesAGraphItsAgentsWalkRoundTheWallsOf) {
    Write("scenes/Yard", kYard);
    ASSERT_TRUE(Assets::LoadScene("scenes/Yard", *engine.activeScene()));
    auto* visitor = DataTest::RootNamed(*engine.activeScene(), "Visitor")->GetComponent<PathAgent>();
    auto* wall = DataTest::RootNamed(*engine.activeScene(), "Wall")->GetComponent<BoxCollider>();
    // The document switches searching off, and the visitor needs it here to find its way.
    visitor->canSearch = true;
    // The wall covers x 0.75 to 1.25 and z -5 to 3, so the straight way along z 0 is blocked.
    visitor->SetDestination({5, 0, 0});
    // 500 frames are 10 s, or 30 units at speed 3, ample for a way round the wall's near end that
    // measures a little over 10.
    for (int frame = 0; frame < 500 && !visitor->reachedEndOfPath(); ++frame) {
        engine.Step(0.02);
        const Vector3 p = visitor->transform()->position();
        // Both points are at height 0.5, the middle of the wall, so this is the distance on the
        // floor. Inside the wall the closest point is the point itself, and the distance of 0
        // fails.
        ASSERT_GT((wall->ClosestPoint({p.x, 0.5f, p.z}) - Vector3(p.x, 0.5f, p.z)).magnitude(), 0.1f) << frame;
    }
    EXPECT_TRUE(visitor->reachedEndOfPath());
    // The document sets endReachedDistance to 0.1, so arrival is expected from about x 4.9; 4.8
    // leaves some slack.
    EXPECT_GT(visitor->transform()->position().x, 4.8f);
}

}  // namespace
