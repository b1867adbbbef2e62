#include "signals_toolkit/signals/TheSignal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Counts every allocation of this test program, so a test can show that a stretch allocates nothing.
namespace {
std::size_t allocations = 0;
}

// GCC takes free() on what a replaced operator new returned for a mismatch; here it is the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
// The library's temporary buffers (stable_sort) come from the nothrow form; under the address
// sanitizer it would not reach the form above, and its memory would come back through free().
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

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

    const std::size_t before = allocations;
    for (int i = 0; i < 100; ++i) {
        scene.Get<Moved>()->Dispatch(i % 2, 1);
        roomB->Get<Moved>()->Dispatch(2, 1);
    }
    EXPECT_EQ(allocations - before, 0u);
    EXPECT_GT(listener.sum, 0);
}

}  // namespace
