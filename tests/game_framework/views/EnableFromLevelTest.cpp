/*
 * Runs a gate object through its first frames with saved levels below, at and above its threshold
 * of 3, and checks that it is active only from level 3 on. The decision is made once, from the
 * level saved at that time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "game_framework/views/EnableFromLevel.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;

namespace {

class EnableFromLevelTest : public SaveTest::StoreFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EnableFromLevelTest, ShowsItsObjectFromTheLevelOnOnItsFirstFrame) {
    const int savedLevel = GetParam();
    Eng::Engine engine;
    LevelNumSaveProperty levelNum(store);
    levelNum.value(savedLevel);
    Eng::Di::Container container;
    container.Bind<LevelNumSaveProperty>().FromInstance(&levelNum);
    auto* gate = Eng::SceneObject::Create("Gate")->AddComponent<EnableFromLevel>();
    gate->SetFromLevel(3);
    container.Inject(*gate);

    engine.Step(0.02);
    EXPECT_EQ(gate->sceneObject()->activeSelf(), savedLevel >= 3);
    // Level 5 would open the gate for the saved level 2, so that case shows that a later change is
    // ignored.
    levelNum.value(5);  // not followed
    engine.Step(0.02);
    EXPECT_EQ(gate->sceneObject()->activeSelf(), savedLevel >= 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, EnableFromLevelTest, ::testing::Values(2, 3, 4));

}  // namespace
