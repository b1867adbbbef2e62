/*
 * Checks that an animator stores the parameters, triggers and layer weights it is given and logs
 * the calls that set them. Parameters can be reached by name or by the name's hash, and both ways
 * lead to one entry. The log is compared in whole, so an unexpected extra call fails a test as
 * surely as a missing one.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

using Eng::Animator;
using Call = Eng::Animator::Call;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // Declared before the animator because members are initialised in order: the engine must exist
    // when the object is created, and it is destroyed last.
    Eng::Engine engine;
    Animator* animator = Eng::SceneObject::Create("Character")->AddComponent<Animator>();
};

TEST_F(AnimatorTest, NamesAndTheirHashesReachTheSameParameter) {
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash("Speed"));
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    animator->SetFloat("Speed", 2.5f);
    animator->SetFloat(speed, 3.0f);
    animator->SetInteger("Level", 4);
    animator->SetBool(Animator::StringToHash("Carry"), true);
    EXPECT_EQ(animator->GetFloat(speed), 3.0f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Level")), 4);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Carry")));
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Never")));
    // Four set calls on three parameters: the two for Speed share an entry, and reading the unset
    // "Never" added none.
    ASSERT_EQ(animator->parameters().size(), 3u);
    EXPECT_EQ(animator->parameters()[0].name, "Speed");
    EXPECT_EQ(animator->parameters()[2].name, "") << "set by hash only";
}

TEST_F(AnimatorTest, RecordsEveryCallInOrderAndKeepsTriggersUntilReset) {
    const int jump = Animator::StringToHash("Jump");
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->IsTriggerSet(jump));
    animator->ResetTrigger(jump);
    EXPECT_FALSE(animator->IsTriggerSet(jump));
    animator->SetBool("Run", false);
    // Setting a trigger is logged as 1 and resetting it as 0. The IsTriggerSet queries in between
    // leave no entry.
    EXPECT_EQ(animator->calls(), (std::vector<Call>{{Call::Kind::SetTrigger, jump, 1},
                                                     {Call::Kind::ResetTrigger, jump, 0},
                                                     {Call::Kind::SetBool, Animator::StringToHash("Run"), 0}}));
}

// Game code sets a character's speed every physics step: the log keeps only the latest calls.
TEST_F(AnimatorTest, KeepsOnlyTheLatestCalls) {
    const int speed = Animator::StringToHash("Speed");
    const int extra = 40;
    for (int i = 0; i < static_cast<int>(Animator::kRecordedCalls) + extra; ++i)
        animator->SetFloat(speed, static_cast<float>(i));
    ASSERT_EQ(animator->calls().size(), Animator::kRecordedCalls);
    // The first 40 calls, with values 0 to 39, have been pushed out, so the oldest left has the
    // value 40. With room for 100, the log would hold 40 to 139.
    EXPECT_EQ(animator->calls().front(), (Call{Call::Kind::SetFloat, speed, static_cast<float>(extra)}));
    EXPECT_EQ(animator->calls().back().value, static_cast<float>(Animator::kRecordedCalls + extra - 1));
    EXPECT_EQ(animator->GetFloat(speed), static_cast<float>(Animator::kRecordedCalls + extra - 1));
}

TEST_F(AnimatorTest, LayerWeightsStartWithTheBaseLayerFullAndIgnoreMissingLayers) {
    animator->layerCount = 3;
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(2), 0.0f);
    animator->SetLayerWeight(2, 0.4f);
    // With three layers the valid indices are 0 to 2. Calls for 3 and -1 change no weight and, as
    // the last check shows, are not logged either.
    animator->SetLayerWeight(3, 1.0f);
    animator->SetLayerWeight(-1, 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(animator->GetLayerWeight(2), 0.4f);
    EXPECT_EQ(animator->GetLayerWeight(3), 0.0f);
    EXPECT_EQ(animator->calls(), (std::vector<Call>{{Call::Kind::SetLayerWeight, 2, 0.4f}}));
}

}  // namespace
