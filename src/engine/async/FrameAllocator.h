#pragma once
#include <cstddef>
#include <new>

namespace gb::engine::async {

// Memory for what is made and dropped many times a second with a size known at compile time,
// coroutine frames above all: an attack's routine every few seconds per car. Blocks come in a
// few size classes, and a block given back waits on its class's free list for the next one of
// that class, so once a game has warmed up nothing of that size reaches the heap. Larger blocks
// go to the heap as usual. Any thread may allocate and give back (the lists share one lock);
// a block goes back with the size it was asked for.
class FrameAllocator {
public:
    static constexpr std::size_t kLargestPooled = 4096;

    static void* Allocate(std::size_t size);
    static void Deallocate(void* block, std::size_t size) noexcept;

    // Blocks of the class that `size` falls in now waiting for reuse (0 above kLargestPooled).
    static std::size_t FreeBlocks(std::size_t size);
};

// A standard allocator over FrameAllocator, for std::allocate_shared and containers whose
// nodes are made and dropped as often.
template <class T>
struct FrameAllocatorOf {
    using value_type = T;

    FrameAllocatorOf() = default;
    template <class U>
    FrameAllocatorOf(const FrameAllocatorOf<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(FrameAllocator::Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { FrameAllocator::Deallocate(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const FrameAllocatorOf<U>&) const noexcept {
        return true;
    }
};

}  // namespace gb::engine::async
