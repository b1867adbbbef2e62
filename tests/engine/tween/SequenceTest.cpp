/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline and play them,
 * including loops, nesting, clocks, killing and misuse. A test builds a sequence over local
 * floats, advances time with Step and reads the floats back; since the tweens are linear, each
 * value follows directly from the time. The tween system is static, so tests reach it without an
 * engine, and time passes only when a test calls an update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"

namespace Eng {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // A linear tween of `value` to `end`, so positions read off directly.
    static Tween Move(float& value, float end, float duration) {
        // The getter and setter hold a reference, so the float must outlive the tween.
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    static void Step(float dt, int times = 1) {
        // The first argument is scaled time and the second unscaled; passing both alike means a
        // time scale of 1.
        for (int i = 0; i < times; ++i) Tweens::Update(dt, dt);
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceItemsOnOneTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> log;
    // Append places an item at the end, Join at the start of the item appended last, and Insert at
    // a given time without moving where the next Append goes.
    Sequence s = Tweens::NewSequence()
                     .Append(Move(a, 1, 1.0f))             // 0 .. 1
                     .Join(Move(b, 1, 0.5f))               // 0 .. 0.5
                     .AppendInterval(0.5f)                 // 1 .. 1.5
                     .Append(Move(c, 1, 1.0f))             // 1.5 .. 2.5
                     .Insert(0.25f, Move(d, 1, 0.5f))      // 0.25 .. 0.75
                     .AppendCallback([&] { log.push_back("end"); });
    s.OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    struct Expect {
        float a, b, c, d;
    };
    // First row, at 0.5 s: a is halfway, b is done, c has not begun, and d has run 0.25 of its 0.5
    // s.
    const std::vector<Expect> afterEachHalfSecond = {
        {0.5f, 1.0f, 0.0f, 0.5f},
        {1.0f, 1.0f, 0.0f, 1.0f},
        {1.0f, 1.0f, 0.0f, 1.0f},
        {1.0f, 1.0f, 0.5f, 1.0f},
    };
    for (const auto& e : afterEachHalfSecond) {
        Step(0.5f);
        EXPECT_FLOAT_EQ(a, e.a);
        EXPECT_FLOAT_EQ(b, e.b);
        EXPECT_FLOAT_EQ(c, e.c);
        EXPECT_FLOAT_EQ(d, e.d);
    }
    EXPECT_TRUE(log.empty());
    // Reaches 2.5 s, where the last tween ends. The callback placed there runs before the sequence
    // reports completion.
    Step(0.5f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinAfterAnIntervalStartsWhereTheIntervalStarts) {
    float a = 0, b = 0;
    // The interval counts as the item appended last, so b runs from 1 to 2 s and not alongside a.
    Tweens::NewSequence().Append(Move(a, 1, 1.0f)).AppendInterval(1.0f).Join(Move(b, 1, 1.0f));
    Step(1.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, EachChildTakesItsStartValueWhenItStarts) {
    for (float firstStep : {0.75f, 2.0f}) {  // also when one step passes both children
        // Clears what the previous pass left, as its tweens refer to that pass's x.
        Tweens::KillAll();
        float x = 1.0f;
        std::vector<float> seen;
        // x goes from 1 to 2 and back. The second child must read its start value only after the
        // first has written 2, even if a single step of 2 s covers both.
        Tweens::NewSequence().Append(Move(x, 2, 0.5f)).Append(Move(x, 1, 0.5f).OnStart([&] { seen.push_back(x); }));
        Step(firstStep);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FLOAT_EQ(seen[0], 2.0f);
        if (firstStep < 1.0f) {
            EXPECT_FLOAT_EQ(x, 1.5f);
        }
        Step(1.0f);
        EXPECT_FLOAT_EQ(x, 1.0f);
    }
}

TEST_F(SequenceTest, ANestedDelayShiftsTheChildAndNestedLoopsLengthenIt) {
    float x = 0, y = 0;
    // Delay and loops count towards a child's span: 0.5 s delay plus 0.5 s for x, and twice 0.5 s
    // for y, so both end at 1 s.
    Sequence s = Tweens::NewSequence()
                     .Append(Move(x, 1, 0.5f).SetDelay(0.5f))                // 0.5 .. 1
                     .Insert(0.0f, Move(y, 1, 0.5f).SetLoops(2, LoopType::Yoyo));  // 0 .. 1, there and back
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    // At 0.75 s x is halfway up and y halfway back down.
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindChildrenToTheirStart) {
    // A letter that fades in and out, again and again.
    float alpha = 0.0f;
    int callbacks = 0;
    // One loop lasts 1.5 s: up from 0.25 to 0.75 s, down from 1.0 to 1.5 s. A loop count of -1
    // repeats without end.
    Tweens::NewSequence()
        .InsertCallback(0.0f, [&] { ++callbacks; })
        .Insert(0.25f, Move(alpha, 1, 0.5f))
        .Insert(1.0f, Move(alpha, 0, 0.5f))
        .SetLoops(-1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Step(0.75f);  // 1.25: fading out
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    Step(0.5f);  // 0.25 into the second loop, the fade in not yet going
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    // 0.5 s into the second loop alpha is 0.5 again, as in the first, so the fade in started from
    // 0 once more.
    Step(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // The callback at time 0 fires once in each loop begun.
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SequenceTest, YoyoSequencePlaysBackAndCallbacksFireForwardOnly) {
    float x = 0.0f;
    int mid = 0;
    bool completed = false;
    Tweens::NewSequence()
        .Append(Move(x, 1, 1.0f))
        .InsertCallback(0.5f, [&] { ++mid; })
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { completed = true; });
    Step(0.75f);
    // At 1.5 s in total the sequence is half a second into its way back, at 0.5 on the timeline.
    Step(0.75f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_TRUE(completed);
    // The callback's place was crossed twice, but only the forward pass counts.
    EXPECT_EQ(mid, 1);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    float x = 0, y = 0;
    // The inner sequence lasts 1 s and starts at 0.5 s in its parent, so y moves from 1.0 to 1.5
    // s.
    Sequence inner = Tweens::NewSequence().AppendInterval(0.5f).Append(Move(y, 1, 0.5f));
    Tweens::NewSequence().Append(Move(x, 1, 0.5f)).Append(inner);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, TheSequencesClockGovernsItsChildren) {
    float x = 0.0f;
    // The child's own Manual setting gives way to the sequence's, which here is unscaled time.
    Tweens::NewSequence().Append(Move(x, 1, 1.0f).SetUpdate(UpdateType::Manual)).SetUpdate(true);
    Tweens::Update(0.0f, 0.5f);  // time scale 0
    EXPECT_FLOAT_EQ(x, 0.5f);

    float y = 0.0f;
    Tweens::NewSequence().Append(Move(y, 1, 1.0f)).SetUpdate(UpdateType::Manual);
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // A manual sequence ignores Update and moves only here, by the first, scaled argument.
    Tweens::ManualUpdate(0.25f, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(SequenceTest, ProgressReadsElapsedOverDuration) {
    float x = 0.0f;
    Sequence s = Tweens::NewSequence().Append(Move(x, 1, 1.0f)).AppendInterval(1.0f).SetLoops(2);
    Step(1.0f, 3);
    // Duration covers both loops of 2 s, so after 3 s the progress is 3 / 4.
    EXPECT_FLOAT_EQ(s.Elapsed() / s.Duration(), 0.75f);
    EXPECT_EQ(s.CompletedLoops(), 1);
}

TEST_F(SequenceTest, OnlyCallbacksCompletesOnTheNextUpdate) {
    std::vector<int> order;
    Tweens::NewSequence().AppendCallback([&] { order.push_back(1); }).AppendCallback([&] { order.push_back(2); });
    // The sequence has no length, so a step of zero is enough to fire both callbacks in the order
    // they were added.
    Step(0.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// 0.005f is a hair below 0.005: a hundred steps stop within the timeline's tolerance short of the
// callback, and the next one passes it.
TEST_F(SequenceTest, ACallbackFiresOnceWhenAStepStopsJustShortOfIt) {
    int fired = 0;
    Tweens::NewSequence().AppendInterval(0.5f).AppendCallback([&] { ++fired; }).AppendInterval(0.5f);
    // 150 steps make 0.75 s, past the callback at 0.5 s but short of the end, so the one firing
    // comes from the crossing and not from completion.
    Step(0.005f, 150);
    EXPECT_EQ(fired, 1);
}

TEST_F(SequenceTest, KillingTheSequenceStopsEveryChildWithoutCompleting) {
    float x = 0.0f, y = 0.0f;
    bool childCompleted = false;
    // Keeps a handle to the child to show that it dies with its sequence.
    Tween child = Move(y, 1, 1.0f).SetId("child").OnComplete([&] { childCompleted = true; });
    Tweens::NewSequence().SetId("view").Append(Move(x, 1, 0.5f)).Append(child);
    EXPECT_FALSE(Tweens::IsTweening("child"));  // nested tweens belong to their sequence
    EXPECT_EQ(Tweens::Kill("child"), 0);
    Step(0.75f);
    // The count is 1 because nested tweens are not counted separately.
    EXPECT_EQ(Tweens::Kill("view"), 1);
    Step(1.0f);
    // y began at 0.5 s and stays where the kill at 0.75 s left it.
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_FALSE(childCompleted);
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceFromAChildCallbackStopsTheRest) {
    float x = 0.0f, y = 0.0f;
    int later = 0;
    // The address of x serves as the sequence's id, so the child's callback kills its own parent.
    Tweens::NewSequence()
        .SetId(&x)
        .Append(Move(x, 1, 0.5f).OnComplete([&] { Tweens::Kill(&x); }))
        .Join(Move(y, 1, 0.5f))
        .AppendCallback([&] { ++later; });
    // One step covers the whole timeline, so the kill has to take effect in the middle of that
    // update.
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);  // joined after x, so never reached
    EXPECT_EQ(later, 0);
}

TEST_F(SequenceTest, ASequenceCanBeTheIdOfItsTweens) {
    float x = 0.0f, y = 0.0f;
    Sequence s = Tweens::NewSequence();
    s.SetId(s).Append(Move(x, 1, 1.0f).SetId(s));
    Move(y, 1, 1.0f).SetId(s);  // a separate tween known by the sequence
    EXPECT_TRUE(Tweens::IsTweening(s));
    // Two are counted: the sequence and the separate tween. The nested one carries the id too, but
    // goes with its sequence.
    EXPECT_EQ(Tweens::Kill(s), 2);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(s));
}

TEST_F(SequenceTest, MisuseIsLoggedAndSkipped) {
    // Must exist before the first misuse to collect its warning.
    LogCapture log;
    float x = 0.0f, y = 0.0f;
    Tween started = Move(x, 1, 1.0f);
    Step(0.25f);
    // Already playing, so it is refused and the sequence stays empty with length 0.
    Sequence s = Tweens::NewSequence().Append(started);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);

    Sequence other = Tweens::NewSequence();
    Tween t = Move(y, 1, 1.0f);
    s.Append(t);
    other.Append(t);  // already in s
    s.Append(s);
    Step(0.25f);
    // The step above started s, so its timeline is now fixed.
    s.AppendInterval(1.0f);
    t.Kill();
    // The first two warnings share one text for different causes: a tween that had started and one
    // already taken.
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{
                  "Only a tween that is alive, has not started and is in no other sequence can join a sequence.",
                  "Only a tween that is alive, has not started and is in no other sequence can join a sequence.",
                  "A sequence cannot hold itself.",
                  "A sequence that has started takes no more tweens.",
                  "A tween inside a sequence dies with its sequence; kill the sequence instead.",
              }));
    EXPECT_FLOAT_EQ(x, 0.5f);  // the started tween kept playing on its own
    // One step of 0.25 s moved y by 0.25: t played in s alone and was not moved a second time by
    // other.
    EXPECT_FLOAT_EQ(y, 0.25f);
}

}  // namespace
}  // namespace Eng
