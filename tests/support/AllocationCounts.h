#pragma once

#include <atomic>
#include <new>

// The counts kept by the counting allocation operators (CountingNew.h). Any file of a program may
// read them; they move only in programs that include CountingNew.h once, and not in sanitized
// builds, where the sanitizer owns the operators.
namespace TestSupport {
inline std::atomic<long> allocationCount{0};  // every allocation so far
inline std::atomic<long> liveAllocations{0};  // allocated and not yet freed

// Whether allocations are being counted in this program.
inline bool AllocationsCounted() {
    const long before = allocationCount.load();
    ::operator delete(::operator new(1));  // a call, not a new-expression: it may not be elided
    return allocationCount.load() != before;
}
}  // namespace TestSupport
