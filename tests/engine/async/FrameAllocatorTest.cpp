/*
 * Checks an allocator that keeps returned blocks in free lists by size class and hands them out
 * again. The tests give a block back with a size and then see, by comparing pointers and counting
 * free blocks, where it went. The lists are reached through static calls and can hold blocks from
 * earlier tests, so the class test compares counts with a reading it took itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "engine/async/FrameAllocator.h"

namespace gb::engine::async::testing {
namespace {

struct SizeClassCase {
    std::size_t given, next;  // two sizes of one class
    std::size_t other;        // a size of another class
};

class FrameAllocatorClassTest : public ::testing::TestWithParam<SizeClassCase> {};

TEST_P(FrameAllocatorClassTest, ABlockGivenBackIsHandedOutAgainForItsClassOnly) {
    const SizeClassCase c = GetParam();
    void* block = FrameAllocator::Allocate(c.given);
    std::memset(block, 0xAB, c.given);  // the whole size asked for is usable
    FrameAllocator::Deallocate(block, c.given);
    const std::size_t waiting = FrameAllocator::FreeBlocks(c.given);
    ASSERT_GE(waiting, 1u);

    void* other = FrameAllocator::Allocate(c.other);
    EXPECT_NE(other, block) << "a block of another class";
    EXPECT_EQ(FrameAllocator::FreeBlocks(c.given), waiting);
    void* again = FrameAllocator::Allocate(c.next);
    // Several blocks of this class may be waiting, so getting this very one shows that the last
    // block returned is the first reused.
    EXPECT_EQ(again, block);
    std::memset(again, 0xCD, c.next);
    EXPECT_EQ(FrameAllocator::FreeBlocks(c.given), waiting - 1);

    // The size passed back need not be the one the block was first made with, but it has to belong
    // to the same class.
    FrameAllocator::Deallocate(again, c.next);
    FrameAllocator::Deallocate(other, c.other);
}

// The sizes sit on both sides of class limits: 64 closes a class and 65 opens the next, while 2049
// and 4096 share one that 2048 is not in.
INSTANTIATE_TEST_SUITE_P(Sizes, FrameAllocatorClassTest,
                         ::testing::Values(SizeClassCase{1, 64, 65}, SizeClassCase{65, 128, 129},
                                           SizeClassCase{200, 256, 64}, SizeClassCase{3000, 4096, 2048},
                                           SizeClassCase{4096, 2049, 5000}));

TEST(FrameAllocatorTest, BlocksLargerThanTheLargestClassGoBackToTheHeap) {
    constexpr std::size_t kLarge = FrameAllocator::kLargestPooled + 1;
    void* block = FrameAllocator::Allocate(kLarge);
    std::memset(block, 0, kLarge);
    FrameAllocator::Deallocate(block, kLarge);
    EXPECT_EQ(FrameAllocator::FreeBlocks(kLarge), 0u);
    FrameAllocator::Deallocate(nullptr, 64);  // nothing to give back
}

TEST(FrameAllocatorTest, ABlockMadeOnOneThreadMayBeGivenBackOnAnother) {
    void* block = FrameAllocator::Allocate(300);
    std::thread worker([block] { FrameAllocator::Deallocate(block, 300); });
    worker.join();
    // 260 and 300 fall into one class, so getting the same pointer means that the worker's return
    // reached the list this thread takes from.
    EXPECT_EQ(FrameAllocator::Allocate(260), block);
    FrameAllocator::Deallocate(block, 260);
}

}  // namespace
}  // namespace gb::engine::async::testing
