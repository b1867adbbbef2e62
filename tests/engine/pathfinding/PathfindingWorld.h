#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/FrameDriver.h"

namespace PathfindingTest {

// An engine with a 10 × 10 unit floor graph around the origin (20 × 20 cells of 0.5) that sees
// obstacles on layer 8, and helpers to put obstacles and agents on it.
class PathfindingWorld : public ::testing::Test {
public:  // for tables of cases that build their world
    static constexpr int kObstacleLayer = 8;
    static constexpr float kFrame = 0.02f;

    Eng::Engine engine;
    TestSupport::FrameDriver frames{kFrame};
    Eng::GridGraph* graph = nullptr;
    std::vector<Eng::Collider*> obstacles;

    PathfindingWorld() {
        graph = Eng::SceneObject::Create("Floor")->AddComponent<Eng::GridGraph>();
        graph->width = 20;
        graph->depth = 20;
        graph->nodeSize = 0.5f;
        graph->collisionMask = 1 << kObstacleLayer;
    }

    // A box standing on the floor: `center` and `size` on the floor plane, one unit high.
    Eng::BoxCollider* Box(std::string_view name, float x, float z, float sizeX, float sizeZ) {
        Eng::SceneObject* o = Eng::SceneObject::Create(name);
        o->SetLayer(kObstacleLayer);
        o->transform()->SetPosition({x, 0.5f, z});
        auto* box = o->AddComponent<Eng::BoxCollider>();
        box->size = {sizeX, 1.0f, sizeZ};
        obstacles.push_back(box);
        return box;
    }

    Eng::PathAgent* Agent(std::string_view name, const Eng::Vector3& position, float speed = 2.0f) {
        Eng::SceneObject* o = Eng::SceneObject::Create(name);
        o->transform()->SetPosition(position);
        auto* agent = o->AddComponent<Eng::PathAgent>();
        agent->maxSpeed = speed;
        return agent;
    }

    // Whether the point (at obstacle height) lies inside or on any obstacle.
    bool InsideAnObstacle(const Eng::Vector3& point) const {
        const Eng::Vector3 p(point.x, 0.5f, point.z);
        for (const Eng::Collider* c : obstacles)
            if ((c->ClosestPoint(p) - p).sqrMagnitude() < 1e-8f) return true;
        return false;
    }
};

}  // namespace PathfindingTest
