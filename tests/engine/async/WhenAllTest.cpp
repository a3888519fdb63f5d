/*
 * Checks how WhenAll joins a list of tasks: it waits for every one, even after a fault, and then
 * yields the results or the earliest fault by list position, not by time. Completion sources let a
 * test settle the tasks by hand in whatever order it wants. The last test settles them on pool
 * workers instead, and shows that the awaiting coroutine goes on only when the main thread runs
 * its pending work.
 */
#include "engine/async/WhenAll.h"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <utility>
#include <vector>

#include "AsyncFixture.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Error.h"

namespace gb::engine::async {
namespace {

using WhenAllTest = AsyncFixture;

// Keeps the order of the sources, so the task at index i is settled through sources[i].
std::vector<Task<int>> TasksOf(const std::vector<TaskCompletionSource<int>>& sources) {
    std::vector<Task<int>> tasks;
    for (const TaskCompletionSource<int>& source : sources) tasks.push_back(source.GetTask());
    return tasks;
}

TEST_F(WhenAllTest, CompletesOnlyOnceAllCompletedWithResultsOrFirstErrorInListOrder) {
    struct Step {
        std::size_t index;
        bool fault;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int faultedIndex;  // -1: succeeds
    };
    // In the second case task 2 faults before task 0, yet task 0's error is expected because it
    // stands first in the list.
    const Case cases[] = {
        {"all succeed out of order", {{2, false}, {0, false}, {1, false}}, -1},
        {"later task faults first", {{2, true}, {0, true}, {1, false}}, 0},
        {"one fault in the middle", {{0, false}, {1, true}, {2, false}}, 1},
        {"fault completes last", {{0, false}, {2, false}, {1, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TaskCompletionSource<int>> sources(3);
        std::vector<std::exception_ptr> errors;
        for (int i = 0; i < 3; ++i) errors.push_back(std::make_exception_ptr(IoError("task " + std::to_string(i))));
        Task<std::vector<int>> all = WhenAll(TasksOf(sources));

        for (const Step& step : c.steps) {
            // Checked before each step, so completing early, for example right after the first
            // fault, fails the test.
            EXPECT_FALSE(all.IsCompleted());
            if (step.fault) {
                sources[step.index].SetException(errors[step.index]);
            } else {
                // Results are ten times the index, so {0, 10, 20} proves list order even though
                // the first case settles task 2 before the others.
                sources[step.index].SetResult(static_cast<int>(step.index) * 10);
            }
        }

        ASSERT_TRUE(all.IsCompleted());
        if (c.faultedIndex < 0) {
            EXPECT_EQ(all.Result(), (std::vector<int>{0, 10, 20}));
        } else {
            // Exception pointers are equal only when they refer to the same exception object, so
            // this shows that the stored error itself is passed on, not a copy with the same text.
            EXPECT_EQ(all.Exception(), errors[c.faultedIndex]);
        }
    }
}

TEST_F(WhenAllTest, VoidTasksFaultWithTheFirstErrorInListOrder) {
    TaskCompletionSource<> first;
    TaskCompletionSource<> second;
    std::exception_ptr error = std::make_exception_ptr(IoError("second"));
    Task<> all = WhenAll(std::vector<Task<>>{first.GetTask(), second.GetTask()});

    second.SetException(error);
    // One fault is already certain here, but the first task could still fault and would then take
    // precedence.
    EXPECT_FALSE(all.IsCompleted());
    first.SetResult();

    EXPECT_EQ(all.Exception(), error);
}

TEST_F(WhenAllTest, NoTasksCompletesAtOnce) {
    Task<std::vector<int>> values = WhenAll(std::vector<Task<int>>{});
    Task<> actions = WhenAll(std::vector<Task<>>{});

    EXPECT_TRUE(values.IsCompleted());
    EXPECT_TRUE(values.Result().empty());
    EXPECT_TRUE(actions.IsCompleted());
    EXPECT_FALSE(actions.IsFaulted());
}

Task<int> Sum(std::vector<Task<int>> tasks) {
    int sum = 0;
    for (int value : co_await WhenAll(std::move(tasks))) sum += value;
    co_return sum;
}

TEST_F(WhenAllTest, TasksCompletedOnWorkersResumeTheAwaiterOnTheMainThread) {
    constexpr int kTasks = 16;
    std::vector<TaskCompletionSource<int>> sources(kTasks);
    Task<int> sum = Sum(TasksOf(sources));
    std::latch completed(kTasks);
    {
        ThreadPool pool(4);
        for (int i = 0; i < kTasks; ++i) {
            pool.Enqueue([&sources, &completed, i] {
                sources[i].SetResult(i);
                completed.count_down();
            });
        }
        completed.wait();
    }
    // All sixteen results are in and the workers are gone, yet the sum isn't ready: the rest of
    // the coroutine is waiting for the main thread.
    EXPECT_FALSE(sum.IsCompleted());

    MainThread::RunPending();
    // The values 0 to 15 add up to 16 * 15 / 2 = 120. The second RunPending finds nothing, so the
    // awaiter was resumed by one round of pending work.
    EXPECT_EQ(sum.Result(), kTasks * (kTasks - 1) / 2);
    EXPECT_EQ(MainThread::RunPending(), 0u);
}

}  // namespace
}  // namespace gb::engine::async
