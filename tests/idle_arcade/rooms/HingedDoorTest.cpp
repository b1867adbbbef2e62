/*
 * Makes a door from its template in a bare engine and checks that locking turns both leaf bodies
 * kinematic, so that pushes do not move them, and that unlocking gives them back to the physics.
 */
#include "idle_arcade/views/rooms/HingedDoor.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"
#include "tests/support/TestSupport.h"

namespace {

using OrvikSDK::Modules::IdleArcade::HingedDoor;

TEST(HingedDoorTest, ItsLeavesCannotBePushedWhileLockedFromTheStartUntilUnlocked) {
    Eng::Engine engine;
    IdleArcadeTest::MountTestAssets();
    Eng::SceneObject* door = Eng::Instantiate(Eng::Assets::LoadTemplate("tests/idle_arcade/templates/Door"));
    std::vector<Eng::Rigidbody*> leaves = door->GetComponentsInChildren<Eng::Rigidbody>();
    ASSERT_EQ(leaves.size(), 2u);
    // The starting lock is checked after one step, which gives the door's components the chance to
    // start.
    engine.Step(0.02);
    for (Eng::Rigidbody* leaf : leaves) EXPECT_TRUE(leaf->isKinematic) << "locked at start";
    door->GetComponent<HingedDoor>()->SetLocked(false);
    for (Eng::Rigidbody* leaf : leaves) EXPECT_FALSE(leaf->isKinematic);
    door->GetComponent<HingedDoor>()->SetLocked(true);
    for (Eng::Rigidbody* leaf : leaves) EXPECT_TRUE(leaf->isKinematic);
}

}  // namespace
