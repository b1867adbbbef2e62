/*
 * Exercises scene objects together with their components, references and scenes. Tests build small
 * trees with SceneObject::Create, which puts an object in the active scene unless a parent or a
 * scene is given. Destruction has two timings that the tests rely on: Destroy takes effect when
 * the engine next steps, while UnloadScene and the replacement of a transform take effect before
 * the call returns. Refused calls are checked through a LogCapture opened just before them, so
 * that it holds their messages alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using ::testing::ElementsAre;

// The label tells components of one type apart in a lookup's result. Its default lets AddComponent
// work without arguments.
class Tagged : public Eng::Behaviour {
public:
    explicit Tagged(std::string label = {}) : label(std::move(label)) {}
    std::string label;
};
// Adds nothing to its base, so a lookup for Tagged must find it, while a lookup for Special must
// pass over a plain Tagged.
class Special : public Tagged {
public:
    using Tagged::Tagged;
};

// Has no tie to Component, so finding it on an object means casting across from the component to
// another of its bases.
struct IClickable {
    virtual ~IClickable() = default;
    virtual int Clicks() const = 0;
};
// Inherited virtually below, so its place inside the object is known only at run time and no fixed
// offset from the component can be assumed.
struct IShared {
    virtual ~IShared() = default;
};
class Button : public Eng::Behaviour, public IClickable {
public:
    int Clicks() const override { return 1; }
};
class Shared : public Eng::Behaviour, public virtual IShared {};
// One level further down, so that lookups for Shared and IShared have to match a class derived
// from the one that names them.
class SharedMore : public Shared {};

std::vector<std::string> Labels(const std::vector<Tagged*>& found) {
    std::vector<std::string> out;
    for (auto* t : found) out.push_back(t->label);
    return out;
}

class SceneObjectTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

TEST_F(SceneObjectTest, LookUpsSearchSelfThenChildrenPreOrderOrParentsUpward) {
    // root(r) > [a(a1, a2:Special) > [aa(aa)], off(off, inactive)]
    auto* root = Eng::SceneObject::Create("Root");
    root->AddComponent<Tagged>("r");
    auto* a = Eng::SceneObject::Create("A", root->transform());
    a->AddComponent<Tagged>("a1");
    a->AddComponent<Special>("a2");
    auto* aa = Eng::SceneObject::Create("AA", a->transform());
    aa->AddComponent<Tagged>("aa");
    auto* off = Eng::SceneObject::Create("Off", root->transform());
    off->AddComponent<Tagged>("off");
    off->SetActive(false);

    EXPECT_EQ(root->GetComponent<Tagged>()->label, "r");
    EXPECT_EQ(a->GetComponent<Special>()->label, "a2");
    EXPECT_THAT(Labels(a->GetComponents<Tagged>()), ElementsAre("a1", "a2"));
    // By default inactive objects are left out. Pre-order puts A's whole subtree before Off, which
    // the next check shows by asking for inactive ones too.
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Tagged>()), ElementsAre("r", "a1", "a2", "aa"));
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Tagged>(true)), ElementsAre("r", "a1", "a2", "aa", "off"));
    EXPECT_EQ(root->GetComponentInChildren<Special>()->label, "a2");
    // The object that the search starts from is also skipped while it is inactive.
    EXPECT_EQ(off->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(off->GetComponentInChildren<Tagged>(true)->label, "off");
    // AA has no Special of its own, so the search climbs to A and takes its second component.
    EXPECT_EQ(aa->GetComponentInParent<Special>()->label, "a2");
    EXPECT_EQ(aa->GetComponentInParent<Tagged>()->label, "aa");
    std::vector<Tagged*> up;
    aa->GetComponentInParent<Tagged>();
    // Fills the caller's vector, nearest object first. Within one object the order stays that of
    // adding, so A gives "a1" before "a2" even on the way up.
    aa->transform()->GetComponentsInParent(up);
    EXPECT_THAT(Labels(up), ElementsAre("aa", "a1", "a2", "r"));
    // Off is inactive, so the search passes it and answers from Root. With true it answers from
    // Off itself.
    EXPECT_EQ(off->GetComponentInParent<Tagged>()->label, "r");
    EXPECT_EQ(off->GetComponentInParent<Tagged>(true)->label, "off");
    Special* special = nullptr;
    EXPECT_FALSE(root->TryGetComponent(special));
    EXPECT_TRUE(a->TryGetComponent(special));
    EXPECT_EQ(aa->GetComponent<Eng::Transform>(), aa->transform());
}

TEST_F(SceneObjectTest, LookUpsByTypeFindSubclassesAndInterfacesEveryTime) {
    auto* o = Eng::SceneObject::Create("O");
    o->AddComponent<Tagged>("t");
    o->AddComponent<Button>();
    auto* shared = o->AddComponent<SharedMore>();
    for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learned
        SCOPED_TRACE(round);
        EXPECT_EQ(o->GetComponent<IClickable>()->Clicks(), 1);
        // The cast moves the pointer to the IShared part, so this checks that the lookup returns
        // that address and not the component's own.
        EXPECT_EQ(o->GetComponent<IShared>(), static_cast<IShared*>(shared));
        EXPECT_EQ(o->GetComponent<Shared>(), shared);
        EXPECT_EQ(o->GetComponent<Special>(), nullptr);
        // Tagged, Button and SharedMore make three. The transform is a Component but no Behaviour,
        // so only the next line counts it.
        EXPECT_EQ(o->GetComponents<Eng::Behaviour>().size(), 3u);
        EXPECT_EQ(o->GetComponents<Eng::Component>().size(), 4u);  // and the transform
    }
}

TEST_F(SceneObjectTest, ComponentsShareTheirObjectsNameAndTag) {
    auto* o = Eng::SceneObject::Create("Door");
    auto* t = o->AddComponent<Tagged>();
    o->SetTag("Player");
    EXPECT_EQ(t->name(), "Door");
    EXPECT_TRUE(t->CompareTag("Player"));
    // The name lives on the object, so a rename through any component shows on the object.
    t->SetName("Gate");
    EXPECT_EQ(o->name(), "Gate");
    EXPECT_EQ(t->transform(), o->transform());
    Eng::LogCapture log;
    // Layer 32 is refused: the object keeps layer 0 and one error is logged.
    o->SetLayer(32);
    EXPECT_EQ(o->layer(), 0);
    EXPECT_EQ(log.Messages(Eng::LogType::Error).size(), 1u);
}

TEST_F(SceneObjectTest, RefReadsNullOnceItsTargetIsDestroyed) {
    auto* o = Eng::SceneObject::Create("A");
    Eng::Ref<Special> special = o->AddComponent<Special>();
    // A Ref converts to a Ref of a base type by itself. Going back down takes As, which reads null
    // when the target is of another type, as with Transform below.
    Eng::Ref<Tagged> asBase = special;
    Eng::Ref<Eng::Component> component = special;
    Eng::Ref<Eng::SceneObject> object = o;
    const Eng::Ref<Tagged> copy = asBase;
    EXPECT_EQ(copy, asBase);
    EXPECT_EQ(asBase.As<Special>().Get(), special.Get());
    EXPECT_EQ(component.As<Eng::Transform>(), nullptr);

    Eng::Object::Destroy(o);
    EXPECT_TRUE(special);  // until the end of the frame
    // The step carries out the pending destruction. References to the object's components turn
    // null along with the one to the object.
    engine.Step(0.02);
    for (bool alive : {bool(special), bool(asBase), bool(component), bool(object), bool(copy)}) EXPECT_FALSE(alive);
    EXPECT_EQ(special, nullptr);
    EXPECT_EQ(copy, asBase);  // identity survives, usable as a key

    // A new object in the freed slot is not mistaken for the old one.
    auto* fresh = Eng::SceneObject::Create("B");
    EXPECT_FALSE(object);
    EXPECT_TRUE(Eng::Ref<Eng::SceneObject>(fresh));
}

TEST_F(SceneObjectTest, SpecialisedTransformReplacesThePlainOneKeepingItsPose) {
    class RectLike : public Eng::Transform {};
    auto* parent = Eng::SceneObject::Create("Parent");
    auto* o = Eng::SceneObject::Create("O", parent->transform());
    o->transform()->SetLocalPosition({1, 2, 3});
    // Held as a Ref because the plain transform is destroyed below. A raw pointer taken here would
    // dangle after AddComponent, with no frame stepped in between.
    Eng::Ref<Eng::Transform> old = o->transform();
    auto* rect = o->AddComponent<RectLike>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(o->transform(), rect);
    EXPECT_EQ(o->GetComponent<RectLike>(), rect);
    EXPECT_EQ(rect->localPosition(), Eng::Vector3(1, 2, 3));
    EXPECT_EQ(rect->parent(), parent->transform());
    EXPECT_FALSE(old);
    Eng::LogCapture log;
    // The object has one transform, and it can be specialised once: a second attempt returns null
    // and logs an error.
    EXPECT_EQ(o->AddComponent<RectLike>(), nullptr);
    EXPECT_THAT(log.Messages(Eng::LogType::Error), ElementsAre("'O' already has a specialised transform."));
}

TEST_F(SceneObjectTest, ScenesOwnTheirRootsAndUnloadDestroysThem) {
    Eng::Scene* level = engine.CreateScene("Level");
    EXPECT_EQ(engine.GetSceneByName("Level"), level);
    // The engine starts with one scene of its own, so the new one makes two.
    EXPECT_EQ(engine.sceneCount(), 2);
    auto* inLevel = Eng::SceneObject::Create("InLevel", *level);
    Eng::Ref<Tagged> inLevelComponent = inLevel->AddComponent<Tagged>();
    EXPECT_TRUE(engine.SetActiveScene(level));
    // With no scene given, the survivor is born in the active scene, which is now level. It has to
    // leave level to live through the unload.
    auto* survivor = Eng::SceneObject::Create("Survivor");
    // A component may be passed in place of its object, and the whole object moves.
    Eng::Object::DontDestroyOnLoad(survivor->AddComponent<Tagged>());
    EXPECT_EQ(survivor->scene(), engine.dontDestroyOnLoadScene());
    EXPECT_THAT(level->GetRootObjects(), ElementsAre(inLevel));

    Eng::Ref<Eng::Scene> levelRef = level;
    // Nothing steps the engine after this, so the references below are null because the unload
    // destroys at once. As level was the active scene, the remaining one takes over.
    engine.UnloadScene(level);
    EXPECT_FALSE(inLevelComponent);
    EXPECT_FALSE(levelRef);
    EXPECT_EQ(engine.activeScene(), engine.GetSceneAt(0));
    EXPECT_EQ(survivor->scene(), engine.dontDestroyOnLoadScene());
    EXPECT_TRUE(survivor->activeInHierarchy());

    Eng::LogCapture log;
    // Both calls are refused with an error each, and the count stays at one because it leaves out
    // the scene of the survivors.
    engine.UnloadScene(engine.activeScene());
    engine.UnloadScene(engine.dontDestroyOnLoadScene());
    EXPECT_EQ(engine.sceneCount(), 1);
    EXPECT_THAT(log.Messages(Eng::LogType::Error),
                ElementsAre("Unloading the last loaded scene is not supported.",
                            "The scene of the objects that survive scene loads cannot be unloaded."));
}

TEST_F(SceneObjectTest, DontDestroyOnLoadWantsARootObject) {
    Eng::LogCapture log;
    auto* root = Eng::SceneObject::Create("Root");
    auto* child = Eng::SceneObject::Create("Child", root->transform());
    Eng::Object::DontDestroyOnLoad(child);
    // The child stays under its parent in the active scene. The refusal is a warning, not an
    // error.
    EXPECT_EQ(child->scene(), engine.activeScene());
    EXPECT_THAT(log.Messages(Eng::LogType::Warning), ElementsAre("DontDestroyOnLoad only works for root objects: Child"));
}

TEST_F(SceneObjectTest, NoEngineIsAProgrammingError) {
    // The fixture already holds an engine, and a second one alive at the same time is refused with
    // an exception.
    EXPECT_THROW(Eng::Engine second, std::logic_error);
}

}  // namespace
