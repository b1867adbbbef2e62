/*
 * Checks that the applier passes its one configured parameter to the animator by hash and moves
 * the weight of its configured layer, at once or as a tween. The fixture configures the applier
 * while its object is dormant, so name and layer are set before it wakes. The tests then call the
 * setters and read the animator's recorded calls, or the layer weight after stepping the engine.
 */
#include "game_framework/animation/AnimatorParameterApplier.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

using namespace OrvikCore::Game;
using Eng::Animator;
using Call = Eng::Animator::Call;

namespace {

// Gives the tests a way to fill the base's fields for the parameter name and the layer.
struct Applier : AnimatorParameterApplier {
    void Set(std::string name, int layer) { _name = std::move(name), _layerIndex = layer; }
};

class AnimatorParameterApplierTest : public ::testing::Test {
protected:
    AnimatorParameterApplierTest() {
        Eng::SceneObject* o = Eng::SceneObject::CreateDormant("Machine");
        animator = o->AddComponent<Animator>();
        // Two layers, so that the configured layer index 1 exists.
        animator->layerCount = 2;
        applier = o->AddComponent<Applier>();
        applier->Set("Work", 1);
        applier->SetAnimator(animator);
        o->Wake();
    }
    Eng::Engine engine;
    Animator* animator;
    Applier* applier;
};

TEST_F(AnimatorParameterApplierTest, SetsTheParameterNamedAtWakeByItsHash) {
    const int work = Animator::StringToHash("Work");
    EXPECT_EQ(applier->hash(), work);
    applier->SetTrigger();
    applier->SetBool(true);
    applier->SetInt(3);
    applier->SetFloat(0.5f);
    EXPECT_EQ(animator->calls(), (std::vector<Call>{{Call::Kind::SetTrigger, work, 1},
                                                     {Call::Kind::SetBool, work, 1},
                                                     {Call::Kind::SetInteger, work, 3},
                                                     {Call::Kind::SetFloat, work, 0.5f}}));
}

TEST_F(AnimatorParameterApplierTest, LayerWeightAtOnceOrAlongAStraightLine) {
    applier->SetLayerWeight(1, 0);
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    // Going from 1 to 0 in 0.5 s, the weight is at 0.5 after 0.25 s.
    applier->SetLayerWeight(0, 0.5f);
    engine.Step(0.25);
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.5f, 1e-4f);
    engine.Step(0.25);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
}

TEST_F(AnimatorParameterApplierTest, ASecondCallStopsTheRunningTweenAndStartsFromTheWeightReached) {
    applier->SetLayerWeight(1, 0.5f);
    engine.Step(0.25);
    ASSERT_NEAR(animator->GetLayerWeight(1), 0.5f, 1e-4f);
    applier->SetLayerWeight(0, 1);  // from 0.5 down to 0 over 1 s
    engine.Step(0.5);
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.25f, 1e-4f);
    engine.Step(0.5);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    // A first tween still alive would go on pulling the weight to 1.
    engine.Step(1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0) << "the first tween is gone";
}

TEST_F(AnimatorParameterApplierTest, WithoutAnAnimatorNothingHappens) {
    // Cleared after the wake, so that name and layer are set and only the animator is missing.
    applier->SetAnimator(nullptr);
    applier->SetTrigger();
    applier->SetLayerWeight(1, 0.5f);
    engine.Step(1);
    EXPECT_TRUE(animator->calls().empty());
}

}  // namespace
