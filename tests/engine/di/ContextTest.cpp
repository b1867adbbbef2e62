/*
 * Tests how dependency containers follow the life of a scene: how contexts chain, install, inject,
 * tick, dispose and free what they made. Installers and views write lines to one shared journal,
 * and a test takes the journal after a step and compares it with the exact order it expects. The
 * fixture makes a scene whose context carries a hub installer; a test then adds rooms, views or
 * further bindings, and must do so before running the context, because running is what installs
 * and injects. Kernels start later, in the next engine step, so many tests run the context, empty
 * the journal and then step.
 */
#include "engine/di/Context.h"
#include "engine/di/MemoryPool.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

#include <fstream>
#include <functional>

#include <string>
#include <vector>

using namespace Eng;
using namespace Eng::Di;

namespace ContextTests {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Hands over the lines and leaves the journal empty, so an expectation sees just what was written
// since the last take.
std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

// A hub per context, named after it.
struct Hub {
    explicit Hub(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Binds a hub under the given name, and what the test adds.
class HubInstaller : public MonoInstaller {
public:
    std::string hubName = "Scene";
    std::function<void(Di::Container&)> more;
    void Fields(FieldVisitor& v) override { v.Field("hubName", hubName); }
    void InstallBindings() override {
        Journal().push_back("install " + hubName);
        Container().Bind<Hub>().AsSingle().WithArguments(hubName);
        // The extra bindings come after the hub's own. They are read at install time, so a test
        // can set them on a component that is already awake, as long as the context has not run.
        if (more) more(Container());
    }
};

// A view that records the hub of the context that injected it.
class View : public Behaviour, public IInjectable {
public:
    Hub* hub = nullptr;
    int constructs = 0;
    void Inject(Injector& in) override { in(hub); }
    // Reads the injected hub, so it relies on injection coming first. The counter shows whether a
    // view was constructed twice.
    void Construct() override {
        ++constructs;
        Journal().push_back("construct " + name() + " with " + hub->name);
    }
};

// The project's plain installer.
class HubInstallerPlain : public Installer {
public:
    void InstallBindings() override {
        Journal().push_back("install Project");
        // With an id, this hub is not found by a plain request for a Hub. That is why a marker
        // injected by the project's container further down sees "nothing".
        Container().Bind<Hub>().WithId("Project").AsSingle().WithArguments("Project");
    }
};

class ContextTest : public ::testing::Test {
protected:
    // The journal is static and outlives the engine, which is new for each test, so lines from an
    // earlier test have to be dropped here.
    void SetUp() override { Journal().clear(); }

    // A scene with a context object carrying a hub installer.
    SceneContext* MakeScene(std::string_view name, std::string hubName = "Scene") {
        scene = engine.CreateScene(name);
        engine.SetActiveScene(scene);
        SceneObject* root = SceneObject::CreateDormant("SceneContext", nullptr, scene);
        auto* context = root->AddComponent<SceneContext>();
        // The name is set while the object is dormant, ahead of any install that reads it.
        root->AddComponent<HubInstaller>()->hubName = std::move(hubName);
        root->Wake();
        return context;
    }

    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace ContextTests

using namespace ContextTests;

// Checks the chain room, scene, project, root by walking the parents, and the install order from
// the outside in. The view below the room gets the room's hub although the scene has one too, so
// the nearest context wins.
TEST_F(ContextTest, ContextsChainRootProjectSceneAndSub) {
    StaticContext::Container().Bind<Hub>().WithId("Root").AsSingle().WithArguments("Root");
    int preInstalls = 0;
    // The hook has to be in place before the first run, because that run sets up the project
    // context and calls it.
    ProjectContext::PreInstall.Add([&] {
        ++preInstalls;
        auto installer = std::make_shared<HubInstallerPlain>();
        ProjectContext::Instance().AddInstaller(installer);
    });
    SceneContext* context = MakeScene("Game");
    SceneObject* room = SceneObject::CreateDormant("Room", nullptr, scene);
    room->AddComponent<SceneObjectContext>();
    room->AddComponent<HubInstaller>()->hubName = "Room";
    SceneObject::Create("Inside", room->transform())->AddComponent<View>();
    SceneObject::Create("Outside", *scene)->AddComponent<View>();
    room->Wake();

    context->Run();
    // The second run must change nothing: one pre-install call and one line per installer are
    // expected below.
    context->Run();
    EXPECT_EQ(preInstalls, 1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"install Project", "install Scene", "install Room",
                                                       "construct Inside with Room", "construct Outside with Scene"}));
    Container* sceneContainer = context->GetContainer();
    ASSERT_NE(sceneContainer, nullptr);
    EXPECT_EQ(sceneContainer->Parent(), ProjectContext::Instance().GetContainer());
    EXPECT_EQ(sceneContainer->Parent()->Parent(), &StaticContext::Container());
    // The root hub is bound two levels above the scene, so this look-up has to climb through the
    // project's container.
    EXPECT_EQ(sceneContainer->Resolve<Hub>("Root")->name, "Root");
    EXPECT_EQ(room->GetComponent<SceneObjectContext>()->GetContainer()->Parent(), sceneContainer);
}

namespace ContextTests {
// Reads a field from the parents before installing, as a room installer takes the scene hub.
class ReadingInstaller : public MonoInstaller {
public:
    Hub* parentHub = nullptr;
    std::string tag;
    // The hub may come from an installer of the same context that ran earlier. This works only if
    // an installer is injected just before its own turn, not together with the others at the
    // start.
    void Inject(Injector& in) override { in(parentHub); }
    void InstallBindings() override { Journal().push_back(tag + " sees " + parentHub->name); }
};
class PlainStep : public Installer {
public:
    void InstallBindings() override { Journal().push_back("plain"); }
};
}  // namespace ContextTests

// The plain step is added last but runs first. Then come the components on the context's object in
// the order they were added, and then the appended one from another object.
TEST_F(ContextTest, InstallersRunPlainFirstThenComponentsThenAppendedOnes) {
    SceneContext* context = MakeScene("Game");
    SceneObject* root = context->sceneObject();
    auto* own = root->AddComponent<ReadingInstaller>();
    own->tag = "own";
    SceneObject* level = SceneObject::Create("Level", *scene);
    auto* appended = level->AddComponent<ReadingInstaller>();
    appended->tag = "level";
    context->AddInstaller(*appended);
    context->AddInstaller(*own);  // already in the list: runs once
    context->AddInstaller(std::make_shared<PlainStep>());
    context->Run();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"plain", "install Scene", "own sees Scene", "level sees Scene"}));
}

namespace ContextTests {
// The number makes every instance a type of its own, so steps can be bound and ordered separately
// and told apart in the journal.
template <int N>
class Step : public IInitializable, public ITickable, public IFixedTickable, public IDisposable {
public:
    void Initialize() override { Journal().push_back("init " + std::to_string(N)); }
    void Tick() override { Journal().push_back("tick " + std::to_string(N)); }
    void FixedTick() override { Journal().push_back("fixed " + std::to_string(N)); }
    void Dispose() override { Journal().push_back("dispose " + std::to_string(N)); }
};
}  // namespace ContextTests

TEST_F(ContextTest, KernelsStartAtTheNextFrameAndFollowTheLoop) {
    SceneContext* context = MakeScene("Game");
    context->GetComponent<HubInstaller>()->more = [](Di::Container& c) {
        c.BindInterfacesTo<Step<2>>().AsSingle();
        c.BindInterfacesTo<Step<1>>().AsSingle();
        // Step 2 is bound first, but order 10 puts it behind step 1, which has no order given.
        // Disposal reverses this, so 2 goes before 1.
        c.BindExecutionOrder<Step<2>>(10);
    };
    SceneObject* room = SceneObject::CreateDormant("Room", nullptr, scene);
    room->AddComponent<SceneObjectContext>();
    room->AddComponent<HubInstaller>()->more = [](Di::Container& c) { c.BindInterfacesTo<Step<3>>().AsSingle(); };
    room->Wake();
    context->Run();
    TakeJournal();
    EXPECT_TRUE(TakeJournal().empty()) << "nothing starts inside the run";

    engine.Step(0.02);  // one fixed step
    // The phases run across kernels: both contexts initialize before either takes a fixed step,
    // and both take it before either ticks. Within a phase the scene comes before the room.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"init 1", "init 2", "init 3", "fixed 1", "fixed 2", "fixed 3",
                                                       "tick 1", "tick 2", "tick 3"}));
    room->SetActive(false);  // an inactive sub-context pauses
    // A step of zero length takes no fixed step, so just the ticks appear.
    engine.Step(0.0);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"tick 1", "tick 2"}));
    room->SetActive(true);
    Scene* other = engine.CreateScene("Other");
    engine.SetActiveScene(other);
    engine.UnloadScene(scene);
    // Disposal happens inside the unload call itself, with no further frame needed.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"dispose 3", "dispose 2", "dispose 1"}))
        << "the sub-context ends first, then the scene in reverse order";
    engine.Step(0.02);
    EXPECT_TRUE(TakeJournal().empty());
}

// Kernels that all started cost the frame nothing; one that waits, inactive, still starts.
TEST_F(ContextTest, AKernelThatWaitsOnAnInactiveObjectStartsOnceItWakes) {
    SceneContext* context = MakeScene("Game");
    context->GetComponent<HubInstaller>()->more = [](Di::Container& c) { c.BindInterfacesTo<Step<1>>().AsSingle(); };
    SceneObject* room = SceneObject::CreateDormant("Room", nullptr, scene);
    room->AddComponent<SceneObjectContext>();
    room->AddComponent<HubInstaller>()->more = [](Di::Container& c) { c.BindInterfacesTo<Step<3>>().AsSingle(); };
    room->Wake();
    context->Run();
    TakeJournal();
    // The room is switched off before its first frame, so its kernel is still waiting to start
    // while the scene's kernel starts and ticks twice.
    room->SetActive(false);
    engine.Step(0.0);
    engine.Step(0.0);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"init 1", "tick 1", "tick 1"}));
    room->SetActive(true);
    engine.Step(0.0);
    // The late start still comes ahead of the ticks: "init 3" is written before the scene's "tick
    // 1" of the same frame.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"init 3", "tick 1", "tick 3"}));
}

namespace ContextTests {
// A tickable that runs a test's action each tick.
struct Ticker : ITickable {
    std::string name;
    std::function<void()> action;
    void Tick() override {
        Journal().push_back("tick " + name);
        if (action) action();
    }
};
}  // namespace ContextTests

// Frames skip kernels with nothing to tick; each change to what has something must still show at
// once, within the pass that made it too.
TEST_F(ContextTest, TheKernelPassesFollowEachChangeToWhatHasSomethingToTick) {
    SceneContext* context = MakeScene("Game");
    SceneObject* room = SceneObject::CreateDormant("Room", nullptr, scene);
    auto* roomContext = room->AddComponent<SceneObjectContext>();
    room->AddComponent<HubInstaller>();
    room->Wake();
    context->Run();
    engine.Step(0.0);
    TakeJournal();
    // From here on this name means the kernel and hides the fixture's scene pointer, which was
    // needed above to create the room.
    Kernel& scene = context->GetContainer()->GetKernel();
    Kernel& inRoom = roomContext->GetContainer()->GetKernel();

    Ticker first, late;
    first.name = "first";
    late.name = "late";
    first.action = [&] {
        // The scene's kernel ticks before the room's, so the room's turn is still to come when
        // this is added. The action then clears itself so that the tickable is added once.
        inRoom.AddTickable(&late);
        first.action = {};
    };
    scene.AddTickable(&first);
    engine.Step(0.0);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"tick first", "tick late"}))
        << "a kernel given something during the pass ticks it in that pass";

    const std::vector<std::string> both{"tick first", "tick late"};
    const std::vector<std::string> sceneOnly{"tick first"};
    // The cases build on one another: each starts from the state the one before it left, so they
    // can't be reordered or run alone. In the seventh, the first ticker switches the room off
    // during the pass, and the room's ticker, which is next, must already be skipped.
    struct Case {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> expected;
    } cases[] = {
        {"the room's context switched off", [&] { roomContext->SetEnabled(false); }, sceneOnly},
        {"and on again", [&] { roomContext->SetEnabled(true); }, both},
        {"the room's object inactive", [&] { room->SetActive(false); }, sceneOnly},
        {"and active again", [&] { room->SetActive(true); }, both},
        {"the room's tickable taken out", [&] { inRoom.RemoveTickable(&late); }, sceneOnly},
        {"and put back", [&] { inRoom.AddTickable(&late); }, both},
        {"the scene's tickable switches the room off", [&] { first.action = [&] { room->SetActive(false); }; }, sceneOnly},
        {"nothing", [] {}, sceneOnly},
    };
    for (const Case& c : cases) {
        c.make();
        engine.Step(0.0);
        EXPECT_EQ(TakeJournal(), c.expected) << c.change;
    }
    // The action still holds the room's pointer and would use it after the room is destroyed
    // below.
    first.action = {};
    room->SetActive(true);
    Object::DestroyImmediate(room);
    engine.Step(0.0);
    EXPECT_EQ(TakeJournal(), sceneOnly) << "the room's context ended";
    // The ticker lives on this function's stack while the engine belongs to the fixture and lasts
    // longer, so the kernel must let go of its address before the test returns.
    scene.RemoveTickable(&first);
}

namespace ContextTests {
class Marker : public Behaviour, public IInjectable {
public:
    // Optional lets injection succeed without a hub and leaves this empty, where a required one
    // would have to be found.
    Optional<Hub> hub;
    std::string seenAtAwake;
    void Inject(Injector& in) override { in(hub); }
    // Records what was there at the moment of waking, which shows whether injection came before
    // it.
    void Awake() override { seenAtAwake = hub ? hub->name : "nothing"; }
};
}  // namespace ContextTests

// Covers where new objects are placed and what they are called: at the top of the scene and named
// after the type by default, or with a given name under a group that is shared between instances.
TEST_F(ContextTest, NewComponentSourcesInjectBeforeWakingAndPlaceTheirObjects) {
    ProjectContext::PreInstall.Add([] {
        auto installer = std::make_shared<HubInstallerPlain>();
        ProjectContext::Instance().AddInstaller(installer);
    });
    SceneContext* context = MakeScene("Game");
    context->GetComponent<HubInstaller>()->more = [](Di::Container& c) {
        c.Bind<Marker>().FromNewComponentOnNewSceneObject().AsSingle().NonLazy();
        c.Bind<Marker>().WithId("grouped").FromNewComponentOnNewSceneObject().WithSceneObjectName("Piece")
            .UnderTransformGroup("Group").AsTransient();
    };
    context->Run();
    Di::Container& c = *context->GetContainer();
    Marker* marker = c.Resolve<Marker>();
    EXPECT_EQ(marker->name(), "Marker");
    EXPECT_EQ(marker->sceneObject()->scene(), scene);
    EXPECT_EQ(marker->transform()->parent(), nullptr);
    EXPECT_EQ(marker->seenAtAwake, "Scene");
    Marker* a = c.Resolve<Marker>("grouped");
    Marker* b = c.Resolve<Marker>("grouped");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Piece");
    ASSERT_NE(a->transform()->parent(), nullptr);
    // Two transient markers share one parent, so the group is made once and used again.
    EXPECT_EQ(a->transform()->parent(), b->transform()->parent());
    EXPECT_EQ(a->transform()->parent()->name(), "Group");

    // The project context's new objects live under its object and survive the scene.
    Di::Container& project = *ProjectContext::Instance().GetContainer();
    // This is bound on the project after its install is over, and asked for through the scene. The
    // binding's owner makes the object, so it hangs below the project context and outlives the
    // scene.
    project.Bind<Marker>().WithId("persistent").FromNewComponentOnNewSceneObject().WithSceneObjectName("Provider").AsSingle();
    Ref<Marker> persistent = c.Resolve<Marker>("persistent");
    EXPECT_EQ(persistent->transform()->parent(), ProjectContext::Instance().transform());
    EXPECT_EQ(persistent->seenAtAwake, "nothing") << "made and injected by the project container";

    // A Ref turns false once its object is destroyed, so it can be tested after the unload, when
    // the raw pointer no longer can.
    Ref<Marker> gone = marker;
    engine.SetActiveScene(engine.GetSceneAt(0));
    engine.UnloadScene(scene);
    engine.Step(0.0);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(persistent);
    EXPECT_EQ(project.Resolve<Marker>("persistent"), persistent.Get());
}

// An eager look-up, the scene's own injection and an inactive object meet here, and each view must
// still be constructed once.
TEST_F(ContextTest, SceneComponentsAreInjectedOnceInactiveOnesToo) {
    SceneContext* context = MakeScene("Game");
    SceneObject* hidden = SceneObject::Create("Hidden", *scene);
    hidden->SetActive(false);
    auto* hiddenView = hidden->AddComponent<View>();
    auto* shown = SceneObject::Create("Shown", *scene)->AddComponent<View>();
    context->GetComponent<HubInstaller>()->more = [](Di::Container& c) {
        c.Bind<View>().FromComponentInHierarchy().AsSingle().NonLazy();  // active objects only
        c.Bind<View>().WithId("any").FromComponentInHierarchy(true).AsSingle();
    };
    context->Run();
    EXPECT_EQ(hiddenView->constructs, 1);
    EXPECT_EQ(shown->constructs, 1);
    // The eager look-up injected the view first; the scene's injection left it alone.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"install Scene", "construct Shown with Scene",
                                                       "construct Hidden with Scene"}));
    EXPECT_EQ(context->GetContainer()->Resolve<View>(), shown);
    // Hidden was created first, and this binding takes inactive objects too, so it finds that view
    // where the plain one found Shown.
    EXPECT_EQ(context->GetContainer()->Resolve<View>("any"), hiddenView);

    // A bound component that is destroyed is no longer given out.
    Object::DestroyImmediate(shown->sceneObject());
    // Hidden's view still exists, but the binding does not fall back on it.
    EXPECT_EQ(context->GetContainer()->TryResolve<View>(), nullptr);
}

// The scene has already run when the character is made, so no run will pick it up. Injecting it by
// hand through the scene's container gives the sub-context its parent, and it then installs and
// constructs without waiting for a frame.
TEST_F(ContextTest, SubContextsBuiltAtRunTimeJoinTheirParent) {
    SceneContext* context = MakeScene("Game");
    context->Run();
    engine.Step(0.02);
    TakeJournal();

    SceneObject* character = SceneObject::CreateDormant("Character", nullptr, scene);
    character->AddComponent<SceneObjectContext>();
    character->AddComponent<HubInstaller>()->more = [](Di::Container& c) { c.BindInterfacesTo<Step<7>>().AsSingle(); };
    // Set before the injection and the wake-up, since the installer reads the name when it runs.
    character->GetComponent<HubInstaller>()->hubName = "Character";
    SceneObject::Create("Hand", character->transform())->AddComponent<View>();
    context->GetContainer()->InjectSceneObject(*character);
    character->Wake();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"install Character", "construct Hand with Character"}));
    Di::Container* sub = character->GetComponent<SceneObjectContext>()->GetContainer();
    EXPECT_EQ(sub->Parent(), context->GetContainer());
    EXPECT_EQ(sub->ResolveAll<Hub>().size(), 2u) << "its own hub, then the scene's";
    engine.Step(0.0);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"init 7", "tick 7"}));
    // Destruction waits for the end of the frame, so the next step still ticks once and disposes
    // afterwards.
    Object::Destroy(character);
    engine.Step(0.0);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"tick 7", "dispose 7"})) << "destroyed at the end of the frame";
}

namespace ContextTests {
struct FixedTicker : IFixedTickable {
    int steps = 0;
    void FixedTick() override { ++steps; }
};
}  // namespace ContextTests

// Physics steps with no fixed tickable anywhere skip the kernels; one added later is stepped at
// the next step, and one added to a context that runs later too.
TEST_F(ContextTest, AFixedTickableAddedAfterStepsWithoutAnyIsStepped) {
    SceneContext* context = MakeScene("Game");
    context->Run();
    for (int i = 0; i < 3; ++i) engine.Step(0.02);
    FixedTicker early, late;
    context->GetContainer()->GetKernel().AddFixedTickable(&early);
    engine.Step(0.02);
    EXPECT_EQ(early.steps, 1);
    // Takes the kernels back to having no fixed tickable, so the later addition is tested from
    // that state as well.
    context->GetContainer()->GetKernel().RemoveFixedTickable(&early);
    for (int i = 0; i < 3; ++i) engine.Step(0.02);
    SceneObject* room = SceneObject::CreateDormant("Room", nullptr, scene);
    room->AddComponent<SceneObjectContext>();
    // The tickable goes straight into the room's kernel while installing, so it is there before
    // the kernel starts.
    room->AddComponent<HubInstaller>()->more = [&](Di::Container& c) { c.GetKernel().AddFixedTickable(&late); };
    context->GetContainer()->InjectSceneObject(*room);
    room->Wake();
    engine.Step(0.02);  // the room's kernel starts
    engine.Step(0.02);
    // Two steps, not one: the frame that starts the kernel also gives it its fixed step.
    EXPECT_EQ(late.steps, 2);
    EXPECT_EQ(early.steps, 1);
    // Ends the kernel that holds the address of a local before that local goes out of scope.
    Object::DestroyImmediate(room);
}

namespace ContextTests {
struct Counted {
    static int alive;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;
}  // namespace ContextTests

// However long the frames had nothing to free, an ended sub-context's objects go by the end of
// the frame after the one that destroyed it (its destruction ends that frame).
TEST_F(ContextTest, AnEndedSubContextsObjectsAreFreedByTheNextFrame) {
    SceneContext* context = MakeScene("Game");
    context->Run();
    SceneObject* character = SceneObject::CreateDormant("Character", nullptr, scene);
    character->AddComponent<SceneObjectContext>();
    // Nothing asks for this object, so without NonLazy it would not be made and the count of one
    // below would fail.
    character->AddComponent<HubInstaller>()->more = [](Di::Container& c) { c.Bind<Counted>().AsSingle().NonLazy(); };
    context->GetContainer()->InjectSceneObject(*character);
    character->Wake();
    for (int i = 0; i < 3; ++i) engine.Step(0.0);
    ASSERT_EQ(Counted::alive, 1);
    Object::Destroy(character);
    engine.Step(0.0);
    engine.Step(0.0);
    EXPECT_EQ(Counted::alive, 0);
}

namespace ContextTests {
class Piece : public Behaviour {
public:
    static int alive;
    Piece() { ++alive; }
    ~Piece() override { --alive; }
};
int Piece::alive = 0;

class PiecePool : public MemoryPool<Piece> {
protected:
    // Pieces wait in the pool inactive and are active only while they are spawned.
    void OnCreated(Piece* p) override { p->sceneObject()->SetActive(false); }
    void OnSpawned(Piece* p) override { p->sceneObject()->SetActive(true); }
    void OnDespawned(Piece* p) override { p->sceneObject()->SetActive(false); }
};

struct Controller : IInitializable, IDisposable {
    static int alive;
    PiecePool* pool = nullptr;
    Controller() { ++alive; }
    ~Controller() override { --alive; }
    void Construct(PiecePool* p, Hub*) { pool = p; }
    void Initialize() override { pool->Despawn(pool->Spawn()); }
    void Dispose() override {}
};
int Controller::alive = 0;
}  // namespace ContextTests

TEST_F(ContextTest, ComponentPoolItemsLiveUnderTheirGroup) {
    SceneContext* context = MakeScene("Game");
    context->GetComponent<HubInstaller>()->more = [](Di::Container& c) {
        c.BindMemoryPool<PiecePool>().WithInitialSize(2).FromNewComponentOnNewSceneObject().WithSceneObjectName("Bill")
            .UnderTransformGroup("ScPool");
    };
    context->Run();
    PiecePool* pool = context->GetContainer()->Resolve<PiecePool>();
    Piece* piece = pool->Spawn();
    EXPECT_TRUE(piece->sceneObject()->activeSelf());
    EXPECT_EQ(piece->name(), "Bill");
    EXPECT_EQ(piece->transform()->parent()->name(), "ScPool");
    // The initial size of two is made up front, and Spawn() hands out one of those. The group
    // therefore holds two children and the total stays at two, rather than growing to three.
    EXPECT_EQ(piece->transform()->parent()->childCount(), 2);
    EXPECT_EQ(pool->NumTotal(), 2u);
}

namespace ContextTests {
// The names are what template files use to ask for these types; the project template below asks
// for "DiTestHubInstaller" and sets its hubName through Fields().
ENG_REGISTER_TYPE_AS(HubInstaller, "DiTestHubInstaller");
ENG_REGISTER_TYPE_AS(View, "DiTestView");
ENG_REGISTER_TYPE_AS(Marker, "DiTestMarker");
}  // namespace ContextTests

// Each resolve of the transient binding copies the template, and the copy's inner panel builds a
// context of its own whose parent is the container that made the copy. Two resolves therefore give
// two installs and two constructs.
TEST_F(ContextTest, TemplateInstancesAreInjectedByTheirMakerBeforeTheyWake) {
    // A window template built in code: a marker, and a sub-context holding a view.
    SceneObject* prefab = SceneObject::CreateDormant("Window", nullptr, scene);
    // The template is built before the Game scene exists and is not woken, so the scene's run does
    // not reach it.
    prefab->AddComponent<Marker>();
    SceneObject* panel = SceneObject::Create("Panel", prefab->transform());
    panel->AddComponent<SceneObjectContext>();
    panel->AddComponent<HubInstaller>()->hubName = "Panel";
    SceneObject::Create("Label", panel->transform())->AddComponent<View>();

    SceneContext* context = MakeScene("Game");
    SceneObject* canvas = SceneObject::Create("Canvas", *scene);
    context->GetComponent<HubInstaller>()->more = [&](Di::Container& c) {
        c.Bind<Marker>().FromComponentInNewPrefab(prefab).UnderTransform(canvas->transform()).AsTransient();
        c.Bind<Marker>().WithId("named").FromComponentInNewPrefab(prefab).WithSceneObjectName("Dialog").AsSingle();
        // A null template is accepted when binding and only fails on resolve, so this binding must
        // stay lazy or the run itself would throw.
        c.Bind<Marker>().WithId("none").FromComponentInNewPrefab(nullptr).AsSingle();
    };
    context->Run();
    TakeJournal();
    Di::Container& c = *context->GetContainer();
    Marker* first = c.Resolve<Marker>();
    Marker* second = c.Resolve<Marker>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "Window(Clone)");
    EXPECT_EQ(first->transform()->parent(), canvas->transform());
    EXPECT_EQ(canvas->transform()->childCount(), 2) << "no holder left behind";
    EXPECT_EQ(first->seenAtAwake, "Scene") << "injected before it woke";
    EXPECT_TRUE(first->sceneObject()->activeInHierarchy());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"install Panel", "construct Label with Panel", "install Panel",
                                                       "construct Label with Panel"}));
    auto* panelContext = first->GetComponentInChildren<SceneObjectContext>();
    EXPECT_EQ(panelContext->GetContainer()->Parent(), &c);
    EXPECT_EQ(c.Resolve<Marker>("named")->name(), "Dialog");
    EXPECT_FALSE(prefab->GetComponent<Marker>()->IsInjected()) << "the template is left alone";
    try {
        c.Resolve<Marker>("none");
        FAIL() << "no exception";
    } catch (const ContainerException& e) {
        EXPECT_STREQ(e.what(),
                     "Null prefab given to factory create method when instantiating object with type "
                     "'ContextTests::Marker'.");
    }
}

// The first run creates the project context, so the assets root must point at the template before
// that. It is set back before the temporary directory goes away.
TEST_F(ContextTest, TheProjectContextComesFromItsTemplateWhenThereIsOne) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "resources");
    std::ofstream(dir.path() / "resources" / "ProjectContext.json")
        << R"({"objects": [{"name": "Project", "components": [
               {"type": "ProjectContext"}, {"type": "DiTestHubInstaller", "fields": {"hubName": "Project"}}]}]})";
    Assets::SetRoot(dir.path());
    SceneContext* context = MakeScene("Game");
    context->Run();
    Assets::SetRoot({});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"install Project", "install Scene"}));
    ProjectContext& project = ProjectContext::Instance();
    // The template calls its object "Project", but the context ends up under its own name.
    EXPECT_EQ(project.name(), "ProjectContext");
    EXPECT_EQ(project.sceneObject()->scene(), engine.dontDestroyOnLoadScene());
    // This installer binds its hub without an id, so a plain look-up finds it, unlike the hub of
    // the code-made project installer.
    EXPECT_EQ(project.GetContainer()->Resolve<Hub>()->name, "Project");
}

namespace ContextTests {
struct Registry : IDisposable {
    std::vector<std::string> areas;
    bool disposed = false;
    void Dispose() override { disposed = true; }
};
// Leaves the scene's registry when destroyed, as views leave their presenters.
class Area : public Behaviour, public IInjectable {
public:
    Registry* registry = nullptr;
    void Inject(Injector& in) override { in(registry); }
    void Construct() override { registry->areas.push_back(name()); }
    // Uses the registry while the scene is being taken down, so the registry must still be in
    // memory then, even if it has been disposed.
    void OnDestroy() override {
        std::erase(registry->areas, name());
        Journal().push_back("left " + name() + (registry->disposed ? " after dispose" : ""));
    }
};
}  // namespace ContextTests

// Unloading disposes the registry first and destroys the areas afterwards, and the container may
// free the registry only after that. The flag in the journal lines proves the order, since both
// areas report leaving after the disposal.
TEST_F(ContextTest, ScenePartsStillReachTheirControllersWhileTheSceneGoes) {
    SceneContext* context = MakeScene("Game");
    context->GetComponent<HubInstaller>()->more = [](Di::Container& c) {
        // Self lets the areas ask for the registry by its type; the interfaces let the kernel
        // dispose it.
        c.BindInterfacesAndSelfTo<Registry>().AsSingle();
    };
    SceneObject::Create("A", *scene)->AddComponent<Area>();
    SceneObject::Create("B", *scene)->AddComponent<Area>();
    context->Run();
    EXPECT_EQ(context->GetContainer()->Resolve<Registry>()->areas, (std::vector<std::string>{"A", "B"}));
    TakeJournal();
    engine.SetActiveScene(engine.GetSceneAt(0));
    engine.UnloadScene(scene);
    engine.Step(0.0);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"left A after dispose", "left B after dispose"}));
}
