/*
 * Exercises the push streams: a Subject or ReactiveProperty emits values, operators such as Where
 * and TakeWhile filter or end them, and a Subscription cuts the link. The Subject tests emit by
 * hand and change the subscriber list from inside handlers. The frame stream tests step an Engine
 * instead and compare the order of stream handlers, behaviour callbacks and tweens. Handlers
 * capture locals by reference, so the logs and counters are declared before the subscriptions that
 * write to them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Eng {
namespace {

TEST(SubjectTest, EachEmissionWalksTheSubscribersPresentWhenItStarts) {
    Subject<int> subject;
    std::vector<std::string> log;
    Subscription second;
    Subscription added;
    subject.Subscribe([&](const int& v) {
        log.push_back("first " + std::to_string(v));
        // second is disposed before its turn in the first emission, so it never logs although it
        // was subscribed when OnNext(1) began.
        second.Dispose();
        if (added.disposed()) added = subject.Subscribe([&](const int& w) { log.push_back("added " + std::to_string(w)); });
    });
    second = subject.Subscribe([&](const int& v) { log.push_back("second " + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
}

// A handler ended during an emission, its own or a nested one, keeps what it captured until it
// returns. Each handler reads its captured text after the dispose (heap-held: the sanitizer sees a
// handler freed under itself).
TEST(SubjectTest, AHandlerEndedWhileItRunsKeepsItsCapturesUntilItReturns) {
    // 64 characters are more than the usual in-place string buffer holds, so the text lives on the
    // heap and a read after its release can be detected. Each heard entry is this length, which
    // makes 64 mean that the capture was still intact.
    const std::string text(64, 'x');
    struct Case {
        const char* name;
        std::function<std::vector<std::size_t>()> run;
    };
    const std::vector<Case> cases = {
        {"a subject's handler ends itself",
         [&] {
             Subject<int> subject;
             std::vector<std::size_t> heard;
             Subscription self;
             // self is captured by reference because it is assigned only after Subscribe returns;
             // a copy taken here would be the empty handle.
             self = subject.Subscribe([&self, &heard, text](const int&) {
                 self.Dispose();
                 heard.push_back(text.size());
             });
             subject.OnNext(1);
             subject.OnNext(2);
             return heard;
         }},
        {"a nested emission's handler ends the one that emitted it",
         [&] {
             Subject<int> subject;
             std::vector<std::size_t> heard;
             Subscription outer;
             outer = subject.Subscribe([&subject, &heard, text](const int& v) {
                 // OnNext(1) enters this handler, which emits 2 before it has finished. The nested
                 // walk runs this handler again for 2, then inner disposes outer while the call
                 // for 1 is still on the stack. That call then returns here and reads text, giving
                 // two entries.
                 if (v == 1) subject.OnNext(2);
                 heard.push_back(text.size());
             });
             Subscription inner = subject.Subscribe([&](const int& v) {
                 if (v == 2) outer.Dispose();
             });
             subject.OnNext(1);
             subject.OnNext(3);
             return heard;  // the outer handler heard 2, then finished 1; 3 reaches nobody
         }},
        {"a property's subscriber ends itself",
         [&] {
             ReactiveProperty<int> property(0);
             std::vector<std::size_t> heard;
             Subscription self;
             self = property.Subscribe([&self, &heard, text](const int& v) {
                 // Subscribing calls this handler at once with 0, before self has been assigned,
                 // so the dispose has to wait for the value 1.
                 if (v == 1) self.Dispose();
                 heard.push_back(text.size());
             });
             property.SetValue(1);
             property.SetValue(2);
             return heard;  // the value on subscribing, then 1
         }},
        {"a TakeWhile stream ends at a failing value",
         [&] {
             Subject<int> subject;
             std::vector<std::size_t> heard;
             Subscription s = subject.AsObservable()
                                  .TakeWhile([text](const int& v) { return v < 2 && text.size() == 64; })
                                  .Subscribe([&heard, text](const int&) { heard.push_back(text.size()); });
             subject.OnNext(1);
             // 2 fails the predicate and ends the stream, so the 1 that follows is not heard even
             // though it would pass.
             subject.OnNext(2);
             subject.OnNext(1);
             return heard;
         }},
    };
    const std::vector<std::vector<std::size_t>> expected = {{64}, {64, 64}, {64, 64}, {64}};
    // Results are matched to cases by position, so a new case needs its expected entry at the same
    // index. The case name is printed on a mismatch.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].run(), expected[i]) << cases[i].name;
}

TEST(SubjectTest, DisposingAfterTheSubjectHasGoneIsHarmless) {
    Subscription s;
    {
        Subject<int> subject;
        // The handle outlives the subject here, so disposing it later must not reach into the
        // destroyed subscriber list.
        s = subject.AsObservable().Subscribe([](const int&) {});
        EXPECT_TRUE(subject.HasObservers());
    }
    s.Dispose();
    EXPECT_TRUE(s.disposed());
}

TEST(ReactivePropertyTest, TellsItsValueOnSubscribeThenOnlyChanges) {
    ReactiveProperty<int> amount(3);
    std::vector<int> seen;
    Subscription s = amount.AsObservable().Subscribe([&](const int& v) { seen.push_back(v); });
    // Setting the value already held emits nothing: seen gets 3 from subscribing and 5 from the
    // change. The 6 is stored but has no subscriber left to hear it.
    amount.SetValue(3);
    amount.SetValue(5);
    s.Dispose();
    amount.SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{3, 5}));
    EXPECT_EQ(amount.Value(), 6);
}

TEST(ObservableTest, TakeWhileEndsAtTheFirstFailingValueAndLetsGoOfTheSource) {
    Subject<int> subject;
    std::vector<int> seen;
    Subscription s = subject.AsObservable()
                         .Where([](const int& v) { return v % 2 == 0; })
                         .TakeWhile([](const int& v) { return v < 6; })
                         .Subscribe([&](const int& v) { seen.push_back(v); });
    // Where drops the odd values before TakeWhile sees them. 0, 2 and 4 pass, 6 ends the stream,
    // and 8 finds no subscriber. The end also travels upstream, which is why the subject reports
    // no observers without a call to Dispose.
    for (int v = 0; v < 10; ++v) subject.OnNext(v);
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(s.disposed());
    EXPECT_FALSE(subject.HasObservers());
}

class FrameStreamsTest : public ::testing::Test {
protected:
    Engine engine;
};

// Logs the behaviour callbacks, to place them among the stream handlers. log must be set before
// the first step, since both callbacks dereference it.
class Marker : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

TEST_F(FrameStreamsTest, FrameStreamsFollowTheirPhases) {
    std::vector<std::string> log;
    SceneObject::Create("O")->AddComponent<Marker>()->log = &log;
    // Gathers the three stream handles so that one Dispose ends them together.
    CompositeSubscription subscriptions;
    subscriptions.Add(Reactive::EveryUpdate().Subscribe([&] { log.push_back("every"); }));
    subscriptions.Add(Reactive::EveryLateUpdate().Subscribe([&] { log.push_back("late"); }));
    subscriptions.Add(Reactive::EveryFixedUpdate().Subscribe([&] { log.push_back("fixed"); }));
    float x = 0.0f;
    Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) {
        x = v;
        log.push_back("tween");
    });
    // Each stream fires after the behaviour callbacks of its own phase, and the tween comes last,
    // after LateUpdate.
    engine.Step(0.04);  // two fixed steps of 0.02
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "fixed", "Update", "every", "LateUpdate", "late", "tween"}));
    subscriptions.Dispose();
    log.clear();
    // With the streams disposed only the Marker and the tween are left. The tween lasts one second
    // and has used 0.04 of it, so it still reports.
    engine.Step(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "tween"}));
}

TEST_F(FrameStreamsTest, StreamsStopWhileAFlagHoldsOrOnceAnObjectIsDestroyed) {
    bool started = true;
    SceneObject* level = SceneObject::Create("Level");
    int whileStarted = 0;
    int untilDestroyed = 0;
    Subscription a = Reactive::EveryUpdate().TakeWhile([&] { return started; }).Subscribe([&] { ++whileStarted; });
    Subscription b = Reactive::EveryUpdate().TakeUntilDestroyed(level).Subscribe([&] { ++untilDestroyed; });
    engine.Step(0.01);
    // In the second step the predicate fails before whileStarted is raised, leaving it at 1. The
    // destroyed level still counts that frame, so untilDestroyed reaches 2 and the third step adds
    // nothing.
    started = false;
    Object::Destroy(level);
    engine.Step(0.01);  // the destruction takes effect at the end of this frame
    engine.Step(0.01);
    EXPECT_EQ(whileStarted, 1);
    EXPECT_EQ(untilDestroyed, 2);
    EXPECT_TRUE(a.disposed());
    EXPECT_TRUE(b.disposed());
}

TEST(FrameStreamsLifeTest, SubscriptionsEndWithTheirEngine) {
    int heard = 0;
    {
        Engine first;
        // The handle is dropped, which does not unsubscribe; the handler is ended by its engine
        // going away.
        Reactive::EveryUpdate().Subscribe([&] { ++heard; });
        first.Step(0.01);
    }
    Engine second;
    Reactive::EveryLateUpdate().Subscribe([] {});
    // Had the first engine's subscription carried over, this step would raise heard to 2.
    second.Step(0.01);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Eng
