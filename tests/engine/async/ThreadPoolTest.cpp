/*
 * Pins down what a pool owes the jobs it was given once its scope ends. The destructor waits for
 * queued work, so the checks after each inner block can read the results without any waiting of
 * their own. Jobs report through variables declared outside that block, which therefore outlive
 * the workers that write to them.
 */
#include "engine/async/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::engine::async {
namespace {

TEST(ThreadPoolTest, DestructorFinishesEveryQueuedJobIncludingJobsQueuedByJobs) {
    constexpr int kJobs = 500;
    std::atomic<int> ran{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        ThreadPool pool(3);
        for (int i = 0; i < kJobs; ++i) {
            pool.Enqueue([&] {
                {
                    std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                ++ran;
                // A worker queues this job, perhaps while the destructor is already draining the
                // queue, so 500 outer jobs must still give 1000 increments.
                pool.Enqueue([&] { ++ran; });
            });
        }
    }
    EXPECT_EQ(ran.load(), 2 * kJobs);
    EXPECT_LE(threads.size(), 3u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST(ThreadPoolTest, FailingJobIsLoggedAndTheWorkerCarriesOn) {
    core::LogCapture log;
    std::atomic<int> ran{0};
    {
        ThreadPool pool(1);
        pool.Enqueue([] { throw IoError("pack failed"); });
        pool.Enqueue([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(log.Contains("IoError: pack failed"));
}

TEST(ThreadPoolTest, NeedsAtLeastOneThread) { EXPECT_THROW(ThreadPool(0), ArgumentError); }

TEST(ThreadPoolTest, StoppingAsksAJobWaitingOnOutsideInputToGiveUpAndStillRunsTheQueuedOnes) {
    std::latch started(1);
    std::atomic<bool> gaveUp{false};
    std::atomic<bool> queuedRan{false};
    {
        ThreadPool pool(1);
        pool.Enqueue([&, stop = pool.StopToken()] {
            started.count_down();
            while (!stop.stop_requested()) std::this_thread::yield();  // a read that never ends by itself
            gaveUp = true;
        });
        pool.Enqueue([&] { queuedRan = true; });
        // Without this wait the destructor might ask for a stop before the job had begun; now the
        // request must reach a job that is already looping.
        started.wait();
        EXPECT_FALSE(pool.StopToken().stop_requested());
    }
    EXPECT_TRUE(gaveUp);
    EXPECT_TRUE(queuedRan);
}

}  // namespace
}  // namespace gb::engine::async
