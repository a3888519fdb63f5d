/*
 * Checks that a completion source settles its task once and that the first outcome stands. The Set
 * methods throw on a later attempt, while the Try methods return false. The main test pairs each
 * way of completing first with each way of completing second, using two small tables of lambdas.
 * The other tests cover the source without a value, a null error, and copies of a source, which
 * act on the same task.
 */
#include "engine/async/TaskCompletionSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AsyncFixture.h"
#include "engine/core/Error.h"

namespace gb::engine::async {
namespace {

using TaskCompletionSourceTest = AsyncFixture;

// Compared word for word with the thrown message, so rewording it in the engine means changing it
// here as well.
constexpr const char* kAlreadyCompleted =
    "An attempt was made to transition a task to a final state when it had already completed.";

TEST_F(TaskCompletionSourceTest, ASecondCompletionIsRejectedAndTheFirstOutcomeKept) {
    struct First {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> complete;
        bool faulted;
    };
    struct Second {
        const char* name;
        std::function<bool(TaskCompletionSource<int>&)> complete;  // true when it reports success
        bool throws;
    };
    // Kept as pointers so that the test can check for the very same exception object, not merely
    // one with an equal message.
    std::exception_ptr firstError = std::make_exception_ptr(IoError("first"));
    std::exception_ptr secondError = std::make_exception_ptr(IoError("second"));
    const First firsts[] = {
        {"SetResult", [](auto& s) { s.SetResult(1); }, false},
        {"SetException", [&](auto& s) { s.SetException(firstError); }, true},
    };
    // The Set methods give no result of their own, so the comma yields true after them; that value
    // is reached only if the call did not throw.
    const Second seconds[] = {
        {"SetResult", [](auto& s) { return s.SetResult(2), true; }, true},
        {"SetException", [&](auto& s) { return s.SetException(secondError), true; }, true},
        {"TrySetResult", [](auto& s) { return s.TrySetResult(2); }, false},
        {"TrySetException", [&](auto& s) { return s.TrySetException(secondError); }, false},
    };

    for (const First& first : firsts) {
        for (const Second& second : seconds) {
            SCOPED_TRACE(std::string(first.name) + " then " + second.name);
            // Each of the 2 × 4 = 8 pairs needs a fresh source, because a settled one cannot be
            // used again.
            TaskCompletionSource<int> source;
            first.complete(source);
            if (second.throws) {
                try {
                    second.complete(source);
                    // Records the failure without leaving the test, so the remaining pairs are
                    // still tried; the trace above tells which pair it was.
                    ADD_FAILURE() << "second completion accepted";
                } catch (const InvalidOperationError& error) {
                    EXPECT_STREQ(error.what(), kAlreadyCompleted);
                }
            } else {
                EXPECT_FALSE(second.complete(source));
            }
            // The task is fetched only after both attempts, which also shows that a source still
            // hands out its task and outcome once settled.
            Task<int> task = source.GetTask();
            EXPECT_EQ(task.IsFaulted(), first.faulted);
            if (first.faulted) {
                EXPECT_EQ(task.Exception(), firstError);
            } else {
                EXPECT_EQ(task.Result(), 1);
            }
        }
    }
}

TEST_F(TaskCompletionSourceTest, VoidSourceCompletesOnce) {
    TaskCompletionSource<> source;
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetResult());
    EXPECT_THROW(source.SetResult(), InvalidOperationError);
    EXPECT_TRUE(source.GetTask().IsCompleted());
    EXPECT_FALSE(source.GetTask().IsFaulted());
}

TEST_F(TaskCompletionSourceTest, NullErrorIsRejectedAndTheTaskStaysPending) {
    TaskCompletionSource<int> source;
    // Both methods throw for a null error, even the Try form, which otherwise reports a refusal by
    // returning false. The check comes before the task changes, so it can still be completed
    // afterwards.
    EXPECT_THROW(source.SetException(nullptr), ArgumentError);
    EXPECT_THROW(source.TrySetException(nullptr), ArgumentError);
    EXPECT_FALSE(source.GetTask().IsCompleted());
}

TEST_F(TaskCompletionSourceTest, CopiesShareOneTask) {
    TaskCompletionSource<int> source;
    TaskCompletionSource<int> copy = source;
    // Completing through the copy settles the task of the original as well, which is why the
    // original's own attempt to complete is then refused.
    copy.SetResult(5);
    EXPECT_EQ(source.GetTask(), copy.GetTask());
    EXPECT_EQ(source.GetTask().Result(), 5);
    EXPECT_FALSE(source.TrySetResult(6));
}

}  // namespace
}  // namespace gb::engine::async
