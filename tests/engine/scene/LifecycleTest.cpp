/*
 * Checks when scene objects and behaviours receive their hooks: on creation, on changes of active
 * state or parent, during a frame, and on destruction. Recorder and Quiet components write to the
 * shared Journal(), tests trigger a change or run Frame(), and the taken journal must match
 * exactly. Waking, enabling and disabling act within the call that causes them, while Start and
 * the frame hooks need a Frame(). Destroy waits for the end of the frame, and Ref handles show
 * when an object is really gone. The last tests look at the runtime's own lists of behaviours to
 * visit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/time/Time.h"
#include "tests/engine/scene/Recorder.h"

using namespace SceneTests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    void TearDown() override { Journal().clear(); }
    void Frame() { engine.Step(0.02); }  // exactly one fixed step
    Eng::Engine engine;
};

// Awake and OnEnable run inside AddComponent. Start waits for the first frame, where it comes even
// before FixedUpdate, and isn't repeated in the second.
TEST_F(LifecycleTest, AddedBehaviourWakesAtOnceAndStartsBeforeItsFirstFrame) {
    auto* a = Eng::SceneObject::Create("A");
    a->AddComponent<Recorder>("r");
    EXPECT_THAT(TakeJournal(), ElementsAre("r.Awake", "r.OnEnable"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

// Each case builds a small tree, clears the journal, applies one change and expects these hooks.
using O = Eng::SceneObject*;

// The change may clear the journal midway, so that expected covers only what follows its own
// preparation.
struct HierarchyCase {
    const char* name;
    std::function<void(Eng::SceneObject* parent, Eng::SceneObject* child, Eng::SceneObject* other)> change;
    std::vector<std::string> expected;
};

class HierarchyChanges : public LifecycleTest, public ::testing::WithParamInterface<HierarchyCase> {};

TEST_P(HierarchyChanges, RunTheExpectedHooks) {
    // parent (p) > child (c); other (o) is an inactive root that never woke.
    auto* parent = Eng::SceneObject::Create("Parent");
    parent->AddComponent<Quiet>("p");
    auto* child = Eng::SceneObject::Create("Child", parent->transform());
    child->AddComponent<Quiet>("c1");
    child->AddComponent<Quiet>("c2");
    auto* other = Eng::SceneObject::Create("Other");
    // Switched off before the component is added, so that o misses its Awake; the other way round
    // it would wake in AddComponent.
    other->SetActive(false);
    other->AddComponent<Quiet>("o");
    // Lets p, c1 and c2 have their Start now, so it can't turn up among the hooks of the change.
    Frame();
    Journal().clear();

    GetParam().change(parent, child, other);
    EXPECT_EQ(TakeJournal(), GetParam().expected);
}

// Hooks run from parent to child, and within one object in the order its components were added.
// Destroying a tree disables all of it before the first OnDestroy. A behaviour that never woke
// gets no hooks when destroyed, not even OnDestroy. GetComponent picks the first match, so
// destroying one component of the child hits c1 and leaves c2 alone.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, HierarchyChanges,
    ::testing::Values(
        HierarchyCase{"DeactivateParent", [](O p, O, O) { p->SetActive(false); },
                      {"p.OnDisable", "c1.OnDisable", "c2.OnDisable"}},
        HierarchyCase{"ReactivateParent",
                      [](O p, O, O) {
                          // Only the way back is of interest: the hooks were woken before, so
                          // OnEnable comes without a second Awake.
                          p->SetActive(false);
                          Journal().clear();
                          p->SetActive(true);
                      },
                      {"p.OnEnable", "c1.OnEnable", "c2.OnEnable"}},
        HierarchyCase{"DeactivateChildThenParentThenReactivateParent",
                      [](O p, O c, O) {
                          // The child's own flag stays off. Its behaviours are therefore not
                          // disabled a second time with the parent, nor enabled when the parent
                          // returns.
                          c->SetActive(false);
                          p->SetActive(false);
                          p->SetActive(true);
                      },
                      {"c1.OnDisable", "c2.OnDisable", "p.OnDisable", "p.OnEnable"}},
        HierarchyCase{"FirstActivationWakes", [](O, O, O o) { o->SetActive(true); },
                      {"o.Awake", "o.OnEnable"}},
        HierarchyCase{"ReparentUnderInactive", [](O, O c, O o) { c->transform()->SetParent(o->transform()); },
                      {"c1.OnDisable", "c2.OnDisable"}},
        HierarchyCase{"ReparentNeverWokenUnderActive",
                      [](O p, O, O o) {
                          // Wakes o here, and the entries are cleared. The final activation under
                          // the active parent then gives OnEnable alone, since Awake runs once in
                          // a behaviour's life.
                          o->SetActive(true);
                          Journal().clear();
                          o->SetActive(false);
                          o->transform()->SetParent(p->transform());
                          Journal().clear();
                          o->SetActive(true);
                      },
                      {"o.OnEnable"}},
        HierarchyCase{"SleepingTreeWakesUnderActiveParent",
                      [](O p, O, O o) {
                          o->SetActive(true);
                          o->SetActive(false);
                          Journal().clear();
                          auto* lone = Eng::SceneObject::Create("Lone");
                          // Off before it gets its component, so l hasn't woken yet, while o has.
                          lone->SetActive(false);
                          lone->AddComponent<Quiet>("l");
                          lone->transform()->SetParent(o->transform());
                          // Sets only the object's own flag: its parent o is inactive, so nothing
                          // runs. Moving o under p changes nothing either, because o itself is
                          // off. The last call then enables o, and wakes and enables l, in one
                          // sweep.
                          lone->SetActive(true);
                          o->transform()->SetParent(p->transform());
                          o->SetActive(true);
                      },
                      {"o.OnEnable", "l.Awake", "l.OnEnable"}},
        HierarchyCase{"DisableBehaviour", [](O p, O, O) { p->GetComponent<Quiet>()->SetEnabled(false); },
                      {"p.OnDisable"}},
        HierarchyCase{"DisableBehaviourOnInactiveObjectIsSilent",
                      [](O p, O, O) {
                          p->SetActive(false);
                          Journal().clear();
                          // The behaviour was already disabled through its object, so no second
                          // OnDisable. It keeps its own flag, which is why p is missing when the
                          // parent comes back.
                          p->GetComponent<Quiet>()->SetEnabled(false);
                          p->SetActive(true);
                      },
                      {"c1.OnEnable", "c2.OnEnable"}},
        HierarchyCase{"DestroyImmediateParent", [](O p, O, O) { Eng::Object::DestroyImmediate(p); },
                      {"p.OnDisable", "c1.OnDisable", "c2.OnDisable", "p.OnDestroy", "c1.OnDestroy", "c2.OnDestroy"}},
        HierarchyCase{"DestroyNeverWoken", [](O, O, O o) { Eng::Object::DestroyImmediate(o); }, {}},
        HierarchyCase{"DestroyOneComponent",
                      [](O, O c, O) { Eng::Object::DestroyImmediate(c->GetComponent<Quiet>()); },
                      {"c1.OnDisable", "c1.OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Awake depends on the object being active, OnEnable and Start also on the behaviour being
// enabled. Switching it off and on later repeats OnEnable but not Start.
TEST_F(LifecycleTest, DisabledBehaviourWakesButStartsOnlyOnceEnabled) {
    auto* a = Eng::SceneObject::Create("A");
    a->SetActive(false);
    auto* r = a->AddComponent<Recorder>("r");
    r->SetEnabled(false);
    a->SetActive(true);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("r.Awake"));
    r->SetEnabled(true);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
    r->SetEnabled(false);
    r->SetEnabled(true);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("r.OnDisable", "r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
}

// A dormant root holds back the hooks of everything built below it, so the tree can be completed
// before any Awake runs. Children keep their own active flag meanwhile, though they don't count as
// active in the hierarchy.
TEST_F(LifecycleTest, DormantTreeWakesOnlyWhenComplete) {
    auto* root = Eng::SceneObject::CreateDormant("Template");
    root->AddComponent<Quiet>("root");
    auto* child = Eng::SceneObject::Create("Child", root->transform());
    child->AddComponent<Quiet>("child");
    auto* off = Eng::SceneObject::Create("Off", root->transform());
    off->SetActive(false);
    off->AddComponent<Quiet>("off");
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    // Wakes the tree from the root down. The object switched off by itself sleeps on, and gets no
    // Start in the next frame either.
    root->Wake();
    EXPECT_THAT(TakeJournal(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("root.Start", "child.Start"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* parent = Eng::SceneObject::Create("Parent");
    parent->AddComponent<Recorder>("p");
    auto* child = Eng::SceneObject::Create("Child", parent->transform());
    Eng::Ref<Recorder> c = child->AddComponent<Recorder>("c");
    Eng::Ref<Eng::SceneObject> parentRef = parent;
    Frame();
    Journal().clear();

    Eng::Object::Destroy(parent);
    // The reference stays valid until the pass at the end of the frame, so both objects still get
    // all their frame hooks.
    EXPECT_TRUE(parentRef);
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate",
                                           "c.LateUpdate", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(c);
    EXPECT_EQ(engine.activeScene()->rootCount(), 0);
    // A further frame must be silent: destroyed behaviours may not stay in the lists that the
    // frame walks.
    Frame();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Game time stands at 0.04 after two frames, short of 0.05. Five paused frames add nothing to it,
// though 0.10 seconds of frame time pass. One more frame at normal speed brings 0.06 and the
// object goes.
TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    auto* a = Eng::SceneObject::Create("A");
    Eng::Ref<Eng::SceneObject> ref = a;
    Eng::Object::Destroy(a, 0.05f);
    Eng::Object::Destroy(a, 10.0f);  // the earlier request wins
    Frame();
    Frame();
    EXPECT_TRUE(ref);
    Eng::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(ref);
    Eng::Time::SetTimeScale(1.0f);
    Frame();
    EXPECT_FALSE(ref);
}

// Destroys another object, and itself, from its own hooks.
class Destroyer : public Eng::Behaviour {
public:
    Eng::Ref<Eng::SceneObject> victim;
    int updates = 0;
    void Update() override {
        ++updates;
        Destroy(sceneObject());
    }
    // Runs within the end-of-frame pass. The victim queued here is taken by that same pass, not by
    // one a frame later.
    void OnDestroy() override {
        Journal().push_back("destroyer.OnDestroy");
        Destroy(victim.Get());
        Destroy(sceneObject());  // already going: ignored
    }
};

// The single destroyer.OnDestroy in the list shows that destroying itself again from that hook has
// no effect.
TEST_F(LifecycleTest, DestroyFromUpdateAndFromOnDestroy) {
    auto* victim = Eng::SceneObject::Create("Victim");
    victim->AddComponent<Quiet>("victim");
    auto* a = Eng::SceneObject::Create("A");
    auto* d = a->AddComponent<Destroyer>();
    d->victim = victim;
    Eng::Ref<Eng::SceneObject> victimRef = victim;
    Journal().clear();

    Frame();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("victim.Start", "destroyer.OnDestroy", "victim.OnDisable", "victim.OnDestroy"));
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(engine.activeScene()->rootCount(), 0);
}

// Destroys its own object, and its parent, at once from inside Update; both stay readable until the
// frame ends.
class ImmediateDestroyer : public Eng::Behaviour {
public:
    void Update() override {
        // Fetches the parent first, while the child is still attached to it.
        Eng::SceneObject* parent = transform()->parent()->sceneObject();
        // The hooks run inside these calls, so the journal has them before the "still here" line.
        // The objects' memory must last beyond them, as name() is read afterwards.
        DestroyImmediate(sceneObject());
        DestroyImmediate(parent);
        Journal().push_back("still here: " + name());
    }
};

// The destroyer was added before the sibling, so its Update comes first and the sibling gets
// neither Update nor LateUpdate. Destroying the parent afterwards doesn't repeat the hooks of the
// child, which is already on its way out.
TEST_F(LifecycleTest, ImmediateDestructionInsideAHookFreesNothingBeforeTheFrameEnds) {
    auto* parent = Eng::SceneObject::Create("Parent");
    parent->AddComponent<Quiet>("parent");
    auto* child = Eng::SceneObject::Create("Child", parent->transform());
    child->AddComponent<ImmediateDestroyer>();
    child->AddComponent<Recorder>("sibling");
    Journal().clear();
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("parent.Start", "sibling.Start", "sibling.FixedUpdate",
                                           "sibling.OnDisable", "sibling.OnDestroy", "parent.OnDisable",
                                           "parent.OnDestroy", "still here: Child"));
    EXPECT_EQ(engine.activeScene()->rootCount(), 0);
}

// Creates an object from OnDestroy and destroys it again in the same pass.
class Spawner : public Eng::Behaviour {
public:
    void OnDestroy() override {
        auto* spawned = Eng::SceneObject::Create("Spawned");
        spawned->AddComponent<Quiet>("spawned");
        // The new object woke in AddComponent, so it is owed OnDisable and OnDestroy, but no frame
        // follows in which it could get Start.
        Destroy(spawned);
    }
};

// The destruction pass has to go on until nothing is queued; working from a list fixed at its
// start would leave the spawned object as a root.
TEST_F(LifecycleTest, ObjectsMadeDuringDestructionAreHandledInTheSamePass) {
    Eng::SceneObject::Create("A")->AddComponent<Spawner>();
    Eng::Object::Destroy(engine.activeScene()->GetRootAt(0));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("spawned.Awake", "spawned.OnEnable", "spawned.OnDisable", "spawned.OnDestroy"));
    EXPECT_EQ(engine.activeScene()->rootCount(), 0);
}

// A scene object keeps its Transform for life, so the request is refused with an error and the
// pair is still linked after the frame.
TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
    Eng::LogCapture log;
    auto* a = Eng::SceneObject::Create("A");
    Eng::Object::Destroy(a->transform());
    Frame();
    EXPECT_EQ(a->transform()->sceneObject(), a);
    EXPECT_THAT(log.Messages(Eng::LogType::Error),
                ElementsAre("Destroying a Transform is not allowed; destroy its scene object instead."));
}

class Thrower : public Eng::Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// The thrower sits on the object made first, and b still gets its Update and LateUpdate in the
// same frame.
TEST_F(LifecycleTest, HookExceptionIsLoggedAndTheFrameGoesOn) {
    Eng::LogCapture log;
    Eng::SceneObject::Create("A")->AddComponent<Thrower>();
    Eng::SceneObject::Create("B")->AddComponent<Recorder>("b");
    Journal().clear();
    Frame();
    EXPECT_THAT(log.Messages(Eng::LogType::Exception), ElementsAre("boom"));
    EXPECT_THAT(TakeJournal(), ElementsAre("b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"));
}

// ---- which behaviours the frame visits ---------------------------------------------------------

class Idle : public Eng::Behaviour {};
// The override is private, so a check that needs access to the method would miss it.
class OnlyLate : public Eng::Behaviour {
public:
    int late = 0;

private:
    void LateUpdate() override { ++late; }
};
class Derived : public OnlyLate {};

// The mask must also find an override that is inherited: Derived declares nothing itself and yet
// has the LateUpdate bit.
TEST_F(LifecycleTest, HookMaskSeesOverridesOfAnyAccess) {
    EXPECT_EQ(Eng::HookMaskOf<Idle>(), Eng::Hooks::None);
    EXPECT_EQ(Eng::HookMaskOf<OnlyLate>(), Eng::Hooks::LateUpdate);
    EXPECT_EQ(Eng::HookMaskOf<Derived>(), Eng::Hooks::LateUpdate);
    EXPECT_EQ(Eng::HookMaskOf<Recorder>(), Eng::Hooks::All);
}

// A hundred behaviours without hooks must cost the frame nothing: they are in neither list, and
// the late list holds just the one that overrides LateUpdate.
TEST_F(LifecycleTest, OnlyBehavioursWithAHookAreListed) {
    using R = Eng::detail::SceneRuntime;
    auto* a = Eng::SceneObject::Create("A");
    for (int i = 0; i < 100; ++i) a->AddComponent<Idle>();
    auto* late = a->AddComponent<OnlyLate>();
    Frame();
    EXPECT_EQ(engine.runtime().listedCount(R::UpdateList), 0u);
    EXPECT_EQ(engine.runtime().listedCount(R::LateList), 1u);
    EXPECT_EQ(late->late, 1);
}

// Here the component arrives already built in a unique_ptr, and the call returns a base pointer,
// hence the cast. After two frames the unneeded entries must be gone, while LateUpdate has still
// run in both.
TEST_F(LifecycleTest, FactoryAddedBehavioursDropTheHooksTheyLack) {
    using R = Eng::detail::SceneRuntime;
    auto* a = Eng::SceneObject::Create("A");
    auto* late = static_cast<OnlyLate*>(a->AddComponent(std::make_unique<OnlyLate>()));
    a->AddComponent(std::make_unique<Idle>());
    Frame();
    Frame();
    EXPECT_EQ(late->late, 2);
    EXPECT_EQ(engine.runtime().listedCount(R::UpdateList), 0u);
    EXPECT_EQ(engine.runtime().listedCount(R::FixedList), 0u);
    EXPECT_EQ(engine.runtime().listedCount(R::LateList), 1u);
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    struct Adder : Eng::Behaviour {
        void Update() override {
            // Adds to the very object whose Update is running. The flag keeps later frames from
            // adding another Recorder.
            if (!done) sceneObject()->AddComponent<Recorder>("late");
            done = true;
        }
        bool done = false;
    };
    Eng::SceneObject::Create("A")->AddComponent<Adder>();
    Frame();
    // No frame hook before Start, which waits for the next frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("late.Awake", "late.OnEnable"));
    Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"));
}

}  // namespace
