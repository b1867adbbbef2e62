/*
 * Runs the engine in steps of 0.02 s and checks which contact messages reach which object, where
 * moving bodies end up, and what the scene queries see. Make builds an object whose listener
 * appends to the fixture's shared log; a test then changes something, steps with frames, and reads
 * the log with Take. Lines pile up until Take empties the log, so a test calls it between phases
 * to see just the latest ones. Where the order of messages is not the point, the lists are
 * compared without regard to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/FrameDriver.h"

namespace Eng {
namespace {

// Writes "<kind> <other object's name>" for every contact its object hears.
class ContactLog : public Behaviour, public IContactHandler {
public:
    // Must be set before the first contact arrives, because Write uses it without a check.
    std::vector<std::string>* lines = nullptr;
    void OnTriggerEnter(Collider* other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Write("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Write("TriggerExit", other); }
    // Each side is handed the other side's collider, so the ball's line names the floor and the
    // floor's line names the ball.
    void OnCollisionEnter(const Collision& c) override { Write("CollisionEnter", c.collider); }
    void OnCollisionStay(const Collision& c) override { Write("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.collider); }

private:
    void Write(const char* kind, Collider* other) {
        // A missing collider is written as "null", so it shows up as a wrong line in the
        // comparison and does not crash the test.
        lines->push_back(name() + ": " + kind + " " + (other ? other->name() : "null"));
    }
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this must stay above the engine.
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports exits
    Engine engine;
    TestSupport::FrameDriver frames{0.02};

    // Places the object and connects its listener before adding the component, so a collider does
    // not first appear at the origin and no message can find lines unset. Returns the new
    // component; the object is reached through sceneObject().
    template <class C>
    C* Make(const char* name, const Vector3& position) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(position);
        o->AddComponent<ContactLog>()->lines = &log;
        return o->AddComponent<C>();
    }
    // Swapping with an empty list hands over what was logged since the last call and leaves the
    // log empty in one move.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

TEST_F(PhysicsWorldTest, TriggerEnterStayExitReachBothObjects) {
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->isTrigger = true;
    auto* mover = Make<SphereCollider>("Mover", {5, 0, 0});
    // One of the two needs a body, as colliders without one do not pair. Kinematic keeps it from
    // falling or being pushed.
    auto* body = mover->sceneObject()->AddComponent<Rigidbody>();
    body->isKinematic = true;
    frames(1);
    EXPECT_TRUE(Take().empty());

    // With a radius of 0.5 the sphere now reaches the zone's centre.
    mover->transform()->SetPosition({0.5f, 0, 0});
    frames(1);
    // The order counts here: the zone was made first and is told first.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerEnter Mover", "Mover: TriggerEnter Zone"}));
    // Nothing moved, so the same pair now reports a stay and not a second enter.
    frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerStay Mover", "Mover: TriggerStay Zone"}));

    mover->transform()->SetPosition({5, 0, 0});
    frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerExit Mover", "Mover: TriggerExit Zone"}));
    // The exit is sent once; a pair that has parted stays silent.
    frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsWorldTest, ContactOrderFollowsCreationNotReusedHandles) {
    // Freed handles come back last-freed first: the mover takes the smaller one.
    SceneObject* gone[] = {Make<SphereCollider>("Gone1", {50, 0, 0})->sceneObject(),
                           Make<SphereCollider>("Gone2", {60, 0, 0})->sceneObject()};
    for (SceneObject* o : gone) Object::DestroyImmediate(o);
    // The zone gets Gone2's handle and the mover Gone1's, so sorting by handle would put the mover
    // first. The expected order is still that of creation.
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->isTrigger = true;
    auto* mover = Make<SphereCollider>("Mover", {0.5f, 0, 0});
    mover->sceneObject()->AddComponent<Rigidbody>()->isKinematic = true;
    frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerEnter Mover", "Mover: TriggerEnter Zone"}));
    // The exit must keep the same order as the enter.
    mover->transform()->SetPosition({5, 0, 0});
    frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone: TriggerExit Mover", "Mover: TriggerExit Zone"}));
}

TEST_F(PhysicsWorldTest, DisablingOrDestroyingAColliderEndsItsContacts) {
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    zone->isTrigger = true;
    auto* mover = Make<SphereCollider>("Mover", {0.5f, 0, 0});
    mover->sceneObject()->AddComponent<Rigidbody>()->isKinematic = true;
    frames(1);
    // Throws away the enters, so that the next Take shows just what disabling causes.
    Take();

    // Disabled: the exit comes at once, to both sides.
    mover->SetEnabled(false);
    // No step has run since SetEnabled, so these lines were written during that call.
    EXPECT_THAT(Take(), ::testing::UnorderedElementsAre("Zone: TriggerExit Mover", "Mover: TriggerExit Zone"));
    // The next step must not report the ended contact a second time.
    frames(1);
    EXPECT_TRUE(Take().empty());

    mover->SetEnabled(true);
    frames(1);
    // Coming back counts as a new contact: an enter, although neither object has moved.
    EXPECT_THAT(Take(), ::testing::UnorderedElementsAre("Zone: TriggerEnter Mover", "Mover: TriggerEnter Zone"));

    // Destroyed: the zone hears the exit; the dying object no longer does.
    Object::Destroy(mover->sceneObject());
    frames(1);
    // The frame may also hold lines from before the object goes, so just the last one is pinned
    // down.
    const auto lines = Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Zone: TriggerExit Mover");
    // With the mover gone, no stay or second exit may follow.
    frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsWorldTest, StaticCollidersNeverPairWithEachOther) {
    auto* a = Make<BoxCollider>("A", {0, 0, 0});
    a->isTrigger = true;
    // The two overlap and one is a trigger; the lack of a body on either side is what keeps them
    // silent.
    Make<SphereCollider>("B", {0.2f, 0, 0});
    frames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsWorldTest, FallingBodyLandsAndRestsOnTheFloor) {
    auto* floor = Make<BoxCollider>("Floor", {0, -0.5f, 0});
    // The floor's centre is at -0.5 and its height is 1, which puts its top at y = 0.
    floor->size = {20, 1, 20};
    auto* ball = Make<SphereCollider>("Ball", {0, 3, 0});
    ball->sceneObject()->AddComponent<Rigidbody>();
    // These 100 steps are 2 s. Falling 2.5 units takes about sqrt(2 * 2.5 / 9.81) = 0.71 s, or
    // some 36 steps, which leaves more than a second at rest.
    frames(100);
    // At rest the centre is one default radius, 0.5, above the floor.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    const auto lines = Take();
    // One enter and no exit show that the contact holds once made; a ball that kept leaving the
    // floor would log more of both.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ball: CollisionEnter Floor"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Floor: CollisionEnter Ball"), 1);
    EXPECT_GT(std::count(lines.begin(), lines.end(), "Ball: CollisionStay Floor"), 10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Ball: CollisionExit Floor"), 0);
}

TEST_F(PhysicsWorldTest, BodyWalksAlongAWallInsteadOfThroughIt) {
    auto* floor = Make<BoxCollider>("Floor", {0, -0.5f, 0});
    floor->size = {50, 1, 50};
    auto* wall = Make<BoxCollider>("Wall", {3, 1, 0});
    wall->size = {1, 2, 50};  // its near face at x = 2.5
    auto* character = Make<CapsuleCollider>("Character", {0, 1, 0});
    auto* body = character->sceneObject()->AddComponent<Rigidbody>();
    // Keeps the capsule upright, so that its radius is what meets the wall and its height above
    // the floor stays put.
    body->constraints = RigidbodyConstraints::FreezeRotation;
    for (int i = 0; i < 100; ++i) {
        // The way a runner drives its body: horizontal velocity set each step, vertical kept.
        body->velocity = {5, body->velocity.y, 5};
        frames(1);
    }
    const Vector3 p = character->transform()->position();
    // The wall's face less the radius gives x = 2, with 0.02 allowed for sinking in. The next
    // check makes sure the body did reach the wall.
    EXPECT_LE(p.x, 2.5f - 0.5f + 0.02f);
    EXPECT_GT(p.x, 1.9f);
    // Without any hindrance it would cover 5 * 2 = 10 units in these 100 steps.
    EXPECT_GT(p.z, 8.0f);  // kept sliding along the wall
    EXPECT_NEAR(p.y, 1.0f, 0.05f);
}

TEST_F(PhysicsWorldTest, FastBodyDoesNotTunnelThroughAThinWall) {
    auto* wall = Make<BoxCollider>("Wall", {5, 0, 0});
    wall->size = {0.2f, 4, 4};
    auto* ball = Make<SphereCollider>("Ball", {0, 0, 0});
    ball->radius = 0.25f;
    auto* body = ball->sceneObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    // The wall spans x = 4.9 to 5.1. At x = 4 the ball ends at 4.25 and at x = 8 it begins at
    // 7.75, so a test of the end positions alone would miss the wall.
    body->velocity = {200, 0, 0};  // 4 units per step
    // In free flight five steps would bring it to x = 20.
    frames(5);
    EXPECT_LT(ball->transform()->position().x, 5.0f);
}

TEST_F(PhysicsWorldTest, ConstraintsFreezeAxesAndVelocityChangeActsAtOnce) {
    auto* ball = Make<SphereCollider>("Ball", {0, 10, 0});
    auto* body = ball->sceneObject()->AddComponent<Rigidbody>();
    // Leaves z as the one axis along which the body can move.
    body->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionY |
                        RigidbodyConstraints::FreezeRotation;
    body->AddForce({3, 3, 3}, ForceMode::VelocityChange);
    // Read before any step has run. The frozen axes show the change as well; freezing shows in the
    // positions further down.
    EXPECT_EQ(body->velocity, Vector3(3, 3, 3));
    frames(10);
    const Vector3 p = ball->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0);
    // Gravity is still on, so this height holds because y is frozen.
    EXPECT_FLOAT_EQ(p.y, 10);
    // Ten steps of 0.02 s at speed 3 give 0.6.
    EXPECT_NEAR(p.z, 3 * 0.2f, 1e-4f);
}

TEST_F(PhysicsWorldTest, QueriesSeeCollidersAndBackFaceSwitch) {
    auto* box = Make<BoxCollider>("Box", {0, 0, 0});
    auto* ignored = Make<SphereCollider>("Ignored", {0, 0, 5});
    // This sphere stands between the ray's start at z = 10 and the box; the default mask has to
    // skip it for the box to be hit.
    ignored->sceneObject()->SetLayer(Physics::IgnoreRaycastLayer);
    // No step runs in this test, so the queries learn of the new colliders through this call.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vector3(0, 0, -1), hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.transform(), box->transform());
    // The ray starts at the box's centre and can meet its faces just from behind, which counts as
    // a miss until the switch is on.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 1, 0), hit));
    Physics::SetQueriesHitBackfaces(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 1, 0), hit));
    Physics::SetQueriesHitBackfaces(false);
    // Moved transforms reach the queries at the next physics step or an explicit sync.
    box->transform()->SetPosition({0, 0, 100});
    Physics::SyncTransforms();
    // The box has left the origin, and the other sphere at z = 5 is out of reach of a radius of 1.
    EXPECT_FALSE(Physics::CheckSphere(Vector3::zero, 1.0f));
}

// Colliders keep their shapes between steps unless something they are made from changed.
TEST_F(PhysicsWorldTest, AStaticShapeFollowsWhateverItIsMadeFrom) {
    // Each change brings a zone that stands at x = 10 onto the probe at the origin.
    struct Case {
        const char* name;
        std::function<void(SceneObject& holder, BoxCollider& zone)> change;
    };
    // Worked along x: moving the holder gives -10 + 10 = 0, and scaling it gives 10 * 0.01 = 0.1.
    // The centre gives 10 - 10 = 0. A size of 25 reaches from -2.5 to 22.5. The new parent at -10
    // gives 0 again.
    const Case cases[] = {
        {"its transform", [](SceneObject&, BoxCollider& zone) { zone.transform()->SetLocalPosition({}); }},
        {"its parent's transform", [](SceneObject& holder, BoxCollider&) { holder.transform()->SetPosition({-10, 0, 0}); }},
        {"its parent's scale", [](SceneObject& holder, BoxCollider&) { holder.transform()->SetLocalScale({0.01f, 1, 1}); }},
        {"its centre", [](SceneObject&, BoxCollider& zone) { zone.center = {-10, 0, 0}; }},
        {"its size", [](SceneObject&, BoxCollider& zone) { zone.size = {25, 1, 1}; }},
        {"its parent", [](SceneObject& holder, BoxCollider& zone) {
             SceneObject* other = SceneObject::Create("Other", holder.transform());
             other->transform()->SetLocalPosition({-10, 0, 0});
             zone.transform()->SetParent(other->transform(), false);
         }},
    };
    auto* probe = Make<SphereCollider>("Probe", {0, 0, 0});
    // The probe has the only body here, so the zones count as static and their shapes may be kept
    // between steps.
    probe->sceneObject()->AddComponent<Rigidbody>()->isKinematic = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* holder = SceneObject::Create("Holder");
        auto* zone = Make<BoxCollider>("Zone", {});
        zone->isTrigger = true;
        // Passing false keeps the local position, so the holder's place and scale carry over to
        // the zone.
        zone->transform()->SetParent(holder->transform(), false);
        zone->transform()->SetLocalPosition({10, 0, 0});
        // Lets the zone's shape settle at x = 10 first; a change made before any step would not
        // show whether a kept shape is renewed.
        frames(2);
        EXPECT_TRUE(Take().empty());
        c.change(*holder, *zone);
        // A single step must be enough for the change to be noticed.
        frames(1);
        EXPECT_THAT(Take(), ::testing::UnorderedElementsAre("Zone: TriggerEnter Probe", "Probe: TriggerEnter Zone"));
        // The zone must go along with its holder, or its stay lines would spoil the next case. The
        // exits this sends are dropped by the Take below.
        Object::DestroyImmediate(holder);
        Take();
    }
}

// Each body looks for what it may meet once per step; one that moves later into another, which
// looked before it moved, is still met in the same step, and only once.
TEST_F(PhysicsWorldTest, TwoBodiesMeetInTheStepTheyTouchWhicheverMoves) {
    for (const bool firstMoves : {false, true}) {
        SCOPED_TRACE(firstMoves ? "the first made moves" : "the last made moves");
        auto* first = Make<SphereCollider>("First", {0, 0, 0});
        auto* last = Make<SphereCollider>("Last", {3, 0, 0});
        Rigidbody* bodies[] = {first->sceneObject()->AddComponent<Rigidbody>(),
                               last->sceneObject()->AddComponent<Rigidbody>()};
        for (Rigidbody* b : bodies) b->useGravity = false;
        // A speed of 20 is 0.4 per step, so the starting gap of 3 - 1 = 2 closes after about five
        // of the twelve steps.
        if (firstMoves) bodies[0]->velocity = {20, 0, 0};
        else bodies[1]->velocity = {-20, 0, 0};
        int touching = 0;
        for (int step = 0; step < 12; ++step) {
            frames(1);
            const auto lines = Take();
            // Two default radii of 0.5 make up the 1 that is taken off; an overlap gives a
            // negative gap.
            const float gap = (last->transform()->position() - first->transform()->position()).magnitude() - 1.0f;
            const auto heard = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
            // Enter and stay are added up because a touching pair sends one or the other in a
            // step. A sum of 2 would mean the pair was handled twice, and 0 that it was missed.
            const long firstHears = heard("First: CollisionEnter Last") + heard("First: CollisionStay Last");
            const long lastHears = heard("Last: CollisionEnter First") + heard("Last: CollisionStay First");
            // A contact counts from this gap on, a little before the surfaces meet.
            if (gap <= PhysicsWorld::Instance().contactOffset) {
                ++touching;
                EXPECT_EQ(firstHears, 1) << "step " << step;
                EXPECT_EQ(lastHears, 1) << "step " << step;
            } else {
                EXPECT_EQ(firstHears + lastHears, 0) << "step " << step;
            }
        }
        // Guards against passing without having tested anything, should the two not meet at all.
        EXPECT_GT(touching, 0);
        // Removed at once, so the second round starts with just its own pair; Take then drops any
        // exits.
        Object::DestroyImmediate(first->sceneObject());
        Object::DestroyImmediate(last->sceneObject());
        Take();
    }
}

// A push that takes a body beyond what it looked for at the start of the step (it started deep
// inside a box) still meets what it is pushed into.
TEST_F(PhysicsWorldTest, ABodyPushedFarLeavesWhatItIsPushedInto) {
    Make<BoxCollider>("Big", {0, 0, 0})->size = {10, 10, 10};  // faces at +-5
    auto* ledge = Make<BoxCollider>("Ledge", {6.1f, 1.65f, 0});
    ledge->size = {1.8f, 2.7f, 4};  // its underside at y = 0.3, from x = 5.2
    // Big's nearest face is 1 away, so the way out is 1 + 0.5 = 1.5 along x, to 5.5. At the start
    // the ball reaches just x = 4.5, short of the ledge at 5.2.
    auto* ball = Make<SphereCollider>("Ball", {4, 0, 0});
    // Without gravity or a starting velocity, any movement comes from being pushed out.
    ball->sceneObject()->AddComponent<Rigidbody>()->useGravity = false;
    frames(1);
    // Out through Big's face (x = 5.5), then down from under the ledge: free of both.
    const Vector3 p = ball->transform()->position();
    EXPECT_NEAR(p.x, 5.5f, 1e-3f);
    // At x = 5.5 the top of the ball, at y = 0.5, is 0.2 above the ledge's underside at 0.3, so it
    // has to go down by 0.2.
    EXPECT_NEAR(p.y, -0.2f, 1e-3f);
}

}  // namespace
}  // namespace Eng
