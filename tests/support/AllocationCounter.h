#pragma once

namespace gb::test {

// Counts the heap allocations this thread makes while a counter is alive: every operator
// new of the program goes through a counting replacement, and so does Bullet's own allocator
// once CountBulletAllocations() has been called. Other threads (workers, timers) are not
// counted, so the figure is the same from run to run.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    long count() const;

    // Routes Bullet's aligned allocator through the count as well; once per program, before
    // the first physics world is made.
    static void CountBulletAllocations();

private:
    long start_;
    bool wasCounting_;
};

}  // namespace gb::test
