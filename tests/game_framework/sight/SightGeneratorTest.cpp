#include "game_framework/sight/SightGenerator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/VectorExpect.h"

using OrvikCore::Game::SightGenerator;
using TestSupport::ExpectNear;

namespace {

constexpr int kWallLayer = 8;

// A viewer at (1, 0, 1) looking along +x with the default fan: 12 sectors over 45 degrees, 5 long.
class SightGeneratorTest : public ::testing::Test {
protected:
    SightGenerator* MakeViewer() {
        Eng::SceneObject* o = Eng::SceneObject::Create("Viewer");
        o->transform()->SetPositionAndRotation({1, 0, 1}, Eng::Quaternion::Euler(0, 90, 0));
        auto* sight = o->AddComponent<SightGenerator>();
        sight->material = std::make_shared<Eng::Material>();
        sight->Validate();
        return sight;
    }
    // A wall across the fan's middle ray, 3 in front of the viewer (its near face 2.5 away).
    Eng::BoxCollider* MakeWall() {
        Eng::SceneObject* o = Eng::SceneObject::Create("Wall");
        o->SetLayer(kWallLayer);
        o->transform()->SetPosition({4, 0, 1});
        auto* box = o->AddComponent<Eng::BoxCollider>();
        box->size = {1, 1, 0.6f};
        Eng::Physics::SyncTransforms();
        return box;
    }
    // Where ray i ends when nothing is in the way.
    static Eng::Vector3 FreeEnd(int i) {
        const float angle = 45.0f / 12.0f * static_cast<float>(i) - 22.5f;
        return Eng::Vector3(1, 0, 1) + Eng::Quaternion::AngleAxis(angle, Eng::Vector3::up) * Eng::Vector3::right * 5.0f;
    }

    Eng::Engine engine;
};

TEST_F(SightGeneratorTest, AnOpenFanHasARayPerSectorEdgeAndATriangleFromTheEyeToEachSector) {
    SightGenerator* sight = MakeViewer();
    Eng::SceneObject* fan = sight->meshFilter()->sceneObject();
    EXPECT_EQ(fan->name(), "Sight");
    EXPECT_EQ(fan->transform()->parent(), nullptr);
    EXPECT_EQ(fan->transform()->position(), Eng::Vector3::zero);
    EXPECT_EQ(sight->meshRenderer()->sharedMaterial(), sight->material);

    std::vector<Eng::Collider*> seen{nullptr};
    sight->Generate(&seen);
    EXPECT_TRUE(seen.empty());
    const Eng::Mesh& mesh = *sight->mesh();
    ASSERT_EQ(mesh.vertexCount(), 14);
    const std::vector<int> triangles = mesh.triangles();
    ASSERT_EQ(triangles.size(), 36u);
    ExpectNear(mesh.vertices()[0], {1, 0, 1});
    ExpectNear(mesh.vertices()[1], FreeEnd(0), 1e-4f);    // 22.5 degrees to one side
    ExpectNear(mesh.vertices()[13], FreeEnd(12), 1e-4f);  // and to the other
    ExpectNear(mesh.vertices()[7], {6, 0, 1}, 1e-4f);     // the middle ray straight ahead
    EXPECT_NE(FreeEnd(0).z, FreeEnd(12).z);
    EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 6), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(triangles.back(), 13);
    // Texture coordinates: the offset from the eye over the radius.
    EXPECT_NEAR(mesh.uv()[7].x, 1.0f, 1e-4f);
    EXPECT_NEAR(mesh.uv()[7].y, 0.0f, 1e-4f);
    EXPECT_EQ(mesh.uv()[0], Eng::Vector2(0, 0));
}

TEST_F(SightGeneratorTest, RaysReportWhatTheyHitAndStopOnlyAtHollowLayers) {
    struct Case {
        const char* name;
        int hitMask, hollowMask;
        bool seen;
        float middle;  // how far the middle ray reaches
    };
    const Case cases[] = {
        {"a wall on a hollow layer ends the rays", 1 << kWallLayer, 1 << kWallLayer, true, 2.5f},
        {"a wall seen through", 1 << kWallLayer, 0, true, 5.0f},
        {"a wall on a layer the rays do not hit", 1, 1 << kWallLayer, false, 5.0f},
    };
    Eng::BoxCollider* wall = MakeWall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SightGenerator* sight = MakeViewer();
        sight->hitMask = c.hitMask;
        sight->hollowMask = c.hollowMask;
        std::vector<Eng::Collider*> seen;
        sight->Generate(&seen);
        EXPECT_EQ(seen, c.seen ? std::vector<Eng::Collider*>{wall} : std::vector<Eng::Collider*>{});
        const Eng::Mesh& mesh = *sight->mesh();
        ASSERT_EQ(mesh.vertexCount(), 14);
        ExpectNear(mesh.vertices()[7], {1 + c.middle, 0, 1}, 1e-3f);
        ExpectNear(mesh.vertices()[1], FreeEnd(0), 1e-4f);  // the outer rays miss the wall
        sight->Generate();                                  // without a list: the fan alone
        EXPECT_EQ(sight->mesh()->vertexCount(), 14);
    }
}

}  // namespace
