/*
 * Checks the queue that carries work to the main thread: Post adds to it, RunPending runs what was
 * waiting when it was called and returns how many items that was, and Clear drops everything. The
 * queue is static, so the fixture empties it around each test and makes the test thread the main
 * one, without which RunPending would refuse to run.
 */
#include "engine/async/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AsyncFixture.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::engine::async {
namespace {

using MainThreadTest = AsyncFixture;

TEST_F(MainThreadTest, RunPendingRunsPostedWorkInPostOrderOnce) {
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) MainThread::Post([&ran, i] { ran.push_back(i); });

    EXPECT_EQ(MainThread::RunPending(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MainThread::RunPending(), 0u);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(MainThreadTest, WorkPostedWhileRunningWaitsForTheNextCall) {
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("first");
        MainThread::Post([&] { ran.push_back("posted by first"); });
    });
    MainThread::Post([&] { ran.push_back("second"); });

    // The batch is fixed when the call begins, so the item added by "first" is not counted here.
    // Work that keeps posting itself therefore cannot trap a single call in an endless loop.
    EXPECT_EQ(MainThread::RunPending(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThread::RunPending(), 1u);
    EXPECT_EQ(ran.back(), "posted by first");
}

TEST_F(MainThreadTest, NestedRunPendingRunsOnlyWorkPostedBeforeIt) {
    std::vector<std::string> ran;
    std::size_t nestedCount = 0;
    MainThread::Post([&] {
        ran.push_back("outer 1");
        MainThread::Post([&] { ran.push_back("posted by outer 1"); });
        // The outer call has already taken "outer 1" and "outer 2" as its batch, so this one finds
        // only the item posted just above. It runs that item before "outer 2", and the outer call
        // does not count it.
        nestedCount = MainThread::RunPending();
    });
    MainThread::Post([&] { ran.push_back("outer 2"); });

    EXPECT_EQ(MainThread::RunPending(), 2u);
    EXPECT_EQ(nestedCount, 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer 1", "posted by outer 1", "outer 2"}));
}

TEST_F(MainThreadTest, FailingWorkIsLoggedAndTheRestStillRuns) {
    core::LogCapture log;
    bool laterRan = false;
    MainThread::Post([] { throw ArgumentError("bad input"); });
    MainThread::Post([&] { laterRan = true; });

    // The item that throws counts as run, hence 2. Its exception goes to the log with its type and
    // message and does not leave RunPending.
    EXPECT_EQ(MainThread::RunPending(), 2u);
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(log.Contains("ArgumentError: bad input"));
}

TEST_F(MainThreadTest, WorkPostedFromWorkersKeepsEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 200;
    // The posted work runs on the main thread alone, so these vectors need no lock even though
    // four workers post to them.
    std::vector<std::vector<int>> ran(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&ran, t] {
            for (int i = 0; i < kPosts; ++i) MainThread::Post([&ran, t, i] { ran[t].push_back(i); });
        });
    }
    // All workers have to finish before the queue is run, or the count could fall short of 4 × 200
    // = 800.
    for (std::thread& worker : workers) worker.join();

    EXPECT_EQ(MainThread::RunPending(), static_cast<std::size_t>(kThreads * kPosts));
    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i) expected[i] = i;
    // Only the order within a thread is promised; how the threads' items interleave is left open.
    for (const std::vector<int>& perThread : ran) EXPECT_EQ(perThread, expected);
}

TEST_F(MainThreadTest, OnlyTheMainThreadIsMainAndRunsPendingWork) {
    // Both flags start with the value that fails the test, so a worker that did nothing would not
    // pass.
    bool workerIsMain = true;
    bool workerRunRejected = false;
    MainThread::Post([] {});
    std::thread worker([&] {
        workerIsMain = MainThread::IsMainThread();
        // The exception has to be caught inside the worker, since one that escapes a thread's
        // function terminates the process.
        try {
            MainThread::RunPending();
        } catch (const InvalidOperationError&) {
            workerRunRejected = true;
        }
    });
    worker.join();

    EXPECT_TRUE(MainThread::IsMainThread());
    EXPECT_EQ(MainThread::Id(), std::this_thread::get_id());
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(workerRunRejected);
    // The refused call must leave the queue as it was, so the item posted at the start is still
    // there to run.
    EXPECT_EQ(MainThread::RunPending(), 1u);
}

TEST_F(MainThreadTest, ClearDropsPendingWorkWithoutRunningIt) {
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    MainThread::Clear();

    EXPECT_EQ(MainThread::RunPending(), 0u);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace gb::engine::async
