#pragma once

#include <atomic>
#include <new>

// The counts kept by the counting allocation operators (CountingNew.h). Any file of a program may
// read them; they move only in programs that include CountingNew.h once, and not in sanitized
// builds, where the sanitizer owns the operators.
namespace TestSupport {
inline std::atomic<long> allocationCount{0};  // every allocation so far
inline std::atomic<long> liveAllocations{0};  // allocated and not yet freed
// The calling thread's allocations: what a test counts to show its own code allocates nothing while
// the engine's worker threads (the save writer, audio) go on with theirs.
inline thread_local long threadAllocationCount = 0;

// Whether allocations are being counted in this program.
inline bool AllocationsCounted() {
    const long before = allocationCount.load();
    ::operator delete(::operator new(1));  // a call, not a new-expression: it may not be elided
    return allocationCount.load() != before;
}
}  // namespace TestSupport
