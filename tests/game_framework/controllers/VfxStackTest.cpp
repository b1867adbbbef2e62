/*
 * Checks the effect stack end to end: a real scene context is built, the installer fills it, and
 * the stack resolved from it is asked for effects while the engine is stepped by hand. Spawning
 * takes an item from the pool with that id, and passing time sends it back once its particles are
 * gone. The context must be built before the stack is used, since the fixture itself holds just
 * the engine.
 */
#include "game_framework/controllers/scene/VfxStack.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/di/Context.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/installers/OrvikCoreVFXStackInstaller.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

// A scene context carrying the effect-stack installer.
class VfxStackTest : public ::testing::Test {
protected:
    // The object starts dormant so that both components are on it and the flag is set before
    // anything wakes. The stack can be resolved once the context has run.
    VfxStack* Run(bool fromResources) {
        Eng::SceneObject* o = Eng::SceneObject::CreateDormant("SceneContext");
        auto* context = o->AddComponent<Eng::Di::SceneContext>();
        o->AddComponent<OrvikCoreVFXStackInstaller>()->SetBindAllFromResources(fromResources);
        o->Wake();
        context->Run();
        return context->GetContainer()->Resolve<VfxStack>();
    }
    void Seconds(float s) {
        // The margin absorbs float drift, so 0.7 gives seven steps of 0.1 and not an eighth.
        for (float t = 0; t < s - 1e-4f; t += 0.1f) engine.Step(0.1);
    }
    Eng::Engine engine;
};

TEST_F(VfxStackTest, OnePoolPerEffectTemplateNamedAfterIt) {
    VfxStack* stack = Run(true);
    std::vector<std::string> ids;
    for (auto* pool : stack->all) ids.push_back(pool->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"ConfettiSCVFX", "HitVFX", "PoofVFX"}));
    EXPECT_EQ(stack->GetPool("HitVFX"), stack->all[1]);
    EXPECT_EQ(stack->GetPool("hitvfx"), nullptr);
    EXPECT_EQ(stack->all[0]->NumTotal(), 0u) << "no effect is made before it is spawned";
}

TEST_F(VfxStackTest, ASpawnedEffectPlaysAtThePositionAndReturnsWhenItStops) {
    VfxStack* stack = Run(true);
    VfxStack::Item* hit = stack->Spawn("HitVFX", {1, 2, 3});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "HitVFX");
    EXPECT_EQ(hit->transform()->parent()->name(), "VFX");
    EXPECT_EQ(hit->transform()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(hit->particleSystem()->isPlaying());
    VfxStack::Pool* pool = stack->GetPool("HitVFX");
    EXPECT_EQ(pool->NumActive(), 1u);
    Seconds(0.7f);  // 0.3 s of emission, 0.3 s for the last particles
    EXPECT_EQ(pool->NumActive(), 0u);
    EXPECT_FALSE(hit->sceneObject()->activeSelf());
    EXPECT_EQ(stack->Spawn("HitVFX", {}), hit) << "reused";
}

TEST_F(VfxStackTest, AnUnknownIdSpawnsNothingAndSaysNothing) {
    VfxStack* stack = Run(true);
    Eng::LogCapture log;
    EXPECT_EQ(stack->Spawn("SmokeVFX", {}), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    // This second context has its own stack, so the pools of the first one do not show up here.
    EXPECT_TRUE(Run(false)->all.empty()) << "no pools unless switched on";
}

}  // namespace
