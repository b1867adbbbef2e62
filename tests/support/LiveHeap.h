#pragma once

// What the whole test program holds on the heap, so a test can see what it leaves behind: the
// sanitizer's own count in sanitized builds, else a count kept by replacing the global
// allocation operators. Include this in exactly one file of a test program.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
namespace TestSupport {
inline long LiveHeap() { return static_cast<long>(__sanitizer_get_current_allocated_bytes()); }
}  // namespace TestSupport
#else
namespace TestSupport {
inline std::atomic<long> liveAllocations{0};
inline long LiveHeap() { return liveAllocations.load(); }
}  // namespace TestSupport

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    ++TestSupport::liveAllocations;
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (!p) return;
    --TestSupport::liveAllocations;
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
// The nothrow forms too (temporary buffers use them), so every pair goes through the count.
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
#endif
