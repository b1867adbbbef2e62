/*
 * Runs transform tweens through whole engine frames and compares the transform with values worked
 * out by hand. A test starts a tween on the fixture's object, frames.Run advances engine time, the
 * tween writes into the transform, and the test reads it back. Linear easing is named where a
 * halfway value is checked, so the expected numbers are plain fractions of the way. The second
 * half is about lifetime: tweens must end with their target, their linked object or their engine,
 * and routines waiting on them must still wake. The tween registry is reached through static
 * calls, so ActiveCount and KillAll see tweens from outside the object under test too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

namespace Eng {
namespace {

using TestSupport::ExpectNear;

// The engine is a member and the object is created in SetUp, so an engine already exists when the
// object is made. The object is held by a plain pointer that the fixture does not delete; tests
// end it through Object::Destroy.
class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override { object = SceneObject::Create("Mover"); }
    Transform* transform() { return object->transform(); }
    Engine engine;
    TestSupport::FrameDriver frames;
    SceneObject* object = nullptr;
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpace) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // Passing false keeps the local pose, so the child's local zero lands at world (10, 0, 0).
    // That is the start of the world move: halfway to (0, 0, 4) is (5, 0, 2), and at the end the
    // local x has to be -10 to cancel the parent.
    transform()->SetParent(parent->transform(), false);
    Tweens::Move(transform(), {0, 0, 4}, 1.0f).SetEase(Ease::Linear);
    frames.Run(0.5);
    ExpectNear(transform()->position(), {5, 0, 2});
    frames.Run(0.5);
    ExpectNear(transform()->position(), {0, 0, 4});
    ExpectNear(transform()->localPosition(), {-10, 0, 4});

    // The end is in the parent's space here, so local zero means the parent's own position, (10,
    // 0, 0) in the world.
    Tweens::LocalMove(transform(), {0, 0, 0}, 1.0f).SetEase(Ease::Linear);
    frames.Run(1.0);
    ExpectNear(transform()->position(), {10, 0, 0});
}

TEST_F(TransformTweensTest, AxisTweensLeaveTheOtherAxesToOthers) {
    // Three tweens write to one transform in the same frames. If one of them wrote back a whole
    // vector taken at its start, it would undo the others. After half the time x is 2 * 0.5 = 1, y
    // is 4 * 0.5 = 2, and the z scale is halfway from 1 to 3. With no parent, world and local axes
    // agree, so both moves can be read from position().
    Tweens::MoveX(transform(), 2.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveY(transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::ScaleZ(transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    frames.Run(0.5);
    ExpectNear(transform()->position(), {1, 2, 0});
    ExpectNear(transform()->localScale(), {1, 1, 2});
}

TEST_F(TransformTweensTest, ScalesUniformlyOrRelatively) {
    transform()->SetLocalScale({2, 2, 2});
    // A single number scales the three axes alike: a quarter of the way from 2 to 0 is 1.5.
    Tweens::Scale(transform(), 0.0f, 1.0f).SetEase(Ease::Linear);
    frames.Run(0.25);
    ExpectNear(transform()->localScale(), {1.5f, 1.5f, 1.5f});
    // Killing leaves the scale where it was, at 1.5, and that becomes the start of the relative
    // tween. Its end is an offset, so x goes to 1.5 + 1 and the other axes stay.
    Tweens::KillAll();
    Tweens::Scale(transform(), Vector3(1, 0, 0), 1.0f).SetRelative().SetEase(Ease::Linear);
    frames.Run(1.0);
    ExpectNear(transform()->localScale(), {2.5f, 1.5f, 1.5f});
}

// One turn about z, run for a second with linear easing and checked at a quarter of the time and
// at the end.
struct RotationCase {
    const char* name;
    float startZ;
    Vector3 end;
    RotateMode mode;
    // When set, end is added to startZ instead of being the final angle.
    bool relative;
    float zAtQuarter;  // as an angle, compared modulo 360
};

TEST_F(TransformTweensTest, EulerRotationTurnsTheShortWayOrCountsWholeTurns) {
    // Fast takes the shorter arc: 10 to 350 is -20 degrees, so a quarter gives 5, and 350 to 10 is
    // +20, giving 355. FastBeyond360 keeps the full amount: a quarter of 720 is 180, and a quarter
    // of 1440 added to 90 is 450, which is the same angle as 90.
    const std::vector<RotationCase> cases = {
        {"shortest across zero", 10.0f, {0, 0, 350}, RotateMode::Fast, false, 5.0f},
        {"shortest the other way", 350.0f, {0, 0, 10}, RotateMode::Fast, false, 355.0f},
        {"whole turns", 0.0f, {0, 0, 720}, RotateMode::FastBeyond360, false, 180.0f},
        {"turn by", 90.0f, {0, 0, 1440}, RotateMode::FastBeyond360, true, 90.0f + 360.0f},
    };
    for (const auto& c : cases) {
        Tweens::KillAll();
        transform()->SetLocalEulerAngles({0, 0, c.startZ});
        std::vector<float> zs;
        Tweens::LocalRotate(transform(), c.end, 1.0f, c.mode)
            .SetRelative(c.relative)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { zs.push_back(transform()->localEulerAngles().z); });
        frames.Run(0.25);
        // Euler angles read back from a rotation may differ from the expected number by whole
        // turns, so the difference is wrapped before it is compared with zero.
        EXPECT_NEAR(Mathf::DeltaAngle(transform()->localEulerAngles().z, c.zAtQuarter), 0.0f, 1e-3f) << c.name;
        frames.Run(0.75);
        EXPECT_NEAR(Mathf::DeltaAngle(transform()->localEulerAngles().z, c.end.z + (c.relative ? c.startZ : 0.0f)),
                    0.0f, 1e-3f)
            << c.name;
    }
}

TEST_F(TransformTweensTest, LookAtTurnsTheForwardAxisTowardThePoint) {
    transform()->SetPosition({1, 0, 0});
    // From (1, 0, 0) the point lies straight along -z, hence the expected forward axis. Easing is
    // left at its default because only the end is checked.
    Tweens::LookAt(transform(), {1, 0, -5}, 0.5f);
    frames.Run(0.5);
    ExpectNear(transform()->forward(), {0, 0, -1});

    // A yaw of 90 degrees carries the forward axis from +z to +x, whatever rotation the look-at
    // left behind.
    Tweens::RotateQuaternion(transform(), Quaternion::Euler(0, 90, 0), 1.0f).SetEase(Ease::Linear);
    frames.Run(1.0);
    ExpectNear(transform()->forward(), {1, 0, 0});
}

TEST_F(TransformTweensTest, JumpsHopAboveTheLineAndLandOnTheEnd) {
    // Two hops of height 1 share one second, so each takes half of it. At 0.25 s the line itself
    // is at (1, 0.5, 0) and the first hop adds its full height, giving y = 1.5.
    Tweens::Jump(transform(), {4, 2, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    frames.Run(0.25);  // top of the first hop, a quarter of the way along the line
    ExpectNear(transform()->position(), {1, 1.5f, 0});
    frames.Run(0.25);  // between the hops, on the line
    ExpectNear(transform()->position(), {2, 1, 0});
    frames.Run(0.5);
    ExpectNear(transform()->position(), {4, 2, 0});
}

TEST_F(TransformTweensTest, PunchKicksFirstAndSwingsBackToTheStart) {
    // Elasticity scales the swing to the far side of the start: 1 lets it through in full, 0 stops
    // it at the start value.
    for (float elasticity : {1.0f, 0.0f}) {
        Tweens::KillAll();
        transform()->SetLocalScale({1, 1, 1});
        // Lowered on each update, so a dip between the checked moments would be caught as well.
        float lowest = 1.0f;
        // vibrato 2: the kick, a swing back and a smaller swing out, over four equal parts
        Tweens::PunchScale(transform(), {0.5f, 0.5f, 0.5f}, 1.0f, 2, elasticity)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { lowest = std::min(lowest, transform()->localScale().x); });
        frames.Run(0.25);
        EXPECT_NEAR(transform()->localScale().x, 1.5f, 1e-4f);
        frames.Run(0.25);
        // The swings shrink by thirds: the kick is 0.5, the swing back 0.5 * 2/3 and the last
        // swing out 0.5 * 1/3. With elasticity 1 the scale here is about 0.667; with 0 it is 1.
        EXPECT_NEAR(transform()->localScale().x, 1.0f - elasticity * 0.5f * 2.0f / 3.0f, 1e-4f);
        frames.Run(0.25);
        EXPECT_NEAR(transform()->localScale().x, 1.0f + 0.5f / 3.0f, 1e-4f);
        frames.Run(0.25);
        EXPECT_NEAR(transform()->localScale().x, 1.0f, 1e-4f);
        if (elasticity == 0.0f) {
            EXPECT_GE(lowest, 1.0f - 1e-6f);
        }
    }
}

TEST_F(TransformTweensTest, LinearPathWalksAtAnEvenSpeed) {
    // The path is 1 + 3 = 4 units long, so a quarter of the time covers one unit and reaches the
    // corner. At three quarters, 3 units are done: 1 along x and 2 up y.
    Tweens::Path(transform(), {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1.0f).SetEase(Ease::Linear);
    frames.Run(0.25);  // a first waypoint at the start is not walked twice
    ExpectNear(transform()->position(), {1, 0, 0});
    frames.Run(0.5);
    ExpectNear(transform()->position(), {1, 2, 0});
}

TEST_F(TransformTweensTest, CatmullRomPathPassesThroughEveryPoint) {
    const Vector3 middle(1, 4, 0);
    float closest = 1e9f;
    // The path starts from the transform's own position, the origin, which is not in the list.
    Tweens::Path(transform(), {middle, {2, 2, 0}}, 1.0f, PathType::CatmullRom, 20)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { closest = std::min(closest, Vector3::Distance(transform()->position(), middle)); });
    // 200 frames of 0.005 s make up the full second. The points are about 6.4 units apart in a
    // straight line, so a frame covers a little over 0.03 on average and some frame should fall
    // within 0.05 of the middle point.
    frames.Run(0.005, 200);
    EXPECT_LT(closest, 0.05f);
    ExpectNear(transform()->position(), {2, 2, 0});
}

TEST_F(TransformTweensTest, ATargetDestroyedMidFlightIsNeverTouchedAgain) {
    bool killed = false;
    bool completed = false;
    Tween t = Tweens::Move(transform(), {5, 0, 0}, 1.0f).OnKill([&] { killed = true; }).OnComplete([&] {
        completed = true;
    });
    frames.Run(0.25);
    Object::Destroy(object);
    frames.Run(0.25);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    // Runs past the moment the tween would have ended, so a tween still alive would have to write
    // into the destroyed object.
    frames.Run(1.0);
}

TEST_F(TransformTweensTest, ANestedTargetDestroyedMidFlightStopsItsSequence) {
    SceneObject* other = SceneObject::Create("Other");
    int ended = 0;
    // Join starts the second move together with the first, so the sequence lasts 1 s and the
    // callback is due then. The frames add up to 1.75 s, which is long enough for it to fire if
    // losing one nested target did not stop the whole sequence.
    Tweens::NewSequence()
        .Append(Tweens::Move(other->transform(), {1, 0, 0}, 0.5f))
        .Join(Tweens::Move(transform(), {1, 0, 0}, 1.0f))
        .AppendCallback([&] { ++ended; });
    frames.Run(0.25);
    Object::Destroy(object);
    frames.Run(0.5);
    frames.Run(1.0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, TweensDieWithTheirTargetOrLinkedObject) {
    SceneObject* owner = SceneObject::Create("Owner");
    float value = 0.0f;
    // This tween works through a getter and a setter and has no target object, so the link is what
    // ties its life to the owner. The scale tween below needs no link, since its target does the
    // same.
    Tween linked = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetLink(owner);
    Tweens::Scale(transform(), 2.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(transform()));
    Object::Destroy(owner);
    Object::Destroy(object);
    frames.Run(0.1);  // destruction takes effect at the end of this frame
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, KillOnDisableLinksDieWhenTheObjectGoesInactive) {
    SceneObject* owner = SceneObject::Create("Owner");
    // The owner is not the object being moved, so switching it off affects these tweens through
    // their links alone. The default link waits for destruction and has to survive the change.
    Tween onDisable = Tweens::MoveX(transform(), 5.0f, 1.0f).SetLink(owner, LinkBehaviour::KillOnDisable);
    Tween onDestroy = Tweens::MoveY(transform(), 5.0f, 1.0f).SetLink(owner);
    frames.Run(0.1);
    owner->SetActive(false);
    frames.Run(0.1);
    EXPECT_FALSE(onDisable.IsActive());
    EXPECT_TRUE(onDestroy.IsActive());
}

TEST_F(TransformTweensTest, KillByTargetStopsTheTransformsTweens) {
    Tweens::Move(transform(), {1, 0, 0}, 1.0f);
    Tweens::Rotate(transform(), {0, 90, 0}, 1.0f);
    // Neither tween was given an id; the transform they act on serves as one. Kill returns how
    // many it stopped.
    EXPECT_EQ(Tweens::Kill(transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(transform()));
}

TEST_F(TransformTweensTest, TheFrameStepsTweensInGameOrRealTime) {
    Tween scaled = Tweens::MoveX(transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    SceneObject* other = SceneObject::Create("Other");
    // SetUpdate(true) puts this tween on real time. With the time scale at zero it goes on from
    // 0.25 to 0.5, while the other one stays at 0.25, paused but alive.
    Tweens::MoveX(other->transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    frames.Run(0.25);
    Time::SetTimeScale(0.0f);
    frames.Run(0.25);
    EXPECT_NEAR(transform()->position().x, 0.25f, 1e-5f);
    EXPECT_NEAR(other->transform()->position().x, 0.5f, 1e-5f);
    EXPECT_TRUE(scaled.IsActive());
}

class StartsTween : public Behaviour {
    void Start() override { Tweens::MoveX(transform(), 1.0f, 1.0f).SetEase(Ease::Linear); }
};

TEST(TweenFrameTest, ATweenMadeInTheFirstFrameMovesInThatFrame) {
    Engine engine;
    auto* mover = SceneObject::Create("Mover")->AddComponent<StartsTween>();
    // The one step both runs Start and advances the tween made there by the full 0.25 s, so tweens
    // have to be updated after Start within a frame.
    engine.Step(0.25);
    EXPECT_NEAR(mover->transform()->position().x, 0.25f, 1e-5f);
}

TEST_F(TransformTweensTest, MissingTargetGivesADeadTween) {
    LogCapture log;
    // A null target is reported once and yields a handle with no tween behind it. The chained
    // SetId must then do nothing, or "x" would be found below.
    Tween t = Tweens::Move(nullptr, {1, 0, 0}, 1.0f).SetId("x");
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("x"));
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"A tween needs a target; none was given."});
}

class Waiter : public Behaviour {};

// The handle is taken by value and lives in the coroutine's own frame, but the log is a reference,
// so the vector must outlive the routine.
Routine AwaitTween(Tween tween, std::vector<std::string>& log) {
    log.push_back("waiting");
    co_await tween.WaitForCompletion();
    log.push_back("resumed");
}

TEST_F(TransformTweensTest, ARoutineWaitsUntilTheTweenCompletesOrDies) {
    auto* host = object->AddComponent<Waiter>();
    std::vector<std::string> done;
    Tween completes = Tweens::MoveX(transform(), 1.0f, 0.3f);
    host->StartRoutine(AwaitTween(completes, done));
    frames.Run(0.2);
    EXPECT_EQ(done, std::vector<std::string>{"waiting"});
    frames.Run(0.2);  // completes after the routines of this frame
    // A frame of no length gives the waiting routine its turn without moving time on.
    frames.Run(0.0);
    EXPECT_EQ(done, (std::vector<std::string>{"waiting", "resumed"}));

    std::vector<std::string> killed;
    Tween dies = Tweens::MoveX(transform(), 1.0f, 10.0f);
    host->StartRoutine(AwaitTween(dies, killed));
    frames.Run(0.1);
    // A kill must wake the waiter just as completion does, or the routine would hang forever.
    dies.Kill();
    frames.Run(0.0);
    EXPECT_EQ(killed, (std::vector<std::string>{"waiting", "resumed"}));

    std::vector<std::string> dead;
    // An empty handle has nothing to wait for, so the routine runs to its end inside StartRoutine;
    // no frame is run before the check.
    host->StartRoutine(AwaitTween(Tween(), dead));
    EXPECT_EQ(dead, (std::vector<std::string>{"waiting", "resumed"}));
}

TEST(TweenEngineLifeTest, TweensLeftByAnEngineThatWentAreDroppedSilently) {
    bool oldKilled = false;
    {
        // The scope ends the engine, and with it the animated value, while the tween has 4.9 s
        // left. oldKilled lives outside, so a late kill callback could still be noticed.
        Engine first;
        float value = 0.0f;
        Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f).OnKill([&] {
            oldKilled = true;
        });
        first.Step(0.1);
    }
    Engine second;
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(oldKilled);
    // A surviving tween would write through a reference to the vanished value in this step.
    second.Step(0.1);
}

}  // namespace
}  // namespace Eng
