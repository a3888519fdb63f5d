/*
 * Checks when the frames of waiting coroutines are destroyed, by placing a local in them whose
 * destructor raises a counter in the test. A frame goes away when its body finishes, or when
 * whatever could have resumed it is gone. Holding the coroutine's own task does not keep the frame
 * alive, and a task abandoned in this way stays uncompleted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include "AsyncFixture.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

// Run under LeakSanitizer: every frame these tests create must be freed.
namespace gb::engine::async {
namespace {

using TaskLifetimeTest = AsyncFixture;

// The counter is held by reference and written when the frame dies, so it has to outlive the
// coroutine; the tests declare it first for that reason.
Task<int> WaitCounted(Task<int> input, int& destroyed) {
    DestructionCounter local{destroyed};
    co_return co_await input;
}

Task<int> WaitTwoLevels(Task<int> input, int& destroyed) {
    DestructionCounter local{destroyed};
    co_return co_await WaitCounted(input, destroyed);
}

TEST_F(TaskLifetimeTest, FrameIsDestroyedBeforeTheTasksContinuationsRun) {
    int destroyed = 0;
    TaskCompletionSource<int> source;
    Task<int> task = WaitCounted(source.GetTask(), destroyed);
    // Starts at −1 to tell a continuation that never ran from one that ran before the frame was
    // destroyed, which would store 0.
    int destroyedWhenContinued = -1;
    task.ContinueWith([&] { destroyedWhenContinued = destroyed; });

    source.SetResult(3);
    EXPECT_EQ(destroyedWhenContinued, 1);
    EXPECT_EQ(task.Result(), 3);
}

TEST_F(TaskLifetimeTest, DroppingAnUncompletedSourceDestroysTheWaitingChain) {
    int destroyed = 0;
    auto callbackCapture = std::make_shared<int>(0);
    std::weak_ptr<int> callbackCaptureAlive = callbackCapture;
    std::optional<TaskCompletionSource<int>> source(std::in_place);
    Task<int> chain = WaitTwoLevels(source->GetTask(), destroyed);
    chain.ContinueWith([callbackCapture] {});
    // Leaves the callback holding the only strong reference, so the weak pointer expires exactly
    // when the callback is freed.
    callbackCapture.reset();
    ASSERT_EQ(destroyed, 0);

    // The source was all that could wake the inner coroutine, and the inner one all that could
    // wake the outer. Dropping it therefore frees both frames, giving a count of 2, and the
    // callback with them.
    source.reset();

    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(callbackCaptureAlive.expired());
    EXPECT_FALSE(chain.IsCompleted());
}

TEST_F(TaskLifetimeTest, AwaitingAnAbandonedTaskDestroysTheCoroutineAtOnce) {
    int destroyed = 0;
    // The temporary source is gone at the end of this statement, so the task can no longer
    // complete by the time it is awaited.
    Task<int> orphan = TaskCompletionSource<int>().GetTask();

    Task<int> waiter = WaitCounted(orphan, destroyed);

    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(waiter.IsCompleted());
}

TEST_F(TaskLifetimeTest, ClearedPostedContinuationDestroysTheCoroutine) {
    int destroyed = 0;
    TaskCompletionSource<int> source;
    Task<int> task = WaitCounted(source.GetTask(), destroyed);
    // Completing on a worker only posts the resumption, so the frame is still alive after the join
    // and belongs to the queued item. Clearing the queue destroys it without resuming it.
    std::thread worker([&] { source.SetResult(1); });
    worker.join();
    ASSERT_EQ(destroyed, 0);

    MainThread::Clear();

    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(task.IsCompleted());
}

}  // namespace
}  // namespace gb::engine::async
