/*
 * Exercises the dependency container through small classes that record what was done to them. A
 * test binds contracts to classes or instances, then resolves them and checks identity, lifetime,
 * order or the text of an exception. Values reach a class through constructor arguments given with
 * the binding, through the parameters of a Construct method, or through an Inject override. Trace
 * and Leaf::alive are shared by the whole process, so a test that reads them resets them first.
 */
#include "engine/di/Container.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Eng::Di;

namespace DiTest {

// Shared record of what the objects did, in order.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

struct IA {
    virtual ~IA() = default;
};
struct IB {
    virtual ~IB() = default;
};
struct Base {
    virtual ~Base() = default;
};

// Interfaces names IA and IB but not Base, so the interface bindings leave Base out unless it is
// listed as a contract itself. The three bases are separate subobjects, so a pointer to one of
// them may differ from the address of the whole AB.
struct AB : Base, IA, IB {
    using Interfaces = Eng::Di::Interfaces<IA, IB>;
};

struct Leaf {
    // Counts constructions minus destructions, which lets a test see when the container frees an
    // object.
    static int alive;
    Leaf() { ++alive; }
    ~Leaf() { --alive; }
};
int Leaf::alive = 0;

struct Named {
    explicit Named(std::string n, int k = 0) : name(std::move(n)), number(k) {}
    std::string name;
    int number;
};

struct NeedsLeaf {
    Leaf* leaf = nullptr;
    void Construct(Leaf* l) { leaf = l; }
};

}  // namespace DiTest

using namespace DiTest;

TEST(DiContainer, ContractsDecideWhichRequestsResolve) {
    struct Case {
        const char* name;
        void (*bind)(Container&);
        bool self, ia, ib, base;
    };
    // The four flags say which of AB, IA, IB and Base must resolve, in that order. In the last row
    // IA is false although AB implements it, because only the listed types become contracts.
    const Case cases[] = {
        {"self", [](Container& c) { c.Bind<AB>().AsSingle(); }, true, false, false, false},
        {"interfaces", [](Container& c) { c.BindInterfacesTo<AB>().AsSingle(); }, false, true, true, false},
        {"interfaces and self", [](Container& c) { c.BindInterfacesAndSelfTo<AB>().AsSingle(); }, true, true, true, false},
        {"base and interfaces", [](Container& c) { c.Bind<Base, InterfacesOf<AB>>().To<AB>().AsSingle(); }, false, true,
         true, true},
        {"named types", [](Container& c) { c.Bind<IB, AB>().To<AB>().AsSingle(); }, true, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new container for each row keeps the bindings of earlier rows from answering these
        // requests.
        Container c;
        k.bind(c);
        // TryResolve gives null for a contract without a binding, where Resolve would throw.
        AB* self = c.TryResolve<AB>();
        IA* ia = c.TryResolve<IA>();
        IB* ib = c.TryResolve<IB>();
        Base* base = c.TryResolve<Base>();
        EXPECT_EQ(self != nullptr, k.self);
        EXPECT_EQ(ia != nullptr, k.ia);
        EXPECT_EQ(ib != nullptr, k.ib);
        EXPECT_EQ(base != nullptr, k.base);
        // Every contract reaches the one object, with the pointer adjusted to the contract.
        AB* one = ia ? dynamic_cast<AB*>(ia) : ib ? dynamic_cast<AB*>(ib) : self;
        // The object is reached through IA or IB where one of them resolved, so this compares two
        // separate routes to it. In the "self" row both are null and the check holds trivially.
        if (self) {
            EXPECT_EQ(self, one);
        }
        if (ib) {
            EXPECT_EQ(static_cast<IB*>(one), ib);
        }
        if (base) {
            EXPECT_EQ(static_cast<Base*>(one), base);
        }
    }
}

TEST(DiContainer, ScopesSingleTransientAndInstance) {
    Leaf::alive = 0;
    Leaf outside;
    {
        Container c;
        // The three bindings share a type and differ by id, so each request below has exactly one
        // match.
        c.Bind<Leaf>().AsSingle();
        c.Bind<Leaf>().WithId("t").AsTransient();
        c.Bind<Leaf>().WithId("i").FromInstance(outside);

        EXPECT_EQ(c.Resolve<Leaf>(), c.Resolve<Leaf>());
        // Each request under "t" constructs another Leaf, but the caller does not own it: the
        // count falls from 4 to 1 when the container goes, so t1 and t2 must not be deleted by
        // hand.
        Leaf* t1 = c.Resolve<Leaf>("t");
        Leaf* t2 = c.Resolve<Leaf>("t");
        EXPECT_NE(t1, t2);
        EXPECT_NE(t1, c.Resolve<Leaf>());
        EXPECT_EQ(c.Resolve<Leaf>("i"), &outside);
        EXPECT_EQ(Leaf::alive, 4);  // outside, the single and two transients
    }
    // The container frees what it made and leaves the instance alone.
    EXPECT_EQ(Leaf::alive, 1);
}

namespace DiTest {
struct Facade {
    virtual ~Facade() = default;
    int facadeField = 0;
};
// Its Facade part does not start at the object's address.
struct GameFacade : Named, Facade {
    GameFacade() : Named("game") {}
};
}  // namespace DiTest

TEST(DiContainer, AnObjectBoundUnderItsRunTimeClassResolvesToTheWholeObject) {
    GameFacade game;
    Facade* seen = &game;  // all the caller has: a base, and the class's key from a registry
    Container c;
    c.Bind<Leaf>().AsSingle();
    // seen points at the Facade part, which lies behind the Named part, so the container has to
    // find the start of the whole object before it can hand out a GameFacade. Storing the address
    // as given would make the two checks below fail.
    c.BindInstanceAs(Eng::TypeKey::Of<GameFacade>(), seen);
    EXPECT_EQ(c.Resolve<GameFacade>(), &game);
    EXPECT_EQ(c.Resolve<GameFacade>()->name, "game");
    EXPECT_EQ(c.TryResolve<Facade>(), nullptr) << "only the run-time class is a contract";
    // It takes its place in binding order, after what was bound before it.
    const auto bindings = c.DescribeBindings();
    // The list holds just the two bindings made here, with Leaf at index 0 and the instance at
    // index 1.
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[1].concrete, Eng::TypeKey::Of<GameFacade>());
    EXPECT_EQ(bindings[1].scope, "instance");
}

TEST(DiContainer, ASharedInstanceLivesUntilTheContainerIsDisposed) {
    Leaf::alive = 0;
    std::weak_ptr<Leaf> watch;
    {
        Container c;
        auto leaf = std::make_shared<Leaf>();
        watch = leaf;
        // Moving the pointer in leaves the container as sole owner. A copy kept by the test would
        // hold the object alive past Dispose, and the weak pointer would not expire.
        c.Bind<Leaf>().FromSharedInstance(std::move(leaf));
        EXPECT_EQ(c.Resolve<Leaf>(), watch.lock().get());
        EXPECT_EQ(Leaf::alive, 1);
        // Disposed while c is still in scope, so the release comes from this call and not from the
        // destructor. The destructor still runs afterwards and the count stays 0.
        c.Dispose();
        EXPECT_TRUE(watch.expired());
    }
    EXPECT_EQ(Leaf::alive, 0);
}

TEST(DiContainer, WithArgumentsPassesConstructorArguments) {
    Container c;
    c.Bind<Named>().AsSingle().WithArguments(std::string("Project"), 7);
    // The literal converts to the std::string parameter and number keeps its default of 0. The
    // arguments may be given before or after the scope.
    c.Bind<Named>().WithId("short").WithArguments("Scene").AsTransient();
    EXPECT_EQ(c.Resolve<Named>()->name, "Project");
    EXPECT_EQ(c.Resolve<Named>()->number, 7);
    EXPECT_EQ(c.Resolve<Named>("short")->name, "Scene");
}

namespace DiTest {
// Each N is a type of its own, so several eager classes can be bound side by side and told apart
// in the trace.
template <int N>
struct Eager {
    void Construct() { Trace().push_back("eager " + std::to_string(N)); }
};
struct Lazy {
    void Construct() { Trace().push_back("lazy"); }
};
// The parameter is not used in the body; naming it in the signature is enough to make the
// container create Lazy first.
struct EagerNeedsLazy {
    void Construct(Lazy*) { Trace().push_back("eager needs lazy"); }
};
}  // namespace DiTest

TEST(DiContainer, EagerBindingsAreMadeAtStartInBindingOrder) {
    Trace().clear();
    Container c;
    // Eager<2> is bound before Eager<1>, so binding order cannot be mistaken for numeric order.
    c.Bind<Eager<2>>().AsSingle().NonLazy();
    c.Bind<Lazy>().AsSingle();
    c.Bind<EagerNeedsLazy>().AsSingle().NonLazy();
    c.Bind<Eager<1>>().AsSingle().NonLazy();
    EXPECT_TRUE(Trace().empty()) << "nothing is made while installing";
    c.ResolveRoots();
    // Lazy has no NonLazy mark, yet it appears second: EagerNeedsLazy asks for it, and a
    // dependency is constructed before the object that needs it.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"eager 2", "lazy", "eager needs lazy", "eager 1"}));
    c.ResolveRoots();
    EXPECT_EQ(Trace().size(), 4u) << "a second start makes nothing again";
}

TEST(DiContainer, LazyBindingsWaitForTheirFirstRequest) {
    Trace().clear();
    Container c;
    c.Bind<Lazy>().AsSingle();
    c.ResolveRoots();
    EXPECT_TRUE(Trace().empty());
    // The first request makes the object and the second returns the same one, hence a single
    // entry.
    c.Resolve<Lazy>();
    c.Resolve<Lazy>();
    EXPECT_EQ(Trace(), std::vector<std::string>{"lazy"});
}

namespace DiTest {
struct Hub {
    explicit Hub(std::string n) : name(std::move(n)) {}
    std::string name;
};
struct HubUser {
    Hub* scene = nullptr;
    Hub* project = nullptr;
    std::string sceneName;
    // A plain parameter asks for the binding without an id; Id puts the wanted id into the type
    // and converts to the wrapped value on assignment.
    void Construct(Hub* s, Id<"Project", Hub*> p, Id<"CurrSceneName", std::string> n) {
        scene = s;
        project = p;
        sceneName = n;
    }
};
}  // namespace DiTest

TEST(DiContainer, IdsSeparateBindingsOfOneType) {
    Container c;
    c.Bind<Hub>().WithId("Project").AsSingle().WithArguments("Project");
    c.Bind<Hub>().AsSingle().WithArguments("Scene");
    std::string sceneName = "GameScene";
    c.Bind<std::string>().WithId("CurrSceneName").FromInstance(sceneName);
    c.Bind<HubUser>().AsSingle();

    HubUser* user = c.Resolve<HubUser>();
    EXPECT_EQ(user->scene->name, "Scene");
    EXPECT_EQ(user->project->name, "Project");
    EXPECT_EQ(user->sceneName, "GameScene");
    // An unknown id gives null and does not fall back to the binding without an id.
    EXPECT_EQ(c.TryResolve<Hub>("Other"), nullptr);
}

namespace DiTest {
struct Service {
    std::string from;
};
struct NeedsService {
    Service* service = nullptr;
    void Construct(Service* s) { service = s; }
};
}  // namespace DiTest

TEST(DiContainer, RequestsClimbToParentsAndLocalBindingsWin) {
    // Parents are declared first and therefore destroyed last, so a child never outlives the
    // parent it points to.
    Container root;
    Container project(&root);
    Container scene(&project);
    root.Bind<Leaf>().AsSingle();
    project.Bind<Service>().FromInstance(new Service{"project"});
    project.Bind<NeedsService>().AsSingle();

    EXPECT_EQ(scene.Resolve<Leaf>(), root.Resolve<Leaf>());
    // A parent's binding is made by the parent, with the parent's dependencies.
    Service local{"scene"};
    scene.Bind<Service>().FromInstance(local);
    EXPECT_EQ(scene.Resolve<Service>(), &local);
    // scene has no binding for NeedsService, so the request climbs to project, which fills it from
    // its own Service and ignores the local one in scene.
    EXPECT_EQ(scene.Resolve<NeedsService>()->service->from, "project");
    // FromInstance does not take ownership, so the test frees what it allocated. The Service must
    // not be read after this, also not through NeedsService.
    delete project.Resolve<Service>();
}

namespace DiTest {
struct IPlugin {
    virtual ~IPlugin() = default;
    virtual std::string Name() const = 0;
};
template <int N>
struct Plugin : IPlugin {
    std::string Name() const override { return "plugin " + std::to_string(N); }
};
struct Host {
    Optional<IA> missing;
    Optional<Leaf> present;
    std::vector<IPlugin*> plugins;
    // Each parameter type sets what a missing binding means: Optional arrives empty, and a vector
    // collects every match instead of demanding exactly one.
    void Construct(Optional<IA> a, Optional<Leaf> l, std::vector<IPlugin*> p) {
        missing = a;
        present = l;
        plugins = std::move(p);
    }
};
}  // namespace DiTest

TEST(DiContainer, OptionalAndListRequests) {
    Container parent;
    Container child(&parent);
    parent.Bind<IPlugin>().To<Plugin<1>>().AsSingle();
    child.Bind<IPlugin>().To<Plugin<2>>().AsSingle();
    // A transient binding takes part in the list too; filling the list creates an object for it.
    child.Bind<IPlugin>().To<Plugin<3>>().AsTransient();
    child.Bind<IPlugin>().WithId("other").To<Plugin<4>>().AsSingle();
    child.Bind<Leaf>().AsSingle();
    child.Bind<Host>().AsSingle();

    Host* host = child.Resolve<Host>();
    EXPECT_FALSE(host->missing);
    EXPECT_EQ(host->present.get(), child.Resolve<Leaf>());
    std::vector<std::string> names;
    for (IPlugin* p : host->plugins) names.push_back(p->Name());
    // Local bindings in binding order, then the parent's; the id'd one is not among them.
    EXPECT_EQ(names, (std::vector<std::string>{"plugin 2", "plugin 3", "plugin 1"}));
    // A list request without a match gives an empty vector, not an exception.
    EXPECT_TRUE(parent.ResolveAll<IA>().empty());
}

namespace DiTest {
struct Config {
    std::string value;
};
struct Spawner : IInjectable {
    Config* config = nullptr;
    // The injector takes the wanted type from the field it is handed, here Config, and writes the
    // result into it.
    void Inject(Injector& in) override { in(config); }
};
struct SpecialSpawner : Spawner {};
// The Optional field lets this class be created although the conditional binding does not apply to
// it.
struct Other : IInjectable {
    Optional<Config> config;
    void Inject(Injector& in) override { in(config); }
};
// Receives its Config through Construct and not through Inject, so the condition is tested on both
// routes.
struct PlainUser {
    Config* config = nullptr;
    void Construct(Config* c) { config = c; }
};
}  // namespace DiTest

TEST(DiContainer, WhenInjectedIntoLimitsABindingToItsClients) {
    Container c;
    Config general{"general"};
    Config special{"special"};
    // The condition looks at the class being filled, not at the container that asks: the clients
    // are bound in child, and their requests climb to this binding in c.
    c.Bind<Config>().FromInstance(special).WhenInjectedInto<Spawner, PlainUser>();
    Container child(&c);
    child.Bind<Spawner>().AsSingle();
    child.Bind<SpecialSpawner>().AsSingle();
    child.Bind<Other>().AsSingle();
    child.Bind<PlainUser>().AsSingle();

    EXPECT_EQ(child.Resolve<Spawner>()->config, &special);
    EXPECT_EQ(child.Resolve<SpecialSpawner>()->config, &special) << "subclasses of an injectable client match";
    EXPECT_EQ(child.Resolve<PlainUser>()->config, &special);
    EXPECT_FALSE(child.Resolve<Other>()->config);
    EXPECT_EQ(c.TryResolve<Config>(), nullptr) << "a direct request is injected into nothing";

    // An unconditional binding beside it serves everyone else.
    c.Bind<Config>().FromInstance(general);
    // Two bindings now share the type and have no id, yet this is not ambiguous, because the
    // conditional one does not match a direct request.
    EXPECT_EQ(c.Resolve<Config>(), &general);
}

namespace DiTest {
struct Ordered {
    std::vector<std::string> got;
    // C++ leaves the evaluation order of function arguments open, so the container itself must
    // ensure left to right. The eager types stand in the order 3, 1, 2 to make that order visible,
    // and the rest mix pointer, reference and value parameters.
    void Construct(Eager<3>*, const Named& named, Eager<1>*, Named copy, Eager<2>*, Container& c, Kernel* k) {
        got.push_back(named.name);
        got.push_back(copy.name);
        got.push_back(&c == c.Resolve<Container>() ? "container" : "?");
        got.push_back(k == &c.GetKernel() ? "kernel" : "?");
    }
};
struct Level1 : IInjectable {
    Leaf* leaf = nullptr;
    int constructs = 0;
    std::vector<std::string> order;
    void Inject(Injector& in) override {
        in(leaf);
        order.push_back("level 1");
    }
    void Construct() override {
        ++constructs;
        order.push_back("construct");
    }
};
struct Level2 : Level1 {
    Optional<Named> named;
    // The base version must be called explicitly; without it leaf would stay null. Calling it
    // first gives "level 1" before "level 2".
    void Inject(Injector& in) override {
        Level1::Inject(in);
        in(named, "n");
        order.push_back("level 2");
    }
};
}  // namespace DiTest

TEST(DiContainer, ConstructParametersAreResolvedLeftToRight) {
    Trace().clear();
    Container c;
    // Binding the container to itself as an instance makes it available as a parameter without
    // making it own itself. The kernel gets no binding here and still arrives.
    c.Bind<Container>().FromInstance(c);
    c.Bind<Eager<1>>().AsSingle();
    c.Bind<Eager<2>>().AsSingle();
    c.Bind<Eager<3>>().AsSingle();
    c.Bind<Named>().AsTransient().WithArguments("named");
    c.Bind<Ordered>().AsSingle();
    EXPECT_EQ(c.Resolve<Ordered>()->got, (std::vector<std::string>{"named", "named", "container", "kernel"}));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"eager 3", "eager 1", "eager 2"}));
}

TEST(DiContainer, InjectablesFillEveryLevelThenConstructOnce) {
    Container c;
    c.Bind<Leaf>().AsSingle();
    c.Bind<Named>().WithId("n").AsSingle().WithArguments("n");
    Level2 object;
    c.Inject(object);
    // The second call changes nothing: order still holds three entries and constructs stays 1.
    c.Inject(object);
    EXPECT_EQ(object.leaf, c.Resolve<Leaf>());
    EXPECT_EQ(object.named->name, "n");
    EXPECT_EQ(object.constructs, 1);
    EXPECT_EQ(object.order, (std::vector<std::string>{"level 1", "level 2", "construct"}));
}

namespace DiTest {
struct Missing {};
struct NeedsMissing {
    void Construct(Missing*) {}
};
struct Top {
    void Construct(IA*) {}
};
// Declared ahead because CycleA and CycleB name each other in their Construct parameters.
struct CycleB;
struct CycleA {
    void Construct(CycleB*) {}
};
struct CycleB {
    void Construct(Id<"x", CycleA*>) {}
};
struct Twice {
    void Construct(IPlugin*) {}
};
struct Holder {
    void Construct(Id<"deep", NeedsMissing*>) {}
};
}  // namespace DiTest

TEST(DiContainer, MisconfigurationThrowsWithTheRequestChain) {
    struct Case {
        const char* name;
        void (*bind)(Container&);
        const char* text;
    };
    const Case cases[] = {
        {"ambiguous",
         [](Container& c) {
             c.Bind<IPlugin>().To<Plugin<1>>().AsSingle();
             c.Bind<IPlugin>().To<Plugin<2>>().AsSingle();
             c.Bind<Twice>().AsSingle().NonLazy();
         },
         "Found multiple matches for 'DiTest::IPlugin' when only one was expected. "
         "Request chain: DiTest::Twice -> DiTest::IPlugin"},
        {"cycle",
         [](Container& c) {
             // CycleA alone is eager, so the chain starts there: CycleA with id "x" asks for
             // CycleB, which asks for CycleA with "x" again while the first is still being made.
             c.Bind<CycleA>().WithId("x").AsSingle().NonLazy();
             c.Bind<CycleB>().AsSingle();
         },
         "Circular dependency on 'DiTest::CycleA' with id 'x'. "
         "Request chain: DiTest::CycleA(\"x\") -> DiTest::CycleB -> DiTest::CycleA(\"x\")"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Container c;
        k.bind(c);
        try {
            // Binding raises no error in these cases; the NonLazy mark makes the faulty request
            // happen here.
            c.ResolveRoots();
            // ADD_FAILURE lets the loop go on to the next case, whereas FAIL would leave the test
            // at once.
            ADD_FAILURE() << "no exception";
        } catch (const ContainerException& e) {
            EXPECT_EQ(std::string(e.what()), k.text);
        }
    }
}

TEST(DiContainer, MissingBindingNamesTypeIdAndChain) {
    Container c;
    c.Bind<IA>().To<AB>().AsSingle();
    c.Bind<NeedsMissing>().WithId("deep").AsSingle();
    c.Bind<Holder>().AsSingle();
    try {
        // The failure lies two steps below the request. The chain names each step from Holder down
        // to the missing type, with an id in brackets where the request had one.
        c.Resolve<Holder>();
        FAIL() << "no exception";
    } catch (const ContainerException& e) {
        EXPECT_STREQ(e.what(),
                     "Unable to resolve 'DiTest::Missing'. Request chain: DiTest::Holder -> "
                     "DiTest::NeedsMissing(\"deep\") -> DiTest::Missing");
    }
    try {
        c.Resolve<Leaf>("x");
        FAIL() << "no exception";
    } catch (const ContainerException& e) {
        EXPECT_STREQ(e.what(), "Unable to resolve 'DiTest::Leaf' with id 'x'. Request chain: DiTest::Leaf(\"x\")");
    }
    // The chain is unwound after a failure.
    c.Bind<Leaf>().AsSingle();
    // This binding has no id, so it answers the plain request; the failed one for "x" asked for a
    // different key.
    EXPECT_NE(c.Resolve<Leaf>(), nullptr);
}
