#include "signals_toolkit/signals/TheSignal.h"

#include <gtest/gtest.h>

#include "tests/support/CountingNew.h"

using namespace OrvikSignals;

namespace DispatchAllocationTestCatalogue {
struct Moved : ASignal<int, int> {};
}  // namespace DispatchAllocationTestCatalogue

namespace {

using DispatchAllocationTestCatalogue::Moved;

struct Listener {
    int sum = 0;
    void OnMoved(int x, int y) { sum += x + y; }
};

TEST(DispatchAllocation, UnchangedSubscriptionsAllocateNothing) {
    SignalHub scene("Scene");
    auto roomA = scene.CreateSub("A");
    auto roomB = scene.CreateSub("B");
    Listener listener;
    bool open = true;
    for (SignalHub* hub : {&scene, roomA.get(), roomB.get()}) {
        Moved* moved = hub->Get<Moved>();
        moved->On(&listener, &Listener::OnMoved)->Priority(10);
        moved->On([&](int x, int) { listener.sum += x; })
            ->When([&] { return open; })
            ->OffWhen([] { return false; }, false)
            ->OffWhen([] { return false; }, true);
        moved->On([&](int x, int y) {
            if (x == 0) roomA->Get<Moved>()->Dispatch(1, y);  // nested, also unchanged
        });
    }
    roomB->Get<Moved>()->dispatchToParent(true);

    const long before = TestSupport::allocationCount.load();
    for (int i = 0; i < 100; ++i) {
        scene.Get<Moved>()->Dispatch(i % 2, 1);
        roomB->Get<Moved>()->Dispatch(2, 1);
    }
    EXPECT_EQ(TestSupport::allocationCount.load() - before, 0);
    EXPECT_GT(listener.sum, 0);
}

}  // namespace
