/*
 * Checks signals by subscribing handlers with On or Once, tuning the returned CallbackHandle
 * through chained setters, calling Dispatch, and then comparing the run log, the subscription
 * count and the state of the handle. Table-driven suites cover run order, priority changes,
 * countdowns and conditions; single tests cover handlers that alter their own signal while it
 * dispatches, misuse errors and lifetimes. Taken together, the expectations describe a dispatch as
 * a walk over a list settled at its start, with spent subscriptions taken out after the walk.
 * Tests build their own signals and logs, so nothing carries over from one to the next.
 */
#include "signals_toolkit/signals/TheSignal.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace OrvikSignals;

namespace {

using Log = std::vector<std::string>;

// A signal whose subscriptions write their name into one log.
struct Recorded {
    TheSignal<int> signal;
    Log log;

    // The stored handler keeps a pointer to this object, so a Recorded must stay at one address
    // once Add has been called. The name is copied into the handler because callers pass
    // temporaries.
    CallbackHandle Add(const std::string& name) {
        return signal.On([this, name](int) { log.push_back(name); });
    }
};

// Compares the whole message, so changing the wording of an error breaks the tests that use this.
// FAIL returns from the function it stands in, which is why this helper has to return void.
template <class Fn>
void ExpectThrowText(Fn fn, const std::string& text) {
    try {
        fn();
        FAIL() << "expected: " << text;
    } catch (const std::exception& error) {
        // The text operand is a std::string, so the characters are compared and not the pointers.
        EXPECT_EQ(error.what(), text);
    }
}

struct OrderCase {
    std::vector<int> priorities;  // subscription i is named "s<i>"
    Log expected;
    // GoogleTest finds this by argument-dependent lookup and prints the priorities in place of raw
    // bytes when a case fails.
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.priorities); }
};

class SignalOrder : public ::testing::TestWithParam<OrderCase> {};

// Equal priorities must fall back to subscription order. With priorities 0, 1, 0, 1, 0, -1, 1 the
// 1s run first as s1, s3, s6, then the 0s as s0, s2, s4, and s5 with -1 comes last.
TEST_P(SignalOrder, RunsByDescendingPriorityThenSubscriptionOrder) {
    Recorded r;
    for (std::size_t i = 0; i < GetParam().priorities.size(); ++i) {
        // Priority is set after subscribing, so each entry first joins with its default priority
        // and is then moved to its place.
        r.Add("s" + std::to_string(i))->Priority(GetParam().priorities[i]);
    }
    r.signal.Dispatch(0);
    EXPECT_EQ(r.log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalOrder,
    ::testing::Values(OrderCase{{0, 10000, -1000}, {"s1", "s0", "s2"}},
                      OrderCase{{5, 5, 5, 5}, {"s0", "s1", "s2", "s3"}},
                      OrderCase{{0, 1, 0, 1, 0, -1, 1}, {"s1", "s3", "s6", "s0", "s2", "s4", "s5"}},
                      // a long list of equal priorities keeps its order (no unstable sort)
                      OrderCase{std::vector<int>(40, 0), [] {
                                    // The lambda is called on the spot to build s0 to s39, the
                                    // same order in which they were subscribed.
                                    Log names;
                                    for (int i = 0; i < 40; ++i) names.push_back("s" + std::to_string(i));
                                    return names;
                                }()}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct PriorityChangeCase {
    std::vector<int> priorities;
    // Index into the subscriptions, so it must be smaller than the number of priorities.
    std::size_t changed;
    int newPriority;
    Log expected;
    friend void PrintTo(const PriorityChangeCase& c, std::ostream* os) {
        *os << ::testing::PrintToString(c.priorities) << " s" << c.changed << " to " << c.newPriority;
    }
};

class SignalPriorityChange : public ::testing::TestWithParam<PriorityChangeCase> {};

// What counts is the place in the run order just before the change, not the order of subscribing.
// With priorities 1, 0, 2 the order is s2, s0, s1; lowering s2 to 0 puts it ahead of s1, although
// s1 subscribed earlier, and gives s0, s2, s1.
TEST_P(SignalPriorityChange, TakesItsPlaceAmongItsNewPeersByItsPreviousPosition) {
    const auto& c = GetParam();
    Recorded r;
    std::vector<CallbackHandle> handles;
    for (std::size_t i = 0; i < c.priorities.size(); ++i) {
        handles.push_back(r.Add("s" + std::to_string(i)));
        handles.back()->Priority(c.priorities[i]);
    }
    // This has to follow the loop: all peers must already be in place for the earlier position to
    // mean anything.
    handles[c.changed]->Priority(c.newPriority);
    r.signal.Dispatch(0);
    EXPECT_EQ(r.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalPriorityChange,
    ::testing::Values(
        // s0 stood before the other 0s, so it stays first among them rather than going last
        PriorityChangeCase{{9, 0, 0}, 0, 0, {"s0", "s1", "s2"}},
        // s3 stood after s0 and s2, the 5s it joins
        PriorityChangeCase{{5, 0, 5, 0}, 3, 5, {"s0", "s2", "s3", "s1"}},
        PriorityChangeCase{{1, 0, 2}, 2, 0, {"s0", "s2", "s1"}},
        PriorityChangeCase{{0, 0, 0}, 2, 1, {"s2", "s0", "s1"}},
        PriorityChangeCase{{0, 0, 0}, 0, -1, {"s1", "s2", "s0"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Subscribing the same object and method twice makes two independent subscriptions, each with its
// own priority. Off by object and method removes every match but returns one handle, here the one
// that stood first in the run order.
TEST(Signal, SameHandlerTwiceRunsTwiceAndOffRemovesBothReturningTheFirst) {
    int runs = 0;
    struct Counter {
        int* runs;
        void Hit(int) { ++*runs; }
    } counter{&runs};
    TheSignal<int> signal;
    CallbackHandle first = signal.On(&counter, &Counter::Hit);
    CallbackHandle second = signal.On(&counter, &Counter::Hit)->Priority(-1);
    signal.Dispatch(1);
    EXPECT_EQ(runs, 2);

    EXPECT_EQ(signal.Off(&counter, &Counter::Hit), first);
    EXPECT_EQ(signal.count(), 0);
    EXPECT_FALSE(second->IsAddedToSignal());
    EXPECT_EQ(signal.Off(&counter, &Counter::Hit), nullptr);  // no match is not an error
}

// The final true argument asks for at most one subscription per object and method. If one exists
// it is returned as it is: even Once leaves its countdown at 4 instead of setting it to 1.
TEST(Signal, SingleSubscriptionReturnsTheExistingOneUntouched) {
    struct Listener {
        void Hit() {}
    } listener;
    TheSignal<> signal;
    CallbackHandle existing = signal.On(&listener, &Listener::Hit)->Countdown(4);

    EXPECT_EQ(signal.On(&listener, &Listener::Hit, true), existing);
    EXPECT_EQ(signal.Once(&listener, &Listener::Hit, true), existing);
    EXPECT_EQ(signal.count(), 1);
    EXPECT_EQ(existing->countdown(), 4);

    // Without the flag the same target is subscribed a second time.
    EXPECT_NE(signal.Once(&listener, &Listener::Hit), existing);
    EXPECT_EQ(signal.count(), 2);
}

// The leading bool chooses the action: true subscribes, false unsubscribes and returns the handle
// that was removed. Removal matches the target alone, so On with false also ends a subscription
// made by Once, and the reverse.
TEST(Signal, IsOnFormsSubscribeOrUnsubscribe) {
    struct Listener {
        void Hit() {}
    } listener;
    TheSignal<> signal;
    CallbackHandle handle = signal.On(true, &listener, &Listener::Hit);
    EXPECT_TRUE(signal.Has(&listener, &Listener::Hit));
    // A countdown of -1 is what a plain On starts with, meaning no limit on runs.
    EXPECT_EQ(handle->countdown(), -1);
    EXPECT_EQ(signal.Once(false, &listener, &Listener::Hit), handle);
    EXPECT_EQ(signal.count(), 0);
    EXPECT_EQ(signal.Once(true, &listener, &Listener::Hit)->countdown(), 1);
    EXPECT_NE(signal.On(false, &listener, &Listener::Hit), nullptr);
    EXPECT_EQ(signal.count(), 0);
}

struct CountdownCase {
    const char* name;
    int countdown;
    int expectedRuns;        // over five dispatches
    int countAfterFirst;     // subscriptions left after the first dispatch
    friend void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }
};

class SignalCountdown : public ::testing::TestWithParam<CountdownCase> {};

// A positive countdown falls by one per run and the subscription goes when it reaches zero: 3
// gives three runs and is still present after the first dispatch. Starting at 0 means no run at
// all and removal at the first dispatch, while a negative value never runs out.
TEST_P(SignalCountdown, LimitsRunsAndDropsSpentSubscriptions) {
    const auto& c = GetParam();
    TheSignal<> signal;
    int runs = 0;
    CallbackHandle handle = signal.On([&] { ++runs; })->Countdown(c.countdown);
    EXPECT_EQ(signal.count(), 1);
    signal.Dispatch();
    EXPECT_EQ(signal.count(), c.countAfterFirst);
    for (int i = 0; i < 4; ++i) signal.Dispatch();
    EXPECT_EQ(runs, c.expectedRuns);
    // This holds for countdowns up to five, since five dispatches use them up. A larger one would
    // still be subscribed here.
    EXPECT_EQ(handle->IsAddedToSignal(), c.countdown < 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalCountdown,
                         ::testing::Values(CountdownCase{"Once", 1, 1, 0}, CountdownCase{"Three", 3, 3, 1},
                                           CountdownCase{"Zero", 0, 0, 0}, CountdownCase{"Negative", -5, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Signal, OnceRunsOnceAndLowersTheCount) {
    TheSignal<> signal;
    int runs = 0;
    signal.On([] {});
    CallbackHandle once = signal.Once([&] { ++runs; });
    EXPECT_EQ(once->countdown(), 1);
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(signal.count(), 1);
}

// Predicate answers for one subscription and the outcome expected after a single dispatch.
struct ConditionCase {
    const char* name;
    bool when;                 // the When predicate's answer (always present)
    int offWhenEarly;          // -1 none, else the predicate's answer
    int offWhenLate;
    bool ran;
    bool subscribedAfter;
    friend void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }
};

class SignalConditions : public ::testing::TestWithParam<ConditionCase> {};

// An early OffWhen is asked before the handler and prevents the run; a late one is asked after the
// handler's turn, even if When made it skip that turn. So LateOffAfterSkippedRun ends with no run,
// the subscription gone and the countdown still 2.
TEST_P(SignalConditions, GateAndEndSubscriptions) {
    const auto& c = GetParam();
    TheSignal<> signal;
    bool ran = false;
    // Starting from 2 keeps one run from using up the countdown, so a removal seen below can come
    // from an OffWhen predicate alone.
    CallbackHandle handle = signal.On([&] { ran = true; })->Countdown(2)->When([&] { return c.when; });
    if (c.offWhenEarly >= 0) handle->OffWhen([&] { return c.offWhenEarly == 1; }, false);
    if (c.offWhenLate >= 0) handle->OffWhen([&] { return c.offWhenLate == 1; }, true);
    signal.Dispatch();
    EXPECT_EQ(ran, c.ran);
    EXPECT_EQ(handle->IsAddedToSignal(), c.subscribedAfter);
    EXPECT_EQ(handle->countdown(), c.ran ? 1 : 2);  // a skipped run keeps its countdown
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalConditions,
    ::testing::Values(ConditionCase{"WhenTrue", true, -1, -1, true, true},
                      ConditionCase{"WhenFalse", false, -1, -1, false, true},
                      ConditionCase{"EarlyOffHolds", true, 1, -1, false, false},
                      ConditionCase{"EarlyOffFails", true, 0, -1, true, true},
                      ConditionCase{"LateOffHolds", true, -1, 1, true, false},
                      ConditionCase{"LateOffFails", true, -1, 0, true, true},
                      ConditionCase{"LateOffAfterSkippedRun", false, -1, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Repeated When calls add predicates instead of replacing the earlier one, and they are asked in
// the order they were added.
TEST(Signal, ConditionListsAllMustHold) {
    TheSignal<> signal;
    int runs = 0;
    int asked = 0;
    signal.On([&] { ++runs; })->When([&] { ++asked; return false; })->When([&] { ++asked; return true; });
    signal.Dispatch();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(asked, 1);  // evaluation stops at the first false
}

TEST(Signal, SubscriptionAddedDuringDispatchRunsFromTheNextOne) {
    Recorded r;
    r.signal.On([&](int) {
        r.log.push_back("first");
        // The size check limits this to the first run; without it each later run would subscribe
        // another handler. Priority 100 puts the new one in front, which shows in the second
        // dispatch.
        if (r.log.size() == 1) r.Add("added")->Priority(100);
    });
    r.signal.Dispatch(0);
    EXPECT_EQ(r.log, (Log{"first"}));
    r.signal.Dispatch(0);
    EXPECT_EQ(r.log, (Log{"first", "added", "first"}));
}

// The first handler takes out the second one before its turn. Both OffWhen predicates would answer
// true, so the dispatch also has to pass over the removed entry without trying to end it again.
TEST(Signal, SubscriptionRemovedBeforeItsTurnDoesNotRun) {
    Recorded r;
    CallbackHandle later;
    // Captured by reference, because the handle is assigned after this handler has been
    // subscribed.
    r.signal.On([&](int) { later->Off(); });
    later = r.Add("later");
    later->OffWhen([] { return true; }, false)->OffWhen([] { return true; }, true);
    r.signal.Dispatch(0);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(r.signal.count(), 1);
}

TEST(Signal, OffAllFromAHandlerStopsTheRestOfTheSnapshot) {
    Recorded r;
    r.Add("before");
    r.signal.On([&](int) { r.signal.OffAll(); });
    r.Add("after");
    r.signal.Dispatch(0);
    EXPECT_EQ(r.log, (Log{"before"}));
    EXPECT_EQ(r.signal.count(), 0);
}

// The first dispatch keeps a, b, c although c is raised to 1000 while it runs. The new order c, a,
// b applies from the second dispatch.
TEST(Signal, PriorityChangeDuringDispatchDoesNotReorderIt) {
    Recorded r;
    CallbackHandle last;
    r.signal.On([&](int) {
        r.log.push_back("a");
        last->Priority(1000);
    });
    r.Add("b");
    last = r.Add("c");
    r.signal.Dispatch(0);
    r.signal.Dispatch(0);
    EXPECT_EQ(r.log, (Log{"a", "b", "c", "c", "a", "b"}));
}

// The inner dispatch runs the Once handler and spends it, so the outer walk passes over it when it
// gets there and goes on to c0. The depth check stops the recursion after one level.
TEST(Signal, NestedDispatchRunsCompletelyBeforeTheOuterGoesOn) {
    TheSignal<int> signal;
    Log log;
    signal.On([&](int depth) {
        log.push_back("a" + std::to_string(depth));
        if (depth == 0) signal.Dispatch(1);
    });
    signal.Once([&](int depth) { log.push_back("once" + std::to_string(depth)); });
    signal.On([&](int depth) { log.push_back("c" + std::to_string(depth)); });
    signal.Dispatch(0);
    EXPECT_EQ(log, (Log{"a0", "a1", "once1", "c1", "c0"}));
    EXPECT_EQ(signal.count(), 2);
}

// Off detaches the handle but keeps its priority and its When predicate, so after On it runs ahead
// of "other" again and still obeys the allowed flag. Calls that do not fit the current state
// throw.
TEST(Signal, HandleCanSubscribeAgainKeepingItsSettings) {
    Recorded r;
    CallbackHandle handle = r.Add("h")->Priority(5);
    r.Add("other");
    bool allowed = true;
    handle->When([&] { return allowed; });
    handle->Off();
    EXPECT_FALSE(handle->IsAddedToSignal());
    ExpectThrowText([&] { handle->Off(); }, "Signal does not contain this callback.");

    handle->On();
    ExpectThrowText([&] { handle->On(); }, "Signal already contains this callback.");
    ExpectThrowText([&] { handle->Once(); }, "Signal already contains this callback.");
    r.signal.Dispatch(0);
    allowed = false;
    r.signal.Dispatch(0);
    EXPECT_EQ(r.log, (Log{"h", "other", "other"}));
    EXPECT_EQ(handle->priority(), 5);
}

TEST(Signal, SpentHandleSubscribedAgainIsDroppedAtTheNextDispatch) {
    TheSignal<> signal;
    int runs = 0;
    CallbackHandle handle = signal.Once([&] { ++runs; });
    signal.Dispatch();
    // On does not touch the countdown, which is still 0. The handle therefore counts as subscribed
    // until the next dispatch drops it without running it.
    handle->On();
    EXPECT_EQ(signal.count(), 1);
    signal.Dispatch();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(signal.count(), 0);

    handle->Once();  // countdown back to 1
    signal.Dispatch();
    EXPECT_EQ(runs, 2);
}

TEST(Signal, MisuseThrowsWithItsText) {
    TheSignal<> signal;
    TheSignal<> other;
    CallbackHandle handle = signal.On([] {});
    ExpectThrowText([&] { signal.On(handle); }, "Signal already contains this callback.");
    ExpectThrowText([&] { other.Off(handle); }, "Signal does not contain this callback.");
    // A handle stays tied to the signal that created it, so another signal refuses it even though
    // it never held it. The Off below still succeeds, so the refusals changed nothing.
    EXPECT_THROW(other.On(handle), std::invalid_argument);
    signal.Off(handle);
    ExpectThrowText([&] { signal.Off(handle); }, "Signal does not contain this callback.");

    SignalHub first("first");
    SignalHub second("second");
    signal.hub(&first);
    // A refused second hub leaves the first in place.
    ExpectThrowText([&] { signal.hub(&second); }, "Hub can be set only once. From SignalHub.");
    EXPECT_EQ(signal.hub(), &first);
}

// Searching for a handler that is not there yields a null handle, so callers must check the result
// of Off and Get before using it.
TEST(Signal, EmptySignalToleratesEverything) {
    TheSignal<> signal;
    signal.OffAll();
    signal.Dispatch();
    EXPECT_EQ(signal.Off([] {}), nullptr);
    EXPECT_EQ(signal.Get([] {}), nullptr);
    EXPECT_EQ(signal.count(), 0);
}

// An exception from a handler is not caught by Dispatch. The Once handler has already run, so its
// countdown is 0, yet it is still subscribed because removal comes after the walk.
TEST(Signal, HandlerFailureEndsTheDispatchAndReachesTheCaller) {
    TheSignal<> signal;
    SignalHub hub("hub");
    int later = 0;
    CallbackHandle spent = signal.Once([] {});
    signal.On([] { throw std::runtime_error("boom"); });
    signal.On([&] { ++later; });
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(signal.count(), 3);  // the removal step was skipped too
    EXPECT_TRUE(spent->IsAddedToSignal());
    EXPECT_EQ(spent->countdown(), 0);
}

// Once the signal is gone, On, Once and Off return quietly where a live signal would throw for a
// mismatched state, and the setters can still be chained.
TEST(Signal, HandleOutlivingItsSignalDoesNothing) {
    CallbackHandle handle;
    {
        TheSignal<int> signal;
        handle = signal.On([](int) {})->Priority(3);
    }
    EXPECT_FALSE(handle->IsAddedToSignal());
    handle->On();
    handle->Once();
    handle->Off();
    handle->Priority(1)->Countdown(0)->When([] { return true; });
    EXPECT_FALSE(handle->IsAddedToSignal());
}

TEST(Signal, SignalDestroyedByItsOwnHandlerEndsTheDispatch) {
    auto signal = std::make_unique<TheSignal<>>();
    int later = 0;
    // The handler destroys the signal whose Dispatch is still on the stack. The dispatch must
    // notice this and stop without calling the second handler.
    signal->On([&] { signal.reset(); });
    signal->On([&] { ++later; });
    signal->Dispatch();
    EXPECT_EQ(later, 0);
}

TEST(Signal, ArgumentsReachTheHandlers) {
    struct Target {};
    Target target;
    TheSignal<int, std::string, Target*> signal;
    int gotInt = 0;
    std::string gotText;
    Target* gotTarget = nullptr;
    signal.On([&](int i, const std::string& text, Target* t) {
        gotInt = i;
        gotText = text;
        gotTarget = t;
    });
    signal.Dispatch(7, "seven", &target);
    EXPECT_EQ(gotInt, 7);
    EXPECT_EQ(gotText, "seven");
    EXPECT_EQ(gotTarget, &target);
}

}  // namespace

namespace SignalTestCatalogue {
// Declared in a named namespace because the test below compares the fully qualified class name as
// text.
struct Catalogue {
    struct Ready : ASignal<int> {};
    struct Other : ASignal<int> {};
};
}  // namespace SignalTestCatalogue

namespace {

using SignalTestCatalogue::Catalogue;

// The text depends on the class alone: a free-standing signal gives the same one as the instance
// held by the hub, and two classes with identical arguments give different ones.
TEST(Signal, ClassTextIsTheFullClassName) {
    SignalHub hub("hub");
    Catalogue::Ready free;
    EXPECT_EQ(hub.Get<Catalogue::Ready>()->hash(), "SignalTestCatalogue::Catalogue::Ready");
    EXPECT_EQ(free.hash(), hub.Get<Catalogue::Ready>()->hash());
    EXPECT_NE(hub.Get<Catalogue::Other>()->hash(), hub.Get<Catalogue::Ready>()->hash());
}

}  // namespace

namespace {

// Each predefined signal hands its one argument to the handler unchanged; the string literal is
// converted to std::string on the way.
TEST(Signal, ReadyMadeSignalsCarryTheirValues) {
    TheSignalVector3 moved;
    TheSignalColor tinted;
    TheSignalString named;
    Eng::Vector3 position;
    Eng::Color colour;
    std::string name;
    moved.On([&](const Eng::Vector3& value) { position = value; });
    tinted.On([&](const Eng::Color& value) { colour = value; });
    named.On([&](const std::string& value) { name = value; });
    moved.Dispatch(Eng::Vector3(1, 2, 3));
    tinted.Dispatch(Eng::Color(0.5f, 0.25f, 0, 1));
    named.Dispatch("cop");
    EXPECT_EQ(position, Eng::Vector3(1, 2, 3));
    EXPECT_EQ(colour, Eng::Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(name, "cop");
}

}  // namespace
