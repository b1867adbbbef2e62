/*
 * Checks pooled particle effects that go back to their pool when they have finished, and a factory
 * that makes a named scene object with an injected component. A container builds each pool from a
 * template object. The tests spawn from the pool, step the engine past the effect's 1.5 s, and
 * then look at the pool's counts and at the item's state and parent. Some run a second round to
 * see that a returned item can be used again.
 */
#include "signals_toolkit/container_addons/ParticleSystemMemoryPoolItem.h"
#include "signals_toolkit/container_addons/SceneObjectWithComponentFactory.h"

#include "engine/core/Engine.h"
#include "engine/di/Factory.h"
#include "engine/di/MemoryPool.h"
#include "engine/data/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace Eng;
using namespace OrvikCore::Tools::ContainerAddons;

namespace {

// An effect template that runs 1 s and whose particles live 0.5 s more.
template <class TItem>
SceneObject* MakeTemplate() {
    SceneObject* o = SceneObject::CreateDormant("PuffTemplate");
    auto* p = o->AddComponent<ParticleSystem>();
    p->duration = 1.0f;
    p->startLifetime = 0.5f;
    // Has the particle system report its end through a callback, so the end of an effect can be
    // noticed without polling.
    p->stopAction = ParticleSystemStopAction::Callback;
    // Deliberately not a plain constant, so that the setter test can tell whether setting the size
    // also changes the mode.
    p->startSize.mode = ParticleSystemCurveMode::TwoConstants;
    o->AddComponent<TItem>();
    return o;
}

void RunSeconds(Engine& engine, float seconds) {
    // The small margin keeps rounding in the float sum from adding a step: 1.6 s gives 16 steps.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Step(0.1);
}

using EffectPool = ParticleSystemMemoryPoolItem::Pool<>;

class EffectPoolTest : public ::testing::Test {
protected:
    // As the effect stack binds one pool per effect template.
    EffectPool* BindPool() {
        // With an initial size of 0, no item exists until the first Spawn, so the tests can count
        // from zero.
        container.BindMemoryPool<EffectPool>()
            .WithInitialSize(0)
            .WithFactoryArguments(std::string("Puff"))
            .FromComponentInNewPrefab(MakeTemplate<ParticleSystemMemoryPoolItem>())
            .WithSceneObjectName("Puff")
            .UnderTransformGroup("VFX");
        return container.Resolve<EffectPool>();
    }
    Engine engine;
    // Declared after the engine, so it and the pools it holds are destroyed while the engine still
    // exists.
    Di::Container container;
};

}  // namespace

TEST_F(EffectPoolTest, EffectsComeBackByThemselvesAndAreReused) {
    EffectPool* pool = BindPool();
    EXPECT_EQ(pool->id, "Puff");
    EXPECT_EQ(pool->NumTotal(), 0u);
    ParticleSystemMemoryPoolItem* a = pool->Spawn(Vector3(1, 2, 3));
    EXPECT_EQ(a->name(), "Puff");
    EXPECT_EQ(a->transform()->parent()->name(), "VFX");
    // The first effect is still running, so the pool has to make a second one.
    ParticleSystemMemoryPoolItem* b = pool->Spawn(Vector3(4, 5, 6));
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->sceneObject()->activeSelf());
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(a->particleSystem()->isEmitting());
    int stops = 0;
    // An extra listener beside whatever returns the item to the pool; both have to be served by
    // the same stop.
    a->onStopped.On([&] { ++stops; });
    RunSeconds(engine, 1.6f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_EQ(pool->NumInactive(), 2u);
    ParticleSystemMemoryPoolItem* c = pool->Spawn(Vector3());
    ParticleSystemMemoryPoolItem* d = pool->Spawn(Vector3());
    // Either order is accepted, since only the reuse matters and not which item comes out first.
    EXPECT_TRUE((c == a && d == b) || (c == b && d == a));
    EXPECT_EQ(pool->NumTotal(), 2u);
    RunSeconds(engine, 1.6f);
    // The items must return after a second use as well. If the link to the pool were lost on the
    // first return, both would still count as active.
    EXPECT_EQ(pool->NumActive(), 0u) << "each spawn subscribes once again";
}

TEST_F(EffectPoolTest, AMovedEffectGoesBackUnderThePoolsParent) {
    EffectPool* pool = BindPool();
    ParticleSystemMemoryPoolItem* item = pool->Spawn(Vector3());
    Transform* poolParent = item->transform()->parent();
    ASSERT_NE(poolParent, nullptr);
    SceneObject* holder = SceneObject::Create("Holder");
    // Moves the effect away while it runs, as happens when it is attached to something in the
    // scene.
    item->transform()->SetParent(holder->transform());
    RunSeconds(engine, 1.6f);
    EXPECT_EQ(item->transform()->parent(), poolParent);
    // A second return is refused with an exception, which also shows that the pool itself took the
    // item back and that it was not just switched off.
    EXPECT_THROW(pool->Despawn(item), Di::ContainerException) << "already back";
}

namespace {
// Adds nothing to the base; a type of its own is all the typed pool needs.
struct Sparks : ParticleSystemMemoryPoolItem {};
ENG_REGISTER_TYPE_AS(Sparks, "ToolkitTestSparks");
}  // namespace

TEST_F(EffectPoolTest, TypedPoolsWorkTheSameWithoutTheParent) {
    container.BindMemoryPool<ParticleSystemMemoryPoolItem::Pool<Sparks>>().FromComponentInNewPrefab(
        MakeTemplate<Sparks>());
    auto* pool = container.Resolve<ParticleSystemMemoryPoolItem::Pool<Sparks>>();
    Sparks* s = pool->Spawn(Vector3(0, 1, 0));
    SceneObject* holder = SceneObject::Create("Holder");
    s->transform()->SetParent(holder->transform());
    RunSeconds(engine, 1.6f);
    EXPECT_FALSE(s->sceneObject()->activeSelf());
    // No parent was configured for this pool, so the item is switched off but stays under the
    // holder. The next Spawn still finds it.
    EXPECT_EQ(s->transform()->parent(), holder->transform());
    EXPECT_EQ(pool->Spawn(Vector3()), s);
}

TEST_F(EffectPoolTest, ColourAndSizeSetters) {
    EffectPool* pool = BindPool();
    ParticleSystemMemoryPoolItem* item = pool->Spawn(Vector3());
    // Each setter returns the item itself, which is what makes chaining possible.
    EXPECT_EQ(item->SetMainColor(Color::red)->SetStartSizeConstant(0.25f), item);
    EXPECT_EQ(item->particleSystem()->startColor, Color::red);
    EXPECT_EQ(item->particleSystem()->startSize.constant, 0.25f);
    // Only the constant is written; the mode from the template stays as it was.
    EXPECT_EQ(item->particleSystem()->startSize.mode, ParticleSystemCurveMode::TwoConstants);
}

namespace {
struct Hub {};
class Marker : public Behaviour, public Di::IInjectable {
public:
    Hub* hub = nullptr;
    void Inject(Di::Injector& in) override { in(hub); }
};
}  // namespace

TEST(SceneObjectWithComponentFactory, MakesANamedObjectWithAnInjectedComponent) {
    Engine engine;
    Di::Container c;
    c.Bind<Hub>().AsSingle();
    // The string passed to Create becomes the name of the new object.
    c.BindFactory<Marker*(std::string)>().FromFactory<SceneObjectWithComponentFactory<Marker>>();
    Marker* m = c.Resolve<Di::Factory<Marker*(std::string)>>()->Create("Visitors");
    EXPECT_EQ(m->name(), "Visitors");
    // The hub is bound as a single instance, so the injected one and the resolved one must be the
    // same object.
    EXPECT_EQ(m->hub, c.Resolve<Hub>());
    EXPECT_TRUE(m->sceneObject()->activeInHierarchy());
}
