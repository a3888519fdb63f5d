/*
 * Checks that WhenAny yields the winning task itself, not its value, so a caller still has to
 * await or inspect that task. The winner is the first to complete, or the first in list order
 * among those already complete at the call. A fault in the winner stays inside it, while an empty
 * list throws straight from the call.
 */
#include "engine/async/WhenAny.h"

#include <gtest/gtest.h>

#include <vector>

#include "AsyncFixture.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Error.h"

namespace gb::engine::async {
namespace {

using WhenAnyTest = AsyncFixture;

Task<int> FirstValue(std::vector<Task<int>> tasks) {
    // The first await picks the winner and the second takes the value out of it.
    Task<int> winner = co_await WhenAny(std::move(tasks));
    co_return co_await winner;
}

TEST_F(WhenAnyTest, CompletesWithTheFirstTaskToComplete) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> fast;
    TaskCompletionSource<int> never;
    std::vector<Task<int>> tasks{slow.GetTask(), fast.GetTask(), never.GetTask()};
    Task<Task<int>> any = WhenAny(tasks);
    Task<int> first = FirstValue(tasks);
    EXPECT_FALSE(any.IsCompleted());

    fast.SetResult(2);
    // This later completion must not replace the winner, and the third task stays pending
    // throughout, so nothing may wait for it.
    slow.SetResult(1);

    EXPECT_EQ(any.Result(), tasks[1]);
    EXPECT_EQ(first.Result(), 2);
}

TEST_F(WhenAnyTest, PrefersTheFirstAlreadyCompletedTaskInListOrder) {
    TaskCompletionSource<int> pending;
    std::vector<Task<int>> tasks{pending.GetTask(), Task<int>::FromResult(2), Task<int>::FromResult(3)};

    Task<Task<int>> any = WhenAny(tasks);

    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), tasks[1]);
}

TEST_F(WhenAnyTest, AFaultedWinnerDoesNotFaultTheResult) {
    TaskCompletionSource<> failing;
    TaskCompletionSource<> other;
    Task<Task<>> any = WhenAny(std::vector<Task<>>{failing.GetTask(), other.GetTask()});

    failing.SetException(std::make_exception_ptr(IoError("lost connection")));

    EXPECT_FALSE(any.IsFaulted());
    EXPECT_EQ(any.Result(), failing.GetTask());
    EXPECT_TRUE(any.Result().IsFaulted());
}

TEST_F(WhenAnyTest, NoTasksIsAnArgumentError) {
    try {
        // The error is thrown by the call and not stored in a returned task, so the failure on the
        // next line is reached only if nothing was thrown.
        WhenAny(std::vector<Task<int>>{});
        ADD_FAILURE() << "no error for an empty list";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "The tasks argument contains no tasks.");
    }
    EXPECT_THROW(WhenAny(std::vector<Task<>>{}), ArgumentError);
}

}  // namespace
}  // namespace gb::engine::async
