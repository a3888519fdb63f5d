#include "engine/async/FrameAllocator.h"

#include <array>
#include <bit>
#include <mutex>

namespace gb::engine::async {
namespace {

constexpr std::size_t kSmallestPooled = 64;
constexpr std::size_t kClasses = std::bit_width(FrameAllocator::kLargestPooled / kSmallestPooled);

// A free block holds the link to the next one.
struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::mutex lock;
    std::array<FreeBlock*, kClasses> heads{};
    std::array<std::size_t, kClasses> counts{};
};

// Never destroyed: a frame may be given back while statics are torn down at exit.
FreeLists& Lists() {
    static auto* lists = new FreeLists;
    return *lists;
}

// The class of a pooled size: 0 for up to 64 bytes, 1 for up to 128, ...
std::size_t ClassOf(std::size_t size) {
    return size <= kSmallestPooled ? 0 : static_cast<std::size_t>(std::bit_width((size - 1) / kSmallestPooled));
}

std::size_t ClassSize(std::size_t sizeClass) {
    return kSmallestPooled << sizeClass;
}

}  // namespace

void* FrameAllocator::Allocate(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    FreeLists& lists = Lists();
    {
        std::lock_guard guard(lists.lock);
        if (FreeBlock* block = lists.heads[sizeClass]) {
            lists.heads[sizeClass] = block->next;
            --lists.counts[sizeClass];
            return block;
        }
    }
    return ::operator new(ClassSize(sizeClass));
}

void FrameAllocator::Deallocate(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    FreeLists& lists = Lists();
    std::lock_guard guard(lists.lock);
    lists.heads[sizeClass] = new (block) FreeBlock{lists.heads[sizeClass]};
    ++lists.counts[sizeClass];
}

std::size_t FrameAllocator::FreeBlocks(std::size_t size) {
    if (size > kLargestPooled) return 0;
    FreeLists& lists = Lists();
    std::lock_guard guard(lists.lock);
    return lists.counts[ClassOf(size)];
}

}  // namespace gb::engine::async
