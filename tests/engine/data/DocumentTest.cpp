/*
 * Tests of documents, the JSON files that describe trees of objects with components. A document
 * loads either as a template, which is cached and stays dormant outside scenes, or straight into a
 * scene. Instantiate then clones a template or a live object. The Spinner type records in a shared
 * journal what it sees when it wakes, which lets tests check that values and references are set
 * before hooks run. Failed loads must give one exact error and leave nothing behind.
 */
#include "engine/data/Document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/data/FieldKinds.h"

namespace DocumentTestTypes {

// One list for the whole process, so a test sees lines from earlier ones unless it is cleared
// first. The fixture does that.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A behaviour with reference fields of every shape; Awake records what it sees, so tests can
// tell that values and references were in place before any hook ran.
class Spinner : public Eng::Behaviour {
public:
    float speed = 1;
    Eng::Ref<Eng::Transform> target;
    Eng::Ref<Eng::SceneObject> other;
    Eng::Ref<Spinner> peer;
    std::vector<Eng::Ref<Eng::Transform>> points;
    Eng::Ref<Eng::SceneObject> prefab;
    DataTest::Entry entry;

    // These names are the keys that a document may use under "fields". Another name, such as
    // "sped", is refused as not a field of Spinner.
    void Fields(Eng::FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("target", target);
        v.Field("other", other);
        v.Field("peer", peer);
        v.Field("points", points);
        v.Field("prefab", prefab);
        v.Field("entry", entry);
    }
    void Awake() override {
        // The speed is cut to a whole number to keep the text short: 90 gives "speed=90" and not
        // "speed=90.000000".
        Journal().push_back(name() + ".Awake speed=" + std::to_string(static_cast<int>(speed)) +
                            " target=" + (target ? target->name() : "null"));
    }
};

class Marker : public Eng::Component {
public:
    std::string label;
    void Fields(Eng::FieldVisitor& v) override { v.Field("label", label); }
};

// Registered nowhere: objects carrying it cannot be cloned.
class Unlisted : public Eng::Component {};

}  // namespace DocumentTestTypes

// Documents name a component by its short name, so "type": "Spinner" finds this class. A name that
// was not registered is an unknown component type.
ENG_REGISTER_TYPE(DocumentTestTypes::Spinner);
ENG_REGISTER_TYPE(DocumentTestTypes::Marker);

namespace {

using namespace DocumentTestTypes;
using Eng::Assets;
using Eng::LogCapture;
using Eng::LogType;
using Eng::Resources;
using Eng::SceneObject;
using Eng::Vector3;

// The base fixture sets the assets root before the engine member is built. The destructor body
// runs before members are destroyed, so the cached templates are released while the engine still
// exists.
class DocumentTest : public DataTest::AssetsFixture {
protected:
    DocumentTest() { Journal().clear(); }
    ~DocumentTest() override { Assets::UnloadAll(); }  // templates go before the engine

    int RootCount() const { return engine.activeScene()->rootCount(); }
    // The index must exist, because the result of GetChild is used without a check.
    static SceneObject* Child(SceneObject* o, int i) { return o->transform()->GetChild(i)->sceneObject(); }

    Eng::Engine engine;
};

// A desk with a top and two legs; the spinner on the top points around the template.
constexpr const char* kDesk = R"({"objects": [{
    "name": "Desk", "id": "desk", "layer": 3, "tag": "Furniture",
    "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    "components": [{"type": "Marker", "id": "mark", "fields": {"label": "root"}}],
    "children": [
        {"name": "Top",
         "components": [{"type": "Spinner", "id": "spin", "fields": {
             "speed": 90,
             "target": {"ref": "Desk/Legs/Left"},
             "other": {"ref": "#mark"},
             "peer": {"ref": "#spin"},
             "points": [{"ref": "Desk"}, {"ref": "#right"}, null],
             "prefab": {"asset": "templates/Bill"},
             "entry": {"id": "e"}}}]},
        {"name": "Legs", "active": false, "children": [
            {"name": "Left", "transform": {"position": [-1, 0, 0]}},
            {"name": "Right", "id": "right"}]}
    ]}]})";

constexpr const char* kBill = R"({"objects": [{"name": "Bill", "components": [{"type": "Marker"}]}]})";

TEST_F(DocumentTest, ATemplateIsBuiltWholeAndStaysDormantOutsideEveryScene) {
    // The `prefab` field of the desk names this template, so it has to be on disk before the desk
    // is loaded.
    Write("templates/Bill", kBill);
    Write("resources/Desk", kDesk);
    LogCapture log;
    SceneObject* desk = Resources::Load<SceneObject>("Desk");
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(desk->name(), "Desk");
    EXPECT_EQ(desk->layer(), 3);
    EXPECT_EQ(desk->tag(), "Furniture");
    EXPECT_EQ(desk->scene(), nullptr);
    EXPECT_EQ(RootCount(), 0);
    // A template counts as inactive although its file does not say so, which is what keeps its
    // components from waking.
    EXPECT_FALSE(desk->activeInHierarchy());
    EXPECT_EQ(desk->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(desk->transform()->localRotation(), Eng::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(desk->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(desk->GetComponent<Marker>()->label, "root");

    SceneObject* top = Child(desk, 0);
    SceneObject* legs = Child(desk, 1);
    SceneObject* left = Child(legs, 0);
    SceneObject* right = Child(legs, 1);
    EXPECT_EQ(top->name(), "Top");
    // This is the object's own flag from "active": false, unlike the check on the desk above,
    // which looks at the whole hierarchy.
    EXPECT_FALSE(legs->activeSelf());
    EXPECT_EQ(left->transform()->localPosition(), Vector3(-1, 0, 0));
    EXPECT_EQ(right->name(), "Right");

    auto* spinner = top->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 90);
    EXPECT_EQ(spinner->target.Get(), left->transform());                 // a path, taken as its transform
    EXPECT_EQ(spinner->other.Get(), desk);                               // a component id, taken as its object
    EXPECT_EQ(spinner->peer.Get(), spinner);                             // itself, by id
    ASSERT_EQ(spinner->points.size(), 3u);
    EXPECT_EQ(spinner->points[0].Get(), desk->transform());
    EXPECT_EQ(spinner->points[1].Get(), right->transform());             // defined after the reference
    EXPECT_EQ(spinner->points[2].Get(), nullptr);
    // Loading the same key again gives the cached object, so the pointers can be compared
    // directly.
    EXPECT_EQ(spinner->prefab.Get(), Assets::LoadTemplate("templates/Bill"));
    EXPECT_EQ(spinner->entry.id, "e");
    EXPECT_EQ(spinner->entry.offset, Eng::Vector2(0, 1));
    EXPECT_TRUE(Journal().empty());  // nothing woke

    // Asked for as an object, the template itself comes back. Asked for as a component, the
    // matching one on its root comes back.
    EXPECT_EQ(Resources::Load<SceneObject>("Desk"), desk);
    EXPECT_EQ(Resources::Load<Marker>("Desk"), desk->GetComponent<Marker>());
    EXPECT_EQ(Resources::Load<Spinner>("Desk"), nullptr);  // only the root's components count
}

TEST_F(DocumentTest, InstantiateClonesTheTreeAndRepointsReferencesInsideIt) {
    Write("templates/Bill", kBill);
    Write("templates/Desk", kDesk);
    SceneObject* desk = Assets::LoadTemplate("templates/Desk");
    ASSERT_NE(desk, nullptr);
    SceneObject* room = SceneObject::Create("Room");
    // Moved away from the origin, so that keeping the local position and keeping the world
    // position give different results below.
    room->transform()->SetLocalPosition({10, 0, 0});

    SceneObject* clone = Eng::Instantiate(desk, room->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Desk(Clone)");
    EXPECT_EQ(clone->transform()->parent(), room->transform());
    EXPECT_EQ(clone->transform()->localPosition(), Vector3(1, 2, 3));  // the template's local placement
    // The room's 10 plus the local 1 gives 11 on x.
    EXPECT_EQ(clone->transform()->position(), Vector3(11, 2, 3));
    EXPECT_EQ(clone->layer(), 3);
    EXPECT_EQ(clone->tag(), "Furniture");
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_EQ(clone->GetComponent<Marker>()->label, "root");

    SceneObject* top = Child(clone, 0);
    SceneObject* legs = Child(clone, 1);
    EXPECT_EQ(top->name(), "Top");
    EXPECT_FALSE(legs->activeSelf());
    auto* spinner = top->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 90);
    // The template's reference led to its own left leg, so the clone must lead to the clone's left
    // leg. One that still led into the template would move or change the shared original.
    EXPECT_EQ(spinner->target.Get(), Child(legs, 0)->transform());
    EXPECT_EQ(spinner->other.Get(), clone);
    EXPECT_EQ(spinner->peer.Get(), spinner);
    EXPECT_EQ(spinner->points[0].Get(), clone->transform());
    EXPECT_EQ(spinner->points[1].Get(), Child(legs, 1)->transform());
    EXPECT_EQ(spinner->prefab.Get(), Assets::LoadTemplate("templates/Bill"));  // outside the template: kept
    EXPECT_EQ(spinner->entry.id, "e");
    // Awake ran once the clone was complete, with its values and references in place.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Top.Awake speed=90 target=Left"});

    // The template is untouched and a second clone is independent of the first.
    auto* templateSpinner = Child(desk, 0)->GetComponent<Spinner>();
    // Cloning must not write the new targets back into the template, or the next clone would point
    // into this one.
    EXPECT_EQ(templateSpinner->target.Get(), Child(Child(desk, 1), 0)->transform());
    EXPECT_FALSE(desk->activeInHierarchy());
    SceneObject* second = Eng::Instantiate(desk);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform()->parent(), nullptr);
    EXPECT_EQ(second->scene(), engine.activeScene());
    // Changes the first clone after the second was made. The second still reads 90, so the two
    // share no values.
    spinner->speed = 5;
    EXPECT_EQ(Child(second, 0)->GetComponent<Spinner>()->speed, 90);
}

TEST_F(DocumentTest, InstantiatingAComponentReturnsItsCounterpartAndKeepsOutsideReferences) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* original = SceneObject::Create("Original");
    auto* spinner = original->AddComponent<Spinner>();
    spinner->other = outside;
    // Refers to itself, so the copy must refer to the copy. `other` leads to an object outside the
    // cloned tree and stays as it is.
    spinner->peer = spinner;
    spinner->SetEnabled(false);
    Journal().clear();

    // The whole object that carries the component is cloned, and the component that matches the
    // one passed in is returned.
    Spinner* copy = Eng::Instantiate(spinner);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, spinner);
    EXPECT_EQ(copy->sceneObject()->name(), "Original(Clone)");
    EXPECT_EQ(copy->other.Get(), outside);
    EXPECT_EQ(copy->peer.Get(), copy);
    // Whether a behaviour is enabled is not listed in Spinner's Fields, so it has to be copied
    // separately.
    EXPECT_FALSE(copy->enabled());
}

TEST_F(DocumentTest, AnInactiveTemplateGivesAnInactiveCloneThatWakesWhenActivated) {
    Write("t", R"({"objects": [{"name": "Off", "active": false, "components": [{"type": "Spinner"}]}]})");
    SceneObject* clone = Eng::Instantiate(Assets::LoadTemplate("t"));
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(Journal().empty());
    // The wake that was held back happens now. Nothing was set in the file, so the defaults
    // appear: speed 1 and no target.
    clone->SetActive(true);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Off(Clone).Awake speed=1 target=null"});
}

TEST_F(DocumentTest, ObjectsThatCannotBeClonedAreRefused) {
    // A null argument is a mistake in the calling code and throws. A tree that cannot be cloned is
    // logged and gives null instead.
    EXPECT_THROW(Eng::Instantiate(static_cast<SceneObject*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Eng::Instantiate(Eng::Ref<Spinner>()), std::invalid_argument);

    SceneObject* original = SceneObject::Create("Mixed");
    // The unregistered component sits on a child, so looking at the root alone would not find it.
    SceneObject::Create("Inner", original->transform())->AddComponent<Unlisted>();
    const int roots = RootCount();
    LogCapture log;
    EXPECT_EQ(Eng::Instantiate(original), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Cannot instantiate 'Mixed': Unlisted on 'Inner' is not a registered type."});
    // The failed clone must leave no partly copied object in the scene.
    EXPECT_EQ(RootCount(), roots);
}

TEST_F(DocumentTest, ASceneDocumentWakesOnlyOnceItStandsWhole) {
    // A refers to B, which comes later in the file, so references can be resolved only once all
    // objects exist.
    Write("scenes/Station", R"({"objects": [
        {"name": "A", "components": [{"type": "Spinner", "fields": {"speed": 2, "target": {"ref": "B"}}}]},
        {"name": "B", "components": [{"type": "Spinner", "enabled": false}]}]})");
    ASSERT_TRUE(Assets::LoadScene("scenes/Station", *engine.activeScene()));
    ASSERT_EQ(RootCount(), 2);
    EXPECT_EQ(engine.activeScene()->GetRootAt(1)->name(), "B");
    EXPECT_FALSE(engine.activeScene()->GetRootAt(1)->GetComponent<Spinner>()->enabled());
    // A's line shows that its target was already set when it woke. B is disabled and wakes all the
    // same: disabling a behaviour does not hold back Awake, while an inactive object does.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake speed=2 target=B", "B.Awake speed=1 target=null"}));
}

TEST_F(DocumentTest, ATemplateStaysOutOfScenesAndIsReloadedOnceDestroyed) {
    Write("t", kBill);
    SceneObject* bill = Assets::LoadTemplate("t");
    ASSERT_NE(bill, nullptr);
    LogCapture log;
    // Tried in both directions, since a template could enter a scene as a child, and a scene
    // object could end up inside a template. Both leave the hierarchy unchanged and log an error.
    bill->transform()->SetParent(SceneObject::Create("Holder")->transform());
    SceneObject::Create("Inner")->transform()->SetParent(bill->transform());
    EXPECT_EQ(log.Messages(LogType::Error),
              (std::vector<std::string>{"Cannot change the parent of 'Bill': templates stay outside every scene.",
                                        "Cannot change the parent of 'Inner': templates stay outside every scene."}));
    EXPECT_EQ(bill->transform()->childCount(), 0);

    const Eng::Ref<SceneObject> held(bill);
    // The cache still knows the key although its object is gone, so the next load has to notice
    // this and build a new one.
    Eng::Object::DestroyImmediate(bill);
    EXPECT_FALSE(held);
    SceneObject* reloaded = Assets::LoadTemplate("t");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FALSE(reloaded->destroyed());
    // The new object may be given the address of the old one, so the two are compared as
    // references and not as raw pointers.
    EXPECT_NE(Eng::Ref<SceneObject>(reloaded), held);
}

TEST_F(DocumentTest, ResourcesLoadAllTakesAFolderInNameOrder) {
    // Written in reverse, so that the order of the result cannot come from the order of writing.
    Write("resources/VFX/Smoke", R"({"objects": [{"name": "Smoke"}]})");
    Write("resources/VFX/Coins", R"({"objects": [{"name": "Coins"}]})");
    // Lies in a folder below VFX and is left out of the result, which does not descend into
    // folders.
    Write("resources/VFX/Nested/Deep", R"({"objects": [{"name": "Deep"}]})");
    const auto all = Resources::LoadAll<SceneObject>("VFX");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "Coins");
    EXPECT_EQ(all[1]->name(), "Smoke");
}

TEST_F(DocumentTest, AMalformedDocumentLogsOneErrorAndLeavesNothingBehind) {
    struct Case {
        const char* json;
        const char* error;
    };
    // An error names the object by its path from the root, then the component, then the field. A
    // child without a name is given by its index, as in "A/[0]". The first cases fail in the
    // parser or on the outer shape and so have no object to name. The case with the asset "doc"
    // refers to the very file being loaded, since all of them are written under that key.
    const Case cases[] = {
        {R"({"objects": [{"name": "A"})",
         "invalid JSON: parse error at line 1, column 27: syntax error while parsing array - unexpected end of input; "
         "expected ']'"},
        {R"([{"name": "A"}])", R"(expected {"objects": [...]})"},
        {R"({"objects": [{"name": "A", "children": [{"components": []}]}]})",
         R"(object 'A/[0]': an object needs a "name")"},
        {R"({"objects": [{"name": "A", "layer": 32}]})", "object 'A', field 'layer': expected a layer from 0 to 31, found 32"},
        {R"({"objects": [{"name": "A", "transform": {"position": [1, 2]}}]})",
         "object 'A', field 'transform.position': expected [x, y, z], found an array"},
        {R"({"objects": [{"name": "A", "compnents": []}]})", "object 'A', field 'compnents': not a field of SceneObject"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Rotator"}]}]}]})",
         "object 'A/B', field 'components[0]': unknown component type 'Rotator'"},
        {R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})",
         R"(object 'A', field 'components[0]': a component needs a "type")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "fields": {"entry": {"offset": "up"}}}]}]})",
         R"(object 'A', component Spinner, field 'entry.offset': expected [x, y], found "up")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "fields": {"sped": 3}}]}]})",
         "object 'A', component Spinner, field 'sped': not a field of Spinner"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Marker", "enabled": false}]}]})",
         "object 'A', component Marker, field 'enabled': only behaviours can be enabled or disabled"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "fields": {"target": {"ref": "A/Missing"}}}]}]})",
         "object 'A', component Spinner, field 'target': no object 'A/Missing' in this document"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "fields": {"points": [null, {"ref": "#nope"}]}}]}]})",
         "object 'A', component Spinner, field 'points[1]': no '#nope' in this document"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B"}], "components": [{"type": "Spinner", "fields": {"peer": {"ref": "A/B"}}}]}]})",
         "object 'A', component Spinner, field 'peer': 'A/B' has no Spinner"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Marker", "id": "m"}, {"type": "Spinner", "fields": {"peer": {"ref": "#m"}}}]}]})",
         "object 'A', component Spinner, field 'peer': '#m' is a Marker, not a Spinner"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}], "components": [{"type": "Spinner", "fields": {"target": {"ref": "A/B"}}}]}]})",
         "object 'A', component Spinner, field 'target': 'A/B' names more than one object; give the one meant an id"},
        {R"({"objects": [{"name": "A", "id": "x", "children": [{"name": "B", "id": "x"}]}]})",
         "object 'A/B', field 'id': 'x' is already the id of another object or component"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "fields": {"prefab": {"asset": "t/None"}}}]}]})",
         "object 'A', component Spinner, field 'prefab': no asset 't/None'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "fields": {"prefab": {"asset": "doc"}}}]}]})",
         "object 'A', component Spinner, field 'prefab': asset 'doc' refers back to itself"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spinner", "fields": {"speed": 2, "target": "A"}}]}]})",
         R"(object 'A', component Spinner, field 'target': expected {"ref": "path"}, {"asset": "key"} or null, found "A")"},
        {R"({"objects": [{"name": "A"}, {"name": "B"}]})", "a template has one root object, found 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write("doc", c.json);
        // Drops what an earlier round may have cached, so that the load below reads the new text.
        Assets::UnloadAll();
        Journal().clear();
        LogCapture log;
        EXPECT_EQ(Assets::LoadTemplate("doc"), nullptr);
        EXPECT_EQ(log.Entries(),
                  (std::vector<Eng::LogEntry>{{LogType::Error, std::string("Cannot load 'doc.json': ") + c.error}}));
        // Nothing half-made: no scene gained objects, nothing woke, nothing was kept.
        EXPECT_EQ(RootCount(), 0);
        EXPECT_TRUE(Journal().empty());
    }
}

// A chain of `depth` objects, each named "a", the child of the one before.
std::string Chain(int depth) {
    // A depth of 1 gives one object with an empty "children" array. The first loop opens the
    // levels, the second closes them, and the last piece closes the outer list and object.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "a", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// Gives `depth` names joined by slashes, so 3 gives "a/a/a". The depth must be at least 1, as the
// first name is added before the loop.
std::string ChainPath(int depth) {
    std::string path = "a";
    for (int i = 1; i < depth; ++i) path += "/a";
    return path;
}

TEST_F(DocumentTest, ObjectsNestAtMostAHundredLevelsDeep) {
    // The deepest chain that is still allowed has to load and also clone, so both sides must
    // accept the same limit.
    Write("deep", Chain(Eng::kMaxObjectDepth));
    SceneObject* deepest = Assets::LoadTemplate("deep");
    ASSERT_NE(deepest, nullptr);
    SceneObject* clone = Eng::Instantiate(deepest);
    ASSERT_NE(clone, nullptr);
    // ObjectAt starts below the root, so the path to the last object has one name fewer than the
    // chain has objects.
    EXPECT_NE(DataTest::ObjectAt(*clone, ChainPath(Eng::kMaxObjectDepth - 1)), nullptr);

    struct Case {
        int depth;
        std::string error;
    };
    // Each object adds two JSON levels, itself and its "children" array, on top of two outer ones.
    // One object too many makes 2 * 101 + 2 = 204 levels, which the parser accepts, so the object
    // limit reports it. With 50000 objects the parser stops first.
    const Case cases[] = {
        {Eng::kMaxObjectDepth + 1,
         "object '" + ChainPath(Eng::kMaxObjectDepth + 1) + "': objects nest more than 100 levels deep"},
        {50000, "invalid JSON: values nest more than 512 levels deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        Write("deeper", Chain(c.depth));
        LogCapture log;
        EXPECT_EQ(Assets::LoadTemplate("deeper"), nullptr);
        EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Cannot load 'deeper.json': " + c.error});
    }
}

TEST_F(DocumentTest, AFloatBeyondItsRangeIsLoggedOnceTheDocumentStandsAndTheFieldKeepsItsValue) {
    Write("doc", R"({"objects": [{"name": "A", "transform": {"position": [0, 1e39, 0]},
        "components": [{"type": "Spinner", "fields": {"speed": -1e39}}]}]})");
    LogCapture log;
    SceneObject* a = Assets::LoadTemplate("doc");
    ASSERT_NE(a, nullptr);
    // Only y was out of range, but the position is taken or left as a whole. Its other numbers are
    // zero, so the result is the default position either way.
    EXPECT_EQ(a->transform()->localPosition(), Vector3());
    EXPECT_EQ(a->GetComponent<Spinner>()->speed, 1.0f);
    const std::string kept = " is beyond the range of a float; the field keeps its value";
    // One warning for each field, in the order of the file. They come from a document that did
    // load, so they name the file and then the same path as an error would.
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"In 'doc.json': object 'A', field 'transform.position': 1e+39" + kept,
                                        "In 'doc.json': object 'A', component Spinner, field 'speed': -1e+39" + kept}));
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(DocumentTest, AFailedSceneDocumentLeavesTheSceneAsItWas) {
    SceneObject::Create("Existing");
    // A is sound and B fails on its reference, so the failure comes when objects of this document
    // have already been built and must be taken away again.
    Write("scenes/Broken", R"({"objects": [
        {"name": "A", "components": [{"type": "Spinner"}]},
        {"name": "B", "components": [{"type": "Spinner", "fields": {"target": {"ref": "C"}}}]}]})");
    LogCapture log;
    EXPECT_FALSE(Assets::LoadScene("scenes/Broken", *engine.activeScene()));
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Cannot load 'scenes/Broken.json': object 'B', component Spinner, field 'target': "
                                       "no object 'C' in this document"});
    // The root count is meaningful only after this step, since the objects being removed may be
    // counted until the frame ends.
    engine.Step(0.02);  // destruction of the half-built roots completes at the end of the frame
    ASSERT_EQ(RootCount(), 1);
    EXPECT_EQ(engine.activeScene()->GetRootAt(0)->name(), "Existing");
    // A had no fault of its own and still must not have woken, because hooks wait until the whole
    // document has succeeded.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(DocumentTest, ADataAssetCanPointAtATemplateButNotIntoADocument) {
    // A plain struct with a Fields method is enough for a data asset. It needs no base class and
    // no registration.
    struct Holder {
        Eng::Ref<SceneObject> blueprint;
        Eng::Ref<Marker> marker;
        void Fields(Eng::FieldVisitor& v) {
            v.Field("blueprint", blueprint);
            v.Field("marker", marker);
        }
    };
    Write("templates/Bill", kBill);
    // Both fields name the same template. The object field takes its root, and the marker field
    // takes the Marker on that root.
    Write("settings/Good", R"({"blueprint": {"asset": "templates/Bill"}, "marker": {"asset": "templates/Bill"}})");
    // A "ref" looks for an object within the same document, and a data asset has none. The key
    // must be given with "asset" instead, as the error explains.
    Write("settings/Bad", R"({"blueprint": {"ref": "Bill"}})");
    auto good = Assets::Load<Holder>("settings/Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->blueprint.Get(), Assets::LoadTemplate("templates/Bill"));
    EXPECT_EQ(good->marker.Get(), good->blueprint->GetComponent<Marker>());

    LogCapture log;
    EXPECT_EQ(Assets::Load<Holder>("settings/Bad"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{R"(Cannot load 'settings/Bad.json': Holder, field 'blueprint': a data asset has no objects to refer to; use {"asset": "key"})"});
}

}  // namespace
