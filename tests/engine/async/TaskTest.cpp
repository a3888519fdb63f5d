/*
 * Checks how a coroutine task starts, suspends, resumes and passes on results and errors. A body
 * runs at once up to its first real wait. Completion on the main thread runs the continuations
 * before the completing call returns, while completion on a worker leaves them for the next
 * RunPending. The small coroutines between the tests write their progress into vectors or
 * variables owned by the test, which therefore have to outlive them.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <string>
#include <thread>
#include <vector>

#include "AsyncFixture.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::engine::async {
namespace {

using TaskTest = AsyncFixture;

Task<int> AddOne(Task<int> input, std::vector<std::string>& steps) {
    steps.push_back("start");
    int value = co_await input;
    steps.push_back("resumed");
    co_return value + 1;
}

// The name is taken by value so that it is stored in the frame. A reference to the temporary
// string made by the caller would dangle once the coroutine had suspended.
Task<> Record(Task<> input, std::vector<std::string>& order, std::string name) {
    co_await input;
    order.push_back(name);
}

// Waits on the inner coroutine and not on the input itself, so "outer" can be written only after
// "inner" is finished.
Task<> Chain(Task<> input, std::vector<std::string>& order) {
    co_await Record(input, order, "inner");
    order.push_back("outer");
}

TEST_F(TaskTest, BodyRunsAtOnceUpToItsFirstSuspension) {
    TaskCompletionSource<int> source;
    std::vector<std::string> steps;
    Task<int> task = AddOne(source.GetTask(), steps);

    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(task.IsCompleted());
    try {
        task.Result();
        ADD_FAILURE() << "Result of a pending task returned";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The task has not completed yet.");
    }

    // Resumes the body inside this call: the step is recorded and 41 + 1 is stored before it
    // returns.
    source.SetResult(41);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AwaitingACompletedTaskContinuesWithoutSuspending) {
    std::vector<std::string> steps;
    Task<int> task = AddOne(Task<int>::FromResult(1), steps);

    EXPECT_EQ(steps, (std::vector<std::string>{"start", "resumed"}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, MainThreadCompletionRunsContinuationsInlineInRegistrationOrder) {
    TaskCompletionSource<> source;
    std::vector<std::string> order;
    Task<> first = Record(source.GetTask(), order, "first");
    source.GetTask().ContinueWith([&] { order.push_back("callback"); });
    // Only the inner coroutine waits on the source. The outer one continues as soon as that
    // finishes, which puts "inner" and "outer" next to each other, ahead of "last".
    Task<> chained = Chain(source.GetTask(), order);
    Task<> last = Record(source.GetTask(), order, "last");

    source.SetResult();

    // Everything ran inside SetResult: whole chains complete before it returns.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "callback", "inner", "outer", "last"}));
    EXPECT_TRUE(chained.IsCompleted());
    // Nothing was posted, because completion on the main thread does not go through the queue.
    EXPECT_EQ(MainThread::RunPending(), 0u);
    bool lateRan = false;
    // Registered after completion, so it runs on the spot instead of waiting for an event that has
    // already passed.
    source.GetTask().ContinueWith([&] { lateRan = true; });
    EXPECT_TRUE(lateRan);
}

Task<int> ResumeAndNoteThread(Task<int> input, std::thread::id& resumedOn) {
    int value = co_await input;
    resumedOn = std::this_thread::get_id();
    co_return value;
}

TEST_F(TaskTest, WorkerCompletionResumesOnTheMainThreadInALaterRunPending) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    Task<int> task = ResumeAndNoteThread(source.GetTask(), resumedOn);
    bool callbackRan = false;
    source.GetTask().ContinueWith([&] { callbackRan = true; });

    std::thread worker([&] { source.SetResult(7); });
    worker.join();
    // The source's task is completed as soon as the worker has set it; only what follows from it
    // waits for the main thread. That is why the waiting coroutine's task is still pending.
    EXPECT_TRUE(source.GetTask().IsCompleted());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(callbackRan);

    // The resumption and the callback arrive as one posted item, so the count is 1 although both
    // run.
    EXPECT_EQ(MainThread::RunPending(), 1u);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_TRUE(callbackRan);
    EXPECT_EQ(task.Result(), 7);
}

Task<int> Leaf(Task<> trigger) {
    co_await trigger;
    throw ArgumentError("wheel missing");
}

// The await rethrows the error from Leaf, so the multiplication is never reached and this task
// becomes faulted in turn.
Task<int> Middle(Task<> trigger) { co_return 2 * co_await Leaf(trigger); }

Task<std::string> Top(Task<> trigger) {
    try {
        co_return std::to_string(co_await Middle(trigger));
    } catch (const ArgumentError& error) {
        // The message is copied into a string while the exception still exists, so the result does
        // not depend on it. Having caught the error, the task completes normally.
        co_return std::string("caught ") + error.what();
    }
}

TEST_F(TaskTest, ErrorsPropagateThroughTwoLevelsOfAwait) {
    struct Case {
        const char* name;
        bool failBeforeSuspending;
    };
    for (Case c : {Case{"throws before suspending", true}, Case{"throws after resuming", false}}) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<> trigger;
        // Completing the trigger first makes the whole chain run inside the calls below, so the
        // error is thrown before anything has suspended. Otherwise it is thrown during SetResult,
        // further down.
        if (c.failBeforeSuspending) trigger.SetResult();

        // Started separately from the one inside Top, so that the same failure can be seen
        // uncaught here and caught there.
        Task<int> middle = Middle(trigger.GetTask());
        Task<std::string> top = Top(trigger.GetTask());
        if (!c.failBeforeSuspending) {
            EXPECT_FALSE(top.IsCompleted());
            trigger.SetResult();
        }

        EXPECT_TRUE(middle.IsFaulted());
        EXPECT_THROW(middle.Result(), ArgumentError);
        EXPECT_EQ(top.Result(), "caught wheel missing");
        EXPECT_FALSE(top.IsFaulted());
    }
}

TEST_F(TaskTest, FactoriesMakeCompletedTasks) {
    Task<std::string> value = Task<std::string>::FromResult("gear");
    EXPECT_TRUE(value.IsCompleted());
    EXPECT_FALSE(value.IsFaulted());
    EXPECT_EQ(value.Exception(), nullptr);
    EXPECT_EQ(value.Result(), "gear");

    Task<> done = Task<>::CompletedTask();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_NO_THROW(done.Result());

    std::exception_ptr error = std::make_exception_ptr(IoError("disk gone"));
    Task<int> faulted = Task<int>::FromException(error);
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_TRUE(faulted.IsFaulted());
    // The stored exception is the same object that was passed in, not a copy of it.
    EXPECT_EQ(faulted.Exception(), error);
    EXPECT_THROW(faulted.Result(), IoError);

    EXPECT_THROW(Task<int>::FromException(nullptr), ArgumentError);
}

TEST_F(TaskTest, FailingContinuationIsLoggedAndTheOthersStillRun) {
    core::LogCapture log;
    TaskCompletionSource<> source;
    std::vector<std::string> order;
    source.GetTask().ContinueWith([] { throw InvalidOperationError("broken callback"); });
    // Registered after the failing callback, so its completion shows that the remaining
    // continuations were still run.
    Task<> waiter = Record(source.GetTask(), order, "waiter");

    // The error of a continuation goes to the log and does not reach the code that completes the
    // task.
    EXPECT_NO_THROW(source.SetResult());
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_TRUE(log.Contains("InvalidOperationError: broken callback"));
}

// Keeps the coroutine until the test resumes it, as a next-frame wait does.
struct ResumeLater {
    std::vector<std::coroutine_handle<>>& waiting;
    // Never ready, so each await suspends, even when the coroutine could have gone on at once.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const { waiting.push_back(coroutine); }
    void await_resume() const noexcept {}
};

Task<int> WaitFrames(std::vector<std::coroutine_handle<>>& waiting, int frames) {
    for (int i = 0; i < frames; ++i) co_await ResumeLater{waiting};
    co_return frames;
}

TEST_F(TaskTest, AwaitsAnyStandardAwaitable) {
    std::vector<std::coroutine_handle<>> waiting;
    Task<int> task = WaitFrames(waiting, 2);

    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_FALSE(task.IsCompleted());
        std::coroutine_handle<> next = waiting.back();
        // Emptied before resuming, because the coroutine adds its next handle to this same vector
        // during resume; clearing afterwards would lose that handle.
        waiting.clear();
        next.resume();
    }
    // After the second resume the loop has ended and no new handle was added, so the task holds
    // its result of 2.
    EXPECT_TRUE(waiting.empty());
    EXPECT_EQ(task.Result(), 2);
}

}  // namespace
}  // namespace gb::engine::async
