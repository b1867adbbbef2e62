#pragma once

// Replaces the global allocation operators with counting ones, so a program can show that a stretch
// of code allocates nothing, or what it leaves on the heap. Include this in exactly one file of a
// program.

#include <cstddef>
#include <cstdlib>
#include <new>

#include "tests/support/AllocationCounts.h"

// GCC takes free() on what a replaced operator new returned for a mismatch; here it is the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    TestSupport::allocationCount.fetch_add(1, std::memory_order_relaxed);
    ++TestSupport::threadAllocationCount;
    TestSupport::liveAllocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (!p) return;
    TestSupport::liveAllocations.fetch_sub(1, std::memory_order_relaxed);
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
// The nothrow forms too (the library's temporary buffers use them), so every pair goes through the count.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
#pragma GCC diagnostic pop
