/*
 * Drives a timer queue by hand: callbacks are scheduled at plain numeric times, and Poll(now) runs
 * the due ones on the calling thread and returns how many ran. No real clock takes part, so each
 * test decides what time it is. The callbacks append to a local list, and that list shows the
 * order in which they ran. Callbacks may themselves schedule or cancel timers while Poll is still
 * at work.
 */
#include "engine/async/TimerQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::engine::async {
namespace {

TEST(TimerQueueTest, PollRunsDueCallbacksInDueOrderWithTiesInScheduleOrder) {
    TimerQueue timers;
    std::vector<std::string> ran;
    auto note = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    timers.Schedule(3.0, note("at 3"));
    timers.Schedule(1.0, note("at 1, first"));
    timers.Schedule(5.0, note("at 5"));
    timers.Schedule(2.0, note("at 2"));
    timers.Schedule(1.0, note("at 1, second"));

    // The limit is inclusive: the timers at 1, 1, 2 and 3 run, which makes four, and the one at 5
    // stays.
    EXPECT_EQ(timers.Poll(3.0), 4u);
    EXPECT_EQ(ran, (std::vector<std::string>{"at 1, first", "at 1, second", "at 2", "at 3"}));
    EXPECT_EQ(timers.Pending(), 1u);
    EXPECT_EQ(timers.NextDue(), 5.0);
    EXPECT_EQ(timers.Poll(4.99), 0u);
    EXPECT_EQ(timers.Poll(5.0), 1u);
    EXPECT_EQ(ran.back(), "at 5");
    EXPECT_EQ(timers.Pending(), 0u);
    EXPECT_EQ(timers.NextDue(), std::nullopt);
}

TEST(TimerQueueTest, CancelRemovesOnlyTimersStillPending) {
    TimerQueue timers;
    std::vector<std::string> ran;
    TimerQueue::Id ranAlready = timers.Schedule(1.0, [&] { ran.push_back("ran already"); });
    TimerQueue::Id cancelled = timers.Schedule(2.0, [&] { ran.push_back("cancelled"); });
    TimerQueue::Id cancelledByEarlier = timers.Schedule(4.0, [&] { ran.push_back("cancelled by earlier"); });
    // Both this timer and the one at 4 are due in Poll(10.0), but this one runs first and removes
    // the other. Poll must therefore look at what is still pending before each callback and not
    // settle its list up front.
    timers.Schedule(3.0, [&] { ran.push_back("canceller"), timers.Cancel(cancelledByEarlier); });
    timers.Poll(1.0);

    EXPECT_NE(ranAlready, 0u);
    EXPECT_TRUE(timers.Cancel(cancelled));
    EXPECT_FALSE(timers.Cancel(cancelled));
    EXPECT_FALSE(timers.Cancel(ranAlready));
    EXPECT_FALSE(timers.Cancel(9999));
    EXPECT_EQ(timers.NextDue(), 3.0);

    EXPECT_EQ(timers.Poll(10.0), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"ran already", "canceller"}));
    EXPECT_EQ(timers.Pending(), 0u);
}

TEST(TimerQueueTest, CallbacksScheduledDuringPollRunInTheSamePollWhenAlreadyDue) {
    TimerQueue timers;
    std::vector<std::string> ran;
    timers.Schedule(1.0, [&] {
        ran.push_back("at 1");
        // This time lies before that of the callback now running, so it runs next, ahead of the
        // timer at 2. The timer at 10 also makes this Poll, and the one at 11 is left over, which
        // gives a count of four.
        timers.Schedule(0.5, [&] { ran.push_back("scheduled for 0.5"); });
        timers.Schedule(10.0, [&] { ran.push_back("scheduled for 10"); });
        timers.Schedule(11.0, [&] { ran.push_back("scheduled for 11"); });
    });
    timers.Schedule(2.0, [&] { ran.push_back("at 2"); });

    EXPECT_EQ(timers.Poll(10.0), 4u);
    EXPECT_EQ(ran, (std::vector<std::string>{"at 1", "scheduled for 0.5", "at 2", "scheduled for 10"}));
    EXPECT_EQ(timers.NextDue(), 11.0);
}

TEST(TimerQueueTest, FailingCallbackIsLoggedAndTheRestStillRun) {
    core::LogCapture log;
    TimerQueue timers;
    bool laterRan = false;
    timers.Schedule(1.0, [] { throw IoError("save failed"); });
    timers.Schedule(2.0, [&] { laterRan = true; });

    // The callback that threw counts as run, so the result is two.
    EXPECT_EQ(timers.Poll(2.0), 2u);
    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(log.Contains("IoError: save failed"));
}

TEST(TimerQueueTest, DueTimeMustBeANumber) {
    TimerQueue timers;
    // NaN compares false with every number and would have no place in the due order, so it is
    // refused before anything is stored.
    EXPECT_THROW(timers.Schedule(std::nan(""), [] {}), ArgumentError);
    EXPECT_EQ(timers.Pending(), 0u);
}

TEST(TimerQueueTest, SchedulesFromWorkerThreadsWithDistinctIds) {
    constexpr int kThreads = 4;
    constexpr int kTimers = 100;
    TimerQueue timers;
    std::vector<std::vector<TimerQueue::Id>> ids(kThreads);
    std::vector<std::thread> workers;
    int ran = 0;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            // Each worker appends to its own inner vector, and the outer one was sized beforehand,
            // so the ids need no lock. The counter can be a plain int because the callbacks run
            // later, inside Poll on the test's thread.
            for (int i = 0; i < kTimers; ++i) ids[t].push_back(timers.Schedule(i, [&ran] { ++ran; }));
        });
    }
    for (std::thread& worker : workers) worker.join();

    std::vector<TimerQueue::Id> all;
    for (const auto& perThread : ids) all.insert(all.end(), perThread.begin(), perThread.end());
    // Sorting puts equal ids side by side, where adjacent_find would notice them.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // The due times run from 0 to 99, so polling at 100 reaches all 400 timers.
    EXPECT_EQ(timers.Poll(kTimers), static_cast<std::size_t>(kThreads * kTimers));
    EXPECT_EQ(ran, kThreads * kTimers);
}

}  // namespace
}  // namespace gb::engine::async
