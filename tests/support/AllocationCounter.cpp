/*
 * Replaces the program's global operator new and delete with versions built on malloc,
 * aligned_alloc and free. Two thread-local variables link them to the counter objects: one
 * switches counting on, the other is a running total that is never reset.
 */
#include "support/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void* Allocate(std::size_t size) {
    if (t_counting) ++t_allocations;
    // malloc(0) may return null, which operator new would take for a failure, so zero bytes are
    // requested as one.
    return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::size_t alignment) {
    if (t_counting) ++t_allocations;
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
    // 16 become 32.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

// Out of line: GCC takes an inlined free() after a replaced operator new for a mismatch.
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}

void* BulletAllocate(std::size_t size) {
    return Allocate(size);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = AllocateAligned(size, static_cast<std::size_t>(alignment))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}

namespace gb::test {

// Keeps the total and the flag as they were, so counters can nest.
AllocationCounter::AllocationCounter() : start_(t_allocations), wasCounting_(t_counting) {
    t_counting = true;
}

AllocationCounter::~AllocationCounter() {
    // Restores the earlier flag, so an outer counter goes on counting after an inner one ends.
    t_counting = wasCounting_;
}

long AllocationCounter::count() const {
    return t_allocations - start_;
}

void AllocationCounter::CountBulletAllocations() {
    btAlignedAllocSetCustom(&BulletAllocate, &Release);
}

}  // namespace gb::test
