/*
 * Checks whether IsInsideCollider tells points inside a box from points between or beside boxes,
 * and whether it respects the layer mask. A second test makes sure that the global back-face
 * setting of physics queries has the same value after a call as before it.
 */
#include "signals_toolkit/physics/PhysicsUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Tools {
namespace {

using Eng::Vector3;

class PhysicsUtilsTest : public ::testing::Test {
protected:
    Eng::Engine engine;
    void Box(const Vector3& at, const Vector3& size, int layer = 0) {
        auto* o = Eng::SceneObject::Create("Box");
        o->SetLayer(layer);
        o->transform()->SetPosition(at);
        o->AddComponent<Eng::BoxCollider>()->size = size;
    }
};

TEST_F(PhysicsUtilsTest, InsideOnlyWhenBothRaysLeaveTheSameCollider) {
    // The boxes span y -1 to 1 and y 4 to 6, so the point at y 2.5 has a box on either side of it
    // and is still outside both.
    Box({0, 0, 0}, {2, 2, 2});
    Box({0, 5, 0}, {2, 2, 2});
    Box({10, 0, 0}, {2, 2, 2}, 5);
    struct Case {
        const char* name;
        Vector3 point;
        // A mask of -1 has every bit set and admits all layers, while 1 << 5 admits only the layer
        // of the third box.
        int mask;
        bool inside;
    } cases[] = {
        {"inside the lower box", {0, 0.5f, 0}, -1, true},
        {"between the boxes", {0, 2.5f, 0}, -1, false},
        {"inside the upper box", {0.5f, 5, 0.5f}, -1, true},
        {"beside every box", {4, 0, 0}, -1, false},
        {"inside a box on a masked-out layer", {10, 0, 0}, 1 << 0, false},
        {"inside that box with its layer", {10, 0, 0}, 1 << 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhysicsUtils::IsInsideCollider(c.point, c.mask), c.inside);
    }
}

TEST_F(PhysicsUtilsTest, LeavesTheBackFaceSwitchAsItFoundIt) {
    Box({0, 0, 0}, {2, 2, 2});
    // Both starting values are tried, since a method that always left the switch at one fixed
    // value would pass with that value alone. The answer itself has to be true either way.
    Eng::Physics::SetQueriesHitBackfaces(true);
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider({0, 0, 0}, -1));
    EXPECT_TRUE(Eng::Physics::queriesHitBackfaces());
    Eng::Physics::SetQueriesHitBackfaces(false);
    EXPECT_TRUE(PhysicsUtils::IsInsideCollider({0, 0, 0}, -1));
    EXPECT_FALSE(Eng::Physics::queriesHitBackfaces());
}

}  // namespace
}  // namespace OrvikCore::Tools
