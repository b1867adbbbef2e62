/*
 * Checks that colliders and bodies described in JSON keep their fields through loading and
 * cloning, and that the objects made this way then take part in physics. Each test writes a
 * document under a path and loads it from there. The listener is created from its type name in the
 * document, so the test has no chance to hand it a log; it writes to one static list instead,
 * which the fixture empties before each test. The physics tests first run a step with the mover
 * far off, then place it at the zone's edge and expect exactly one enter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

namespace PhysicsDocumentTestTypes {

// Built on first use and kept until the program ends, so its lines outlast the engine and the test
// that caused them.
inline std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Writes "<object>: <other object>" for every trigger enter its object hears.
class EnterLog : public Eng::Behaviour, public Eng::IContactHandler {
public:
    void OnTriggerEnter(Eng::Collider* other) override { Heard().push_back(name() + ": " + other->name()); }
};

}  // namespace PhysicsDocumentTestTypes

// kZone asks for the listener by this string; the two must stay the same or the document names an
// unknown type.
ENG_REGISTER_TYPE_AS(PhysicsDocumentTestTypes::EnterLog, "PhysicsDocumentTestEnterLog");

namespace {

using namespace Eng;
using DataTest::Check;
using PhysicsDocumentTestTypes::Heard;

class PhysicsDocumentTest : public DataTest::EngineAssetsFixture {
protected:
    // Without this, lines from an earlier test in the same process would break the checks for an
    // empty list.
    PhysicsDocumentTest() { Heard().clear(); }
    TestSupport::FrameDriver frames{0.02};
};

// The enabled flag stands beside "fields", not inside it, and the layer belongs to the object. The
// number 112 must read back as RigidbodyConstraints::FreezeRotation. The wheel leaves out
// isTrigger, to show what a collider gets when the document is silent.
constexpr const char* kCart = R"({"objects": [{
    "name": "Cart", "layer": 5,
    "components": [
        {"type": "Rigidbody", "fields": {"mass": 3, "drag": 0.5, "angularDrag": 0.25, "useGravity": false,
                                         "isKinematic": true, "constraints": 112}},
        {"type": "BoxCollider", "enabled": false, "fields": {"isTrigger": true, "center": [1, 2, 3], "size": [4, 5, 6]}}],
    "children": [
        {"name": "Wheel", "components": [
            {"type": "SphereCollider", "fields": {"center": [0, -1, 0], "radius": 0.75}}]},
        {"name": "Pole", "components": [
            {"type": "CapsuleCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "radius": 0.2,
                                                   "height": 3, "direction": 2}}]}]}]})";

TEST_F(PhysicsDocumentTest, CollidersAndBodiesKeepTheirFieldsWhenLoadedAndCloned) {
    Write("templates/Cart", kCart);
    // "Wheel" and "Pole" name the child object on which the check looks for its component.
    DataTest::ExpectLoadedAndCloned("templates/Cart", {
        Check<Rigidbody>("", [](Rigidbody& b, SceneObject&) {
            EXPECT_FLOAT_EQ(b.mass, 3);
            EXPECT_FLOAT_EQ(b.drag, 0.5f);
            EXPECT_FLOAT_EQ(b.angularDrag, 0.25f);
            EXPECT_FALSE(b.useGravity);
            EXPECT_TRUE(b.isKinematic);
            EXPECT_EQ(b.constraints, RigidbodyConstraints::FreezeRotation);
        }),
        Check<BoxCollider>("", [](BoxCollider& c, SceneObject&) {
            EXPECT_FALSE(c.enabled());
            EXPECT_TRUE(c.isTrigger);
            EXPECT_EQ(c.center, Vector3(1, 2, 3));
            EXPECT_EQ(c.size, Vector3(4, 5, 6));
            // The layer is a property of the object, so it is read through the collider's owner.
            EXPECT_EQ(c.sceneObject()->layer(), 5);
        }),
        Check<SphereCollider>("Wheel", [](SphereCollider& c, SceneObject&) {
            // The document does not give this field; false is what the component starts with.
            EXPECT_FALSE(c.isTrigger);
            EXPECT_EQ(c.center, Vector3(0, -1, 0));
            EXPECT_FLOAT_EQ(c.radius, 0.75f);
        }),
        Check<CapsuleCollider>("Pole", [](CapsuleCollider& c, SceneObject&) {
            EXPECT_TRUE(c.isTrigger);
            EXPECT_EQ(c.center, Vector3(0, 1, 0));
            EXPECT_FLOAT_EQ(c.radius, 0.2f);
            EXPECT_FLOAT_EQ(c.height, 3);
            EXPECT_EQ(c.direction, 2);
        }),
    });
}

// A trigger zone two units wide with a listener; a mover that touches it at x = 11.2 only when
// the zone has its loaded size.
const std::string kZone = R"({"name": "Zone", "transform": {"position": [10, 0, 0]},
    "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2]}},
                   {"type": "PhysicsDocumentTestEnterLog"}]})";
// It has no transform, so it starts at the origin, 10 units from the zone. It carries a body
// because two colliders without one do not pair, and being kinematic without gravity it stays
// where the test puts it.
const std::string kMover = R"({"name": "Mover",
    "components": [{"type": "SphereCollider", "fields": {"radius": 0.5}},
                   {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]})";

TEST_F(PhysicsDocumentTest, ALoadedSceneTakesPartInPhysicsOnceItStands) {
    // Both objects go into one "objects" list, so a single load brings in the zone and the mover.
    Write("scenes/Yard", R"({"objects": [)" + kZone + ", " + kMover + "]}");
    ASSERT_TRUE(Assets::LoadScene("scenes/Yard", *engine.activeScene()));
    SceneObject* mover = DataTest::RootNamed(*engine.activeScene(), "Mover");
    ASSERT_NE(mover, nullptr);
    // A step with the two far apart shows that loading alone sends no enter.
    frames(1);
    EXPECT_TRUE(Heard().empty());

    // The zone's right face is at 10 + 1 = 11 and the mover's left side at 11.2 - 0.5 = 10.7, so
    // they overlap by 0.3. With a size of 1 the face would be at 10.5 and they would stay apart.
    mover->transform()->SetPosition({11.2f, 0, 0});
    frames(1);
    // Comparing the whole list also catches an enter that is sent twice.
    EXPECT_EQ(Heard(), std::vector<std::string>{"Zone: Mover"});
}

TEST_F(PhysicsDocumentTest, ACloneOfATemplateZoneHearsTriggers) {
    Write("templates/Zone", R"({"objects": [)" + kZone + "]}");
    // Here the zone in the scene is a copy of the template, so this covers the listener and
    // trigger surviving the clone; the copy's name ends in "(Clone)", as the last check expects.
    ASSERT_NE(Instantiate(Assets::LoadTemplate("templates/Zone")), nullptr);
    SceneObject* mover = SceneObject::Create("Mover");
    // The radius is left at its default of 0.5, so the numbers are those of the loaded mover
    // above.
    mover->AddComponent<SphereCollider>();
    mover->AddComponent<Rigidbody>()->isKinematic = true;
    frames(1);
    EXPECT_TRUE(Heard().empty());

    mover->transform()->SetPosition({11.2f, 0, 0});
    frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"Zone(Clone): Mover"});
}

}  // namespace
