/*
 * Counts heap allocations while signals are dispatched and while member handlers are made, and
 * expects none. The counter is read before and after the measured stretch, so everything that may
 * allocate, such as creating hubs and subscribing, has to come before the first reading. One test
 * dispatches through a small hub tree with priorities, conditions, forwarding to the parent and a
 * nested dispatch; the other builds handlers from several kinds of member function.
 */
#include "signals_toolkit/signals/TheSignal.h"

#include <gtest/gtest.h>

#include "tests/support/CountingNew.h"

using namespace OrvikSignals;

namespace DispatchAllocationTestCatalogue {
struct Moved : ASignal<int, int> {};
}  // namespace DispatchAllocationTestCatalogue

namespace {

using DispatchAllocationTestCatalogue::Moved;

// The methods change the sum in different ways, by x + y, x * y and -(x + y), so a total shows
// which of them ran.
struct Listener {
    int sum = 0;
    void OnMoved(int x, int y) { sum += x + y; }
    void OnWide(long x, long y) { sum += static_cast<int>(x * y); }
    void OnSeen(int x, int) const { seen += x; }
    virtual void OnTurned(int x, int y) { sum -= x + y; }
    virtual ~Listener() = default;
    mutable int seen = 0;
};
// Comes first in Both and has data, so the Listener part lies at an offset and its methods need a
// this adjustment.
struct Other {
    long padding = 0;
    virtual ~Other() = default;
};
struct Both : Other, Listener {};

TEST(DispatchAllocation, UnchangedSubscriptionsAllocateNothing) {
    SignalHub scene("Scene");
    auto roomA = scene.CreateSub("A");
    auto roomB = scene.CreateSub("B");
    Listener listener;
    bool open = true;
    for (SignalHub* hub : {&scene, roomA.get(), roomB.get()}) {
        Moved* moved = hub->Get<Moved>();
        moved->On(&listener, &Listener::OnMoved)->Priority(10);
        // The conditions never change their answer: open stays true and both OffWhen predicates
        // return false, so no subscription goes away during the count.
        moved->On([&](int x, int) { listener.sum += x; })
            ->When([&] { return open; })
            ->OffWhen([] { return false; }, false)
            ->OffWhen([] { return false; }, true);
        moved->On([&](int x, int y) {
            // The nested dispatch passes 1, not 0, so it cannot nest again.
            if (x == 0) roomA->Get<Moved>()->Dispatch(1, y);  // nested, also unchanged
        });
    }
    roomB->Get<Moved>()->dispatchToParent(true);

    const long before = TestSupport::threadAllocationCount;
    for (int i = 0; i < 100; ++i) {
        // The first argument alternates between 0 and 1, so every second dispatch takes the nested
        // path.
        scene.Get<Moved>()->Dispatch(i % 2, 1);
        roomB->Get<Moved>()->Dispatch(2, 1);
    }
    EXPECT_EQ(TestSupport::threadAllocationCount - before, 0);
    // Guards against a zero count that came from handlers not running at all.
    EXPECT_GT(listener.sum, 0);
}

// The member function pointer lives in the handler, whatever its parameters, constness, virtuality
// or this adjustment.
TEST(DispatchAllocation, MemberHandlersAllocateNothing) {
    Both both;
    void (Both::*adjusted)(int, int) = &Listener::OnMoved;
    const long before = TestSupport::threadAllocationCount;
    Handler<int, int> handlers[] = {
        {&both, &Listener::OnMoved}, {&both, &Listener::OnWide},  {static_cast<const Both*>(&both), &Listener::OnSeen},
        {&both, &Listener::OnTurned}, {&both, adjusted},
    };
    EXPECT_EQ(TestSupport::threadAllocationCount - before, 0);
    for (const auto& handler : handlers) handler(2, 3);
    // With 2 and 3, OnMoved adds 5, OnWide adds 6, OnTurned takes away 5 and the adjusted pointer
    // adds 5 again, 11 in all.
    EXPECT_EQ(both.sum, 5 + 6 - 5 + 5);
    EXPECT_EQ(both.seen, 2);
}

}  // namespace
