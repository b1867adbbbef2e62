/*
 * Tests the tween core without an engine, by calling Tweens::Update by hand with chosen steps of
 * game and real time. The fixture's Move animates a local float through a getter and a setter,
 * Step advances the clock, and the test then looks at the float, the callbacks that fired and the
 * handle. The cases cover timing (delays, loops, the two clocks, manual updates), finding and
 * killing tweens by id, and changes to the set of tweens made from inside callbacks, while an
 * update is walking through them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

namespace Eng {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // No start value is passed: the tween reads it through the getter when it starts, and writes
    // through the setter to the same variable.
    Tween Move(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    // Gives both clocks the same step, so scaled and unscaled tweens advance alike. Tests that
    // need the clocks to differ call Update themselves.
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) Tweens::Update(dt, dt);
    }
};

TEST_F(TweenTest, NamingNoEaseUsesOutQuad) {
    float x = 0.0f;
    Move(x, 10.0f, 1.0f);
    Step(0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75 of the way, where linear would give 5.
    EXPECT_FLOAT_EQ(x, 7.5f);
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, PlaysToItsEndCompletesOnceAndDies) {
    float x = 0.0f;
    int completes = 0;
    int kills = 0;
    Tween t = Move(x, 4.0f, 0.4f).SetEase(Ease::Linear).SetId("walk");
    t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.1f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening("walk"));
    Step(0.1f, 3);  // 0.4 in float steps ends on the fourth frame despite rounding
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(Tweens::IsTweening("walk"));
    // One more step after the end, to show that completion does not fire a second time.
    Step(0.1f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TakesItsStartValueWhenItStartsAfterItsDelay) {
    float x = 0.0f;
    bool started = false;
    Move(x, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { started = true; });
    Step(0.25f);
    x = 6.0f;  // moved by someone else during the delay
    // This step uses up exactly the rest of the delay. The tween starts and reads 6 as its start,
    // with no time left to move. Half a second later it is halfway from 6 to 10, at 8; a start
    // taken at creation would have given 5.
    Step(0.25f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(x, 6.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 8.0f);
}

TEST_F(TweenTest, DelayLeftoverCarriesIntoTheTween) {
    float x = 0.0f;
    Move(x, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.3f);
    // 0.3 s of the step go to the delay and the remaining 0.2 s to the tween, which reaches 0.2 *
    // 10 = 2. Dropping the remainder would make delayed tweens lag by up to a frame.
    Step(0.5f);
    EXPECT_NEAR(x, 2.0f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
    float x = 0.0f;
    bool done = false;
    // Completion waits for an update even with no duration, so callbacks can still be chained on
    // after creation. A step of zero length is enough to trigger it.
    Move(x, 3.0f, 0.0f).OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    Step(0.0f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(x, 3.0f);
}

TEST_F(TweenTest, RelativeEndCountsFromTheStart) {
    float x = 5.0f;
    Move(x, 2.0f, 1.0f).SetRelative();
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 7.0f);
}

// One looping tween, given by its loop settings and the values it should show step by step.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // after each 0.25 s step of a 0..1 linear tween of 0.5 s
};

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    // At an inner loop boundary Restart already shows the start of the next loop, 0, while Yoyo
    // shows the turning point, 1. The last boundary keeps the final value instead: 1 for Restart,
    // 0 after an even number of Yoyo loops and 1 after an odd number. The extra entry at the end
    // of the finite cases checks that the value then stays put.
    const std::vector<LoopCase> cases = {
        {"restart twice", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {"yoyo twice", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {"yoyo three times", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {"endless yoyo", -1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        Tweens::KillAll();
        float x = 0.0f;
        int steps = 0;
        Move(x, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.25f);
            EXPECT_NEAR(x, c.expected[i], 1e-6f) << c.name << " step " << i;
        }
        // An endless tween has no loop total to compare the count with.
        if (c.loops > 0) {
            EXPECT_EQ(steps, c.loops) << c.name;
        }
    }
}

TEST_F(TweenTest, ElapsedAndDurationCountLoops) {
    float x = 0.0f;
    Tween t = Move(x, 1.0f, 0.5f).SetLoops(3).SetDelay(1.0f);
    // Three loops of 0.5 s; the delay of 1 s is not counted. Passing false asks for a single loop.
    EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(t.Duration(false), 0.5f);
    Step(1.0f);  // the delay
    Step(0.7f);
    // 0.7 s after the delay, one loop of 0.5 s is done and 0.2 s of the second have run.
    EXPECT_NEAR(t.Elapsed(), 0.7f, 1e-6f);
    EXPECT_NEAR(t.Elapsed(false), 0.2f, 1e-6f);
    EXPECT_EQ(t.CompletedLoops(), 1);

    Tween endless = Move(x, 1.0f, 0.5f).SetLoops(-1);
    EXPECT_EQ(endless.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, KillNeverCompletes) {
    float x = 0.0f;
    bool completed = false;
    bool killed = false;
    Tween t = Move(x, 10.0f, 1.0f).SetEase(Ease::Linear);
    t.OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Step(0.5f);
    t.Kill();
    Step(1.0f);
    // The value stays where the kill found it, at half of 10, and does not jump to the end.
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
}

// Together with Base2 this gives Owner two polymorphic bases at different addresses. A pointer to
// either one must still identify the same whole object.
struct Base1 {
    virtual ~Base1() = default;
    int a = 0;
};
struct Base2 {
    virtual ~Base2() = default;
    int b = 0;
};
struct Owner : Base1, Base2 {};

TEST_F(TweenTest, KillByIdMatchesTheSameObjectThroughAnyBaseAndTextsByValue) {
    Owner owner;
    Owner other;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Move(a, 1.0f, 1.0f).SetId(static_cast<Base1*>(&owner));
    Move(b, 1.0f, 1.0f).SetId(static_cast<Base2*>(&owner));
    Move(c, 1.0f, 1.0f).SetId(&other);
    // The text is put together at run time, so its address differs from that of the literal used
    // in Kill below; only comparing the characters can match them.
    Move(d, 1.0f, 1.0f).SetId(std::string("po") + "pup");
    EXPECT_TRUE(Tweens::IsTweening(&owner));
    // Both tweens are stopped through one base, although each was registered through a different
    // one.
    EXPECT_EQ(Tweens::Kill(static_cast<Base2*>(&owner)), 2);
    EXPECT_FALSE(Tweens::IsTweening(&owner));
    EXPECT_TRUE(Tweens::IsTweening(&other));
    EXPECT_EQ(Tweens::Kill("popup"), 1);
    Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_GT(c, 0.0f);
    EXPECT_EQ(d, 0.0f);
    // A null id matches nothing, even though the tween on c is still running.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTest, ChangingTheIdMovesTheTweenInTheIndex) {
    int first = 0;
    int second = 0;
    float x = 0.0f;
    Tween t = Move(x, 1.0f, 1.0f).SetId(&first);
    // The second id replaces the first. If the old entry stayed in the index, the first lookup
    // below would still find the tween.
    t.SetId(&second);
    EXPECT_FALSE(Tweens::IsTweening(&first));
    EXPECT_EQ(Tweens::Kill(&second), 1);
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    // Declared before it is assigned because the callback captures it by reference; by the time an
    // update runs the callback, it holds the real handle.
    Tween self;
    self = Move(x, 1.0f, 1.0f).OnUpdate([&] {
        self.Kill();
        Tweens::Kill("group");  // both come after this tween in the update order
        // The group is already dead here, so this call must find nothing and leave the running
        // update undisturbed.
        Tweens::Kill("group");
    });
    Move(y, 1.0f, 1.0f).SetId("group");
    Move(z, 1.0f, 1.0f).SetId("group");
    Step(0.5f);
    // The value is written before OnUpdate runs, so x has moved although the tween killed itself
    // in that very update.
    EXPECT_GT(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(z, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Step(0.5f);
}

TEST_F(TweenTest, KillByIdFromAKillCallbackOfTheSameId) {
    float x = 0.0f, y = 0.0f;
    int kills = 0;
    Move(x, 1.0f, 1.0f).SetId("id").OnKill([&] {
        ++kills;
        // Kills the same id while the outer Kill is still working through its matches. Each tween
        // must end once, whichever of the two calls reaches it, so the count is 2 and not more.
        Tweens::Kill("id");
    });
    Move(y, 1.0f, 1.0f).SetId("id").OnKill([&] { ++kills; });
    Tweens::Kill("id");
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(Tweens::IsTweening("id"));
}

TEST_F(TweenTest, KillAllFromACompletionCallback) {
    float x = 0.0f, y = 0.0f;
    // The completion comes in the middle of an update, before y has had its turn. y must then be
    // skipped, which is why it is still 0.
    Move(x, 1.0f, 0.1f).OnComplete([] { Tweens::KillAll(); });
    Move(y, 1.0f, 1.0f);
    Step(0.2f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenStartedInACallbackWaitsForTheNextUpdate) {
    float x = 0.0f, y = 0.0f;
    // The new tween joins while the update is under way and must not receive that update's step.
    // Its first step is the next one, which takes it to 0.5.
    Move(x, 1.0f, 0.1f).OnComplete([&] { Move(y, 1.0f, 1.0f).SetEase(Ease::Linear); });
    Step(0.1f);
    EXPECT_EQ(y, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.0f, unscaled = 0.0f;
    Move(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    Move(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is the game step and the second the real one; a paused game is a zero in
    // the first.
    Tweens::Update(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, ManualTweensMoveOnlyWithManualUpdate) {
    float manual = 0.0f, manualUnscaled = 0.0f, normal = 0.0f;
    Move(manual, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
    Move(manualUnscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Manual, true);
    Move(normal, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(manual, 0.0f);
    EXPECT_FLOAT_EQ(normal, 0.25f);
    // Manual updates carry both clocks as well: the scaled tween takes 0.5 and the unscaled one
    // 0.2. The ordinary tween stays at 0.25, since this call does not drive it.
    Tweens::ManualUpdate(0.5f, 0.2f);
    EXPECT_FLOAT_EQ(manual, 0.5f);
    EXPECT_FLOAT_EQ(manualUnscaled, 0.2f);
    EXPECT_FLOAT_EQ(normal, 0.25f);
}

TEST_F(TweenTest, VirtualFloatAndDelayedCall) {
    std::vector<float> values;
    Tweens::Float(10.0f, 0.0f, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    int realCalls = 0, gameCalls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++realCalls; }).SetId("later");
    // The last argument selects the clock. Left out, a delayed call counts real time, so the one
    // above fires during the pause; with false it waits for game time.
    Tweens::DelayedCall(0.5f, [&] { ++gameCalls; }, false);
    Tweens::Update(0.0f, 0.5f);  // paused game
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(values, (std::vector<float>{10.0f, 5.0f}));  // it starts in the paused step
}

TEST_F(TweenTest, AVirtualFloatHearsOneValuePerStepAlsoAcrossLoops) {
    std::vector<float> values;
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear).SetLoops(3);
    Step(0.25f);
    // 0.25 s end the first loop and 0.25 s go into the second, so the value is 0.5 again. The
    // setter hears only that, with no extra 1 or 0 for the boundary crossed on the way.
    Step(0.5f);  // over the end of the first loop
    Step(0.0f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTest, CapacityIsRoomNotALimit) {
    Tweens::SetTweensCapacity(500, 250);
    EXPECT_EQ(Tweens::TweenersCapacity(), 500);
    EXPECT_EQ(Tweens::SequencesCapacity(), 250);
    // Sized once and not resized afterwards, so the references held by the tweens stay valid. 700
    // exceeds the capacity of 500 on purpose.
    std::vector<float> values(700, 0.0f);
    for (auto& v : values) Move(v, 1.0f, 0.1f);
    EXPECT_EQ(Tweens::ActiveCount(), 700);
    Step(0.1f);
    for (float v : values) ASSERT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TimingCannotChangeOnceUpdated) {
    float x = 0.0f;
    Tween t = Move(x, 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    // Once a tween has been updated, both calls are ignored, yet they still return a handle for
    // chaining. Had the delay been accepted, x would not reach 0.5 below.
    t.SetDelay(5.0f).SetLoops(3);
    EXPECT_EQ(t.Delay(), 0.0f);
    EXPECT_EQ(t.Loops(), 1);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    // Each setter on an empty handle must do nothing and still allow the next call. The id in
    // particular must not enter the index.
    none.SetEase(Ease::InBack).SetId("x").OnComplete([] {}).Kill();
    EXPECT_EQ(none.Elapsed(), 0.0f);
    EXPECT_FALSE(Tweens::IsTweening("x"));
}

}  // namespace
}  // namespace Eng
