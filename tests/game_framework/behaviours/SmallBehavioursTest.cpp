/*
 * Small per-object behaviours are run here on a real engine, frame by frame, and the resulting
 * transforms, materials and sprites are compared with values worked out by hand. The fixture
 * creates an object, attaches the behaviour and sets it to update every frame, and a subclass
 * fills in its protected fields before the first step. Many tests begin with a step of zero
 * length, which starts the behaviour without using up time, so the seconds that follow are all
 * motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game_framework/behaviours/ConsistentSwitcher.h"
#include "game_framework/behaviours/SpritePlayer.h"
#include "game_framework/behaviours/AimTarget.h"
#include "game_framework/behaviours/Billboard.h"
#include "game_framework/behaviours/CopyPosition.h"
#include "game_framework/behaviours/FollowTarget.h"
#include "game_framework/behaviours/LerpRotation.h"
#include "game_framework/behaviours/BackAndForthMovement.h"
#include "game_framework/behaviours/KeepRotation.h"
#include "game_framework/behaviours/SimpleRotate.h"
#include "game_framework/behaviours/WaveMovement.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;
using OrvikCore::Tools::Axis3D;
using OrvikCore::Tools::UpdateMethod;

namespace {

constexpr float kTol = 1e-4f;

using TestSupport::ExpectNear;

// Angles compared on the circle, so 359.99 and 0 are the same.
void ExpectAngles(const Vector3& actual, const Vector3& expected, float tol = 1e-2f) {
    // DeltaAngle gives the shortest signed difference, so the check is for a difference near zero
    // and not for equal numbers.
    EXPECT_NEAR(Eng::Mathf::DeltaAngle(actual.x, expected.x), 0, tol);
    EXPECT_NEAR(Eng::Mathf::DeltaAngle(actual.y, expected.y), 0, tol);
    EXPECT_NEAR(Eng::Mathf::DeltaAngle(actual.z, expected.z), 0, tol);
}

class SmallBehavioursTest : public ::testing::Test {
protected:
    template <class T>
    T* Add(const char* name = "Thing", Vector3 position = {}) {
        Eng::SceneObject* o = Eng::SceneObject::Create(name);
        // The position is set before the component is added, so a behaviour that remembers where
        // it started finds the right place.
        o->transform()->SetPosition(position);
        T* t = o->AddComponent<T>();
        t->SetUpdateMethod(UpdateMethod::EveryFrame);
        return t;
    }
    // Frames of a quarter second, exact in binary.
    void Seconds(float s) {
        // The small margin keeps the loop from adding a frame when s is a hair above a multiple of
        // 0.25. Lengths in between round up: 0.3 takes two frames.
        for (float t = 0; t < s - 1e-4f; t += 0.25f) engine.Step(0.25);
    }
    Eng::Engine engine;
};

// Exposes the designer fields for the tests.
struct BackAndForth : BackAndForthMovement {
    void Set(Axis3D axis, float min = -5, float max = 5, float speed = 1) {
        _axis = axis, _min = min, _max = max, _speed = speed;
    }
};

TEST_F(SmallBehavioursTest, BackAndForthPingPongsFromWhereTheObjectStands) {
    auto* m = Add<BackAndForth>();
    m->Set(Axis3D::X);
    // The times add up, since the same object keeps moving. At speed 1 it needs 5 seconds from 0
    // to the top, 5 back to 0, 5 more to the bottom at -5, and 10 for the full way up again.
    const std::vector<std::pair<float, float>> xAfter = {{5, 5}, {5, 0}, {5, -5}, {10, 5}};
    engine.Step(0);  // the first frame picks the axis with the object at 0
    for (auto [seconds, x] : xAfter) {
        Seconds(seconds);
        EXPECT_NEAR(m->transform()->localPosition().x, x, kTol);
    }
}

TEST_F(SmallBehavioursTest, BackAndForthFromTheMinimumStartsRisingOnTheChosenAxisOnly) {
    auto* m = Add<BackAndForth>("Lift", {3, 1, 7});
    // The object stands at the minimum of 1 on y, so half a second at speed 2 lifts it to 2. The x
    // and z of the start pose have to survive.
    m->Set(Axis3D::Y, 1, 3, 2);
    engine.Step(0);
    Seconds(0.5f);
    ExpectNear(m->transform()->localPosition(), {3, 2, 7});
}

TEST_F(SmallBehavioursTest, BackAndForthWithAnAxisThatIsNoSingleAxisFailsAtStartAndStays) {
    auto* m = Add<BackAndForth>("Broken", {1, 1, 1});
    // The cast makes an axis value that is not one of the single axes.
    m->Set(static_cast<Axis3D>(3));
    Eng::LogCapture log;
    Seconds(1);
    // One second is four frames, yet one exception is logged, so the failure is not repeated at
    // each update. It goes to the log and does not escape from Step.
    EXPECT_EQ(log.Messages(Eng::LogType::Exception).size(), 1u);
    ExpectNear(m->transform()->localPosition(), {1, 1, 1});
}

struct Wave : WaveMovement {
    void Set(bool applyOrigin) {
        // A frequency of pi / 2 radians per second makes a full wave last 4 seconds, which puts
        // the crest at 1 second and the trough at 3.
        _frequency = Eng::Mathf::PI / 2, _amplitude = 2, _axis = {1, 0, 0}, _applyOrigin = applyOrigin;
    }
};

TEST_F(SmallBehavioursTest, WaveMovesAroundTheStartOrTheParentsOrigin) {
    for (bool applyOrigin : {true, false}) {
        auto* w = Add<Wave>("Wave", {0, 3, 0});
        w->Set(applyOrigin);
        engine.Step(0);
        Seconds(1);  // a quarter wave: the crest
        // With the origin applied, the wave is added to the start position and y stays 3. Without
        // it, the wave alone is the local position, so the starting y is lost.
        ExpectNear(w->transform()->localPosition(), applyOrigin ? Vector3(2, 3, 0) : Vector3(2, 0, 0));
        Seconds(2);  // the trough
        ExpectNear(w->transform()->localPosition(), applyOrigin ? Vector3(-2, 3, 0) : Vector3(-2, 0, 0));
    }
}

struct Switcher : ConsistentSwitcher {
    void Set(std::shared_ptr<Eng::Material> on, std::shared_ptr<Eng::Material> off, std::vector<Eng::Renderer*> rs) {
        _matOn = std::move(on), _matOff = std::move(off), _duration = 1;
        for (auto* r : rs) _renderers.emplace_back(r);
    }
};

TEST_F(SmallBehavioursTest, ConsistentSwitcherLightsOneRendererAtATimeThenNone) {
    auto on = std::make_shared<Eng::Material>(), off = std::make_shared<Eng::Material>();
    std::vector<Eng::Renderer*> rs;
    for (int i = 0; i < 3; ++i) rs.push_back(Eng::SceneObject::Create("Lamp")->AddComponent<Eng::Renderer>());
    auto* s = Add<Switcher>();
    s->Set(on, off, rs);
    auto lit = [&] {
        std::string pattern;
        // The question mark stands for a renderer that has neither material, so a lamp the
        // switcher has not touched cannot pass as switched off.
        for (auto* r : rs) pattern += r->sharedMaterial() == on ? '1' : r->sharedMaterial() == off ? '0' : '?';
        return pattern;
    };
    engine.Step(0);
    std::vector<std::string> seen{lit()};
    for (int i = 0; i < 4; ++i) {
        Seconds(1);
        seen.push_back(lit());
    }
    // Three lamps make a cycle of four one-second states, as the dark state has a turn of its own.
    // The fifth entry shows the cycle starting over.
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "010", "001", "000", "100"}));
}

struct Player : SpritePlayer {
    void Set(std::vector<std::string> sprites, float rate) { _sprites = std::move(sprites), _rate = rate; }
};

TEST_F(SmallBehavioursTest, SpritePlayerShowsTheFirstSpriteOnlyAfterTheFirstWrap) {
    auto* p = Add<Player>();
    auto* r = p->sceneObject()->AddComponent<Eng::SpriteRenderer>();
    r->sprite = "Own";
    // A rate of 2 sprites per second means one change every two frames of 0.25 seconds.
    p->Set({"S0", "S1", "S2"}, 2);
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        engine.Step(0.25);
        seen.push_back(r->sprite);
    }
    // The renderer is written to when the index advances. The index starts at 0 without showing
    // S0, so "Own" stays through the first frame, S1 comes at 0.5 seconds, S2 at 1 and S0 at 1.5,
    // when the index wraps.
    EXPECT_EQ(seen, (std::vector<std::string>{"Own", "S1", "S1", "S2", "S2", "S0", "S0"}));
}

TEST_F(SmallBehavioursTest, SpritePlayerWithoutSpritesLeavesTheRendererAlone) {
    auto* p = Add<Player>();
    auto* r = p->sceneObject()->AddComponent<Eng::SpriteRenderer>();
    r->sprite = "Own";
    // Two seconds would be enough for several changes, so an empty list has to be handled at each
    // of them.
    Seconds(2);
    EXPECT_EQ(r->sprite, "Own");
}

TEST_F(SmallBehavioursTest, FollowTargetMovesAShareOfTheWaySnapsWhenTheShareReachesOneOrTheSpeedIsNegative) {
    struct Case {
        float speed;
        Vector3 expected;
    };
    // The goal is the target plus the offset, x = 11. Speed 1 covers a share of 0.2, which is 2.2.
    // Speed 10 gives a share of 2, and the object stops at the goal and does not overshoot. A
    // negative speed means jump there at once.
    const Case cases[] = {{1, {2.2f, 0, 0}}, {10, {11, 0, 0}}, {-1, {11, 0, 0}}};
    for (const Case& c : cases) {
        auto* target = Eng::SceneObject::Create("Target")->transform();
        target->SetPosition({10, 0, 0});
        auto* f = Add<FollowTarget>();
        f->speed = c.speed;
        f->offset = {1, 0, 0};
        f->target = target;
        engine.Step(0.2);  // share: speed x 0.2
        ExpectNear(f->transform()->position(), c.expected);
    }
}

TEST_F(SmallBehavioursTest, FollowAndAimSkipWithoutATarget) {
    auto* f = Add<FollowTarget>("F", {1, 2, 3});
    f->speed = 1;
    auto* a = Add<AimTarget>("A", {1, 2, 3});
    // The starting pose is away from the origin, so treating a missing target as the origin would
    // show up as a move or a turn.
    Seconds(1);
    ExpectNear(f->transform()->position(), {1, 2, 3});
    EXPECT_EQ(a->transform()->rotation(), Eng::Quaternion::identity);
}

TEST_F(SmallBehavioursTest, AimTargetWeighsEachWorldAngle) {
    struct Case {
        Vector3 target;
        Vector3 axes;
        Vector3 angles;
    };
    // The weights multiply the world angles of the full look direction. For (-10, 10, 0) those are
    // 315 about x and 270 about y, and a weight of 0.5 turns the 270 into 135. Looking up is a
    // negative x angle, hence 315 and not 45, and a weight of 0 gives angle 0.
    const Case cases[] = {
        {{10, 0, 0}, {1, 1, 1}, {0, 90, 0}},
        {{10, 0, 0}, {1, 0, 1}, {0, 0, 0}},
        {{0, 10, 10}, {1, 1, 1}, {315, 0, 0}},  // 45 degrees up
        {{0, 10, 10}, {0, 1, 1}, {0, 0, 0}},
        {{-10, 10, 0}, {1, 0.5f, 1}, {315, 135, 0}},
    };
    for (const Case& c : cases) {
        auto* target = Eng::SceneObject::Create("Target")->transform();
        target->SetPosition(c.target);
        auto* a = Add<AimTarget>();
        a->target = target;
        a->rotationAxes = c.axes;
        engine.Step(0.1);
        ExpectAngles(a->transform()->eulerAngles(), c.angles);
    }
}

struct LerpRot : LerpRotation {
    void Set(Eng::Transform* target, Vector3 offset, float speed) { _target = target, _offset = offset, _speed = speed; }
};

TEST_F(SmallBehavioursTest, LerpRotationEasesEachAngleTowardTheTargetsPlusTheOffset) {
    auto* target = Eng::SceneObject::Create("Target")->transform();
    target->SetEulerAngles({0, 60, 0});
    auto* l = Add<LerpRot>();
    l->Set(target, {0, 20, 0}, 1);
    engine.Step(0.5);
    // The goal is 60 + 20 = 80 degrees and the share is speed times frame time, 0.5. The first
    // step goes from 0 to 40 and the second covers half of the remaining 40, ending at 60.
    ExpectAngles(l->transform()->eulerAngles(), {0, 40, 0});
    engine.Step(0.5);
    ExpectAngles(l->transform()->eulerAngles(), {0, 60, 0});
}

struct Copy : CopyPosition {
    void Set(Eng::Transform* t, Vector3 offset) { _target = t, _offset = offset; }
};
struct Keep : KeepRotation {
    void Set(Vector3 angles) { _angles = angles; }
};
struct Rotate : SimpleRotate {
    void Set(Vector3 axis, float speed) { _axis = axis, _speed = speed; }
};

TEST_F(SmallBehavioursTest, CopyKeepAndRotateActInWorldOrOwnSpace) {
    auto* parent = Eng::SceneObject::Create("Parent")->transform();
    // The turned and shifted parent makes local and world values differ, so writing in the wrong
    // space would give different results.
    parent->SetEulerAngles({0, 90, 0});
    parent->SetPosition({5, 0, 0});
    auto* target = Eng::SceneObject::Create("Target")->transform();
    target->SetPosition({1, 2, 3});

    auto* copy = Add<Copy>();
    copy->transform()->SetParent(parent);
    copy->Set(target, {0, 1, 0});
    auto* keep = Add<Keep>();
    keep->transform()->SetParent(parent);
    keep->Set({0, 30, 0});
    auto* rotate = Add<Rotate>();
    rotate->transform()->SetParent(parent);
    rotate->transform()->SetLocalEulerAngles({90, 0, 0});  // own up now points along the parent's -z
    rotate->Set({0, 1, 0}, 180);

    engine.Step(0.25);
    // The world position is the target's (1, 2, 3) plus the offset, whatever the parent does.
    // KeepRotation likewise holds its world angle of 30 under a parent turned by 90.
    ExpectNear(copy->transform()->position(), {1, 3, 3});
    ExpectAngles(keep->transform()->eulerAngles(), {0, 30, 0});
    // 45 degrees about its own y, which lies along the parent's -z.
    const Eng::Quaternion expected = Eng::Quaternion::Euler(90, 0, 0) * Eng::Quaternion::AngleAxis(45, {0, 1, 0});
    // The turn is 180 * 0.25 = 45 degrees. The extra rotation stands on the right of the product,
    // which applies it about the object's own axis; on the left it would turn about the parent's
    // y.
    EXPECT_EQ(rotate->transform()->localRotation(), expected);
}

struct Board : Billboard {
    void UseOwn(Eng::Camera* camera) { _camera = camera; }
};

TEST_F(SmallBehavioursTest, BillboardFacesTheWayItsCameraLooks) {
    auto* camera = Eng::SceneObject::Create("Camera")->AddComponent<Eng::Camera>();
    camera->transform()->SetEulerAngles({30, 120, 0});
    auto* b = Add<Board>("Board", {4, 0, 4});
    Seconds(0.5f);
    EXPECT_EQ(b->transform()->rotation(), Eng::Quaternion::identity) << "no camera yet";
    b->UseOwn(camera);
    engine.Step(0.25);
    // The board takes over the camera's direction and does not turn toward the camera's position,
    // so where the board stands makes no difference.
    ExpectNear(b->transform()->forward(), camera->transform()->forward());
    ExpectNear(b->transform()->up(), camera->transform()->up());
}

}  // namespace

#include "game_framework/behaviours/RoundCollidersCreator.h"

namespace {

struct Ring : OrvikCore::Game::RoundCollidersCreator {
    // The axis is set to y, so the instances are spread by turning them about the vertical.
    void Set(Eng::Transform* blueprint, int amount) { _blueprint = blueprint, _amount = amount, _axis = {0, 1, 0}; }
};

// An unnamed namespace reopened in the same translation unit is the same namespace, so the fixture
// and ExpectAngles from above can be used here.
TEST_F(SmallBehavioursTest, RoundCollidersCreatorRebuildsARingOfBlueprintInstances) {
    Eng::SceneObject* blueprint = Eng::SceneObject::Create("Wall");
    // The blueprint is moved off the origin so that the check for a zero local position proves a
    // reset and not just a copied value.
    blueprint->transform()->SetLocalPosition({3, 0, 0});
    Eng::SceneObject* ringObject = Eng::SceneObject::Create("Ring");
    // The Ref turns false once its object is destroyed, which is how the test sees that the old
    // child is gone.
    Eng::Ref<Eng::SceneObject> old = Eng::SceneObject::Create("Old", ringObject->transform());
    auto* ring = ringObject->AddComponent<Ring>();
    ring->Set(blueprint->transform(), 3);
    ring->Create();
    engine.Step(0);  // the old children go at the end of the frame
    EXPECT_FALSE(old);
    // The count is taken after the step, because until the frame ends the old child may still be
    // attached beside the new ones.
    ASSERT_EQ(ringObject->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Eng::Transform* wall = ringObject->transform()->GetChild(i);
        EXPECT_EQ(wall->name(), "Wall");
        EXPECT_EQ(wall->localPosition(), Vector3::zero) << "its local pose is reset";
        // Three instances share the full circle, so they stand at 360 / 3 = 120 degrees from each
        // other, beginning at 0.
        ExpectAngles(wall->localEulerAngles(), {0, 120.0f * i, 0});
    }
}

}  // namespace
