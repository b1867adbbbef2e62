#pragma once

// What the whole test program holds on the heap, so a test can see what it leaves behind: the
// sanitizer's own count in sanitized builds, else the count kept by the counting allocation
// operators. Include this in exactly one file of a test program.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
namespace TestSupport {
inline long LiveHeap() { return static_cast<long>(__sanitizer_get_current_allocated_bytes()); }
}  // namespace TestSupport
#else
#include "tests/support/CountingNew.h"
namespace TestSupport {
inline long LiveHeap() { return liveAllocations.load(); }
}  // namespace TestSupport
#endif
