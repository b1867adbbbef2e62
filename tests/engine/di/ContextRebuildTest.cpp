/*
 * Builds a scene with installers, a nested room context, a pool, a factory and views, runs it for
 * two frames, unloads it, and repeats this to see whether anything stays behind. The bound objects
 * and components count themselves in one shared integer, so a survivor shows as a non-zero count,
 * while the heap measure also covers what the containers hold for themselves. One helper does a
 * whole round; the test calls it first to warm up and then to measure.
 */
#include "engine/di/Context.h"
#include "engine/di/Factory.h"
#include "engine/di/MemoryPool.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "tests/support/LiveHeap.h"

using namespace Eng;
using namespace Eng::Di;

namespace RebuildTests {

int alive = 0;

struct Counted {
    Counted() { ++alive; }
    // A copy would skip the increment but still run the decrement, which could hide a leak.
    Counted(const Counted&) = delete;
    virtual ~Counted() { --alive; }
};

struct Hub : Counted {};
struct Model : Counted {};
struct Tickable : Counted, ITickable, IInitializable, IDisposable {
    Model* model = nullptr;
    void Construct(Model* m, Hub*) { model = m; }
    void Initialize() override {}
    void Tick() override {}
    void Dispose() override {}
};
struct Made : Counted {
    void Construct(Hub*) {}
};

class Piece : public Behaviour, public IInjectable {
public:
    Optional<Hub> hub;
    Piece() { ++alive; }
    ~Piece() override { --alive; }
    void Inject(Injector& in) override { in(hub); }
};

class PiecePool : public MemoryPool<Piece> {};

class View : public Behaviour, public IInjectable {
public:
    Hub* hub = nullptr;
    PiecePool* pool = nullptr;
    Factory<Made*()>* factory = nullptr;
    View() { ++alive; }
    ~View() override { --alive; }
    void Inject(Injector& in) override { in(hub)(pool)(factory); }
    // The spawned piece goes straight back to the pool. The result of Create() is dropped here, so
    // the count only returns to zero if the made object is freed along with its context.
    void Construct() override {
        pool->Despawn(pool->Spawn());
        factory->Create();
    }
};

class SceneInstaller : public MonoInstaller {
public:
    void InstallBindings() override {
        Container().Bind<Hub>().AsSingle();
        Container().Bind<Model>().AsSingle();
        Container().BindInterfacesAndSelfTo<Tickable>().AsSingle().NonLazy();
        Container().Bind<Model>().WithId("t").AsTransient();
        Container().Bind<Piece>().FromNewComponentOnNewSceneObject().AsSingle().NonLazy();
        Container().BindMemoryPool<PiecePool>().WithInitialSize(3).FromNewComponentOnNewSceneObject().UnderTransformGroup("Pool");
        Container().BindFactory<Made*()>().FromNew();
    }
};

class RoomInstaller : public MonoInstaller {
public:
    void InstallBindings() override { Container().Bind<Hub>().AsSingle(); }
};

void BuildAndRunOneScene(Engine& engine) {
    Scene* scene = engine.CreateScene("Game");
    engine.SetActiveScene(scene);
    SceneObject* root = SceneObject::CreateDormant("SceneContext", nullptr, scene);
    auto* context = root->AddComponent<SceneContext>();
    root->AddComponent<SceneInstaller>();
    // Waking waits until the context and its installer are both on the object.
    root->Wake();
    SceneObject::Create("View", *scene)->AddComponent<View>();
    SceneObject* room = SceneObject::CreateDormant("Room", nullptr, scene);
    room->AddComponent<SceneObjectContext>();
    room->AddComponent<RoomInstaller>();
    SceneObject::Create("RoomView", room->transform())->AddComponent<View>();
    room->Wake();
    context->Run();
    engine.Step(0.02);
    engine.Step(0.02);
    // Another scene becomes the active one first, so the scene being unloaded is not the current
    // one.
    engine.SetActiveScene(engine.GetSceneAt(0));
    engine.UnloadScene(scene);
    // A last frame of no length lets destruction that was put off finish before the caller reads
    // the count.
    engine.Step(0.0);
}

}  // namespace RebuildTests

TEST(ContextRebuild, AHundredSceneRebuildsLeaveNothingBehind) {
    using namespace RebuildTests;
    Engine engine;
    for (int i = 0; i < 10; ++i) BuildAndRunOneScene(engine);  // warm the engine's own tables
    EXPECT_EQ(alive, 0);
    const long before = TestSupport::LiveHeap();
    for (int i = 0; i < 100; ++i) BuildAndRunOneScene(engine);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(TestSupport::LiveHeap() - before, 0);
    // The project's container outlives the scenes, so a binding that a scene left in it would pile
    // up here.
    EXPECT_EQ(ProjectContext::Instance().GetContainer()->BindingCount(), 0u);
}
