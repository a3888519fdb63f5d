/*
 * Completing a task moves its continuations out of the state under the mutex and runs them after
 * unlocking, so a continuation may call back into the same task. Setters reach Complete through
 * LockIfPending, while a coroutine's outcome is staged first and arrives through Publish. The
 * mutex guards the continuation list and the abandoned flag. Losing the last producer takes the
 * list out in the same way, but drops it instead of running it.
 */
#include "engine/async/TaskStateBase.h"

#include <memory>
#include <thread>
#include <utility>

#include "engine/async/MainThread.h"
#include "engine/core/Error.h"

namespace gb::engine::async::detail {
namespace {

void RunAll(std::vector<Continuation>& continuations) {
    for (Continuation& continuation : continuations) continuation.Run();
}

}  // namespace

void TaskStateBase::ThrowIfNotSucceeded() const {
    if (!IsCompleted()) throw InvalidOperationError("The task has not completed yet.");
    if (error_) std::rethrow_exception(error_);
}

void TaskStateBase::ThrowAlreadyCompleted() {
    throw InvalidOperationError(
        "An attempt was made to transition a task to a final state when it had already completed.");
}

void TaskStateBase::ContinueWith(std::function<void()> callback) {
    Continuation continuation(std::move(callback));
    // TryRegister leaves the continuation untouched when it returns false, so it can still run
    // here, on the calling thread.
    if (!TryRegister(continuation)) continuation.Run();
}

bool TaskStateBase::Suspend(std::coroutine_handle<> coroutine) {
    Continuation continuation(coroutine);
    if (TryRegister(continuation)) return true;
    // Already completed: the coroutine carries on without suspending, so this does not own it.
    continuation.Release();
    return false;
}

bool TaskStateBase::TryRegister(Continuation& continuation) {
    std::unique_lock lock(mutex_);
    // Checked under the lock Complete also takes; otherwise a continuation could be added just
    // after the list was taken and never run. The mutex gives the ordering, so a relaxed load is
    // enough.
    if (completed_.load(std::memory_order_relaxed)) return false;
    if (!abandoned_) {
        continuations_.push_back(std::move(continuation));
        return true;
    }
    // Destroying the continuation may run destructors that lock this mutex again, so it must be
    // free first.
    lock.unlock();
    // Nothing can complete an abandoned task any more: drop the continuation now (destroying a
    // waiting coroutine) rather than keep it in a cycle with the task handle its frame holds.
    Continuation dropped(std::move(continuation));
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) throw ArgumentError("The exception of a faulted task cannot be null.");
    std::unique_lock lock = LockIfPending();
    if (!lock) return false;
    error_ = std::move(error);
    Complete(std::move(lock));
    return true;
}

void TaskStateBase::Publish() { Complete(std::unique_lock(mutex_)); }

std::unique_lock<std::mutex> TaskStateBase::LockIfPending() {
    std::unique_lock lock(mutex_);
    // Callers test the returned lock: one that no longer owns the mutex means the task had already
    // completed.
    if (completed_.load(std::memory_order_relaxed)) lock.unlock();
    return lock;
}

void TaskStateBase::Complete(std::unique_lock<std::mutex> lock) {
    // The outcome is written before this release store, so a thread that sees true through
    // IsCompleted also sees the result or error.
    completed_.store(true, std::memory_order_release);
    std::vector<Continuation> continuations = std::exchange(continuations_, {});
    lock.unlock();
    Dispatch(std::move(continuations));
}

void TaskStateBase::Dispatch(std::vector<Continuation> continuations) {
    if (continuations.empty()) return;
    if (MainThread::Id() == std::thread::id() || MainThread::IsMainThread()) {
        RunAll(continuations);
        return;
    }
    // The lambda may be copied; sharing the list keeps the continuations, which own coroutines,
    // from being copied with it.
    auto posted = std::make_shared<std::vector<Continuation>>(std::move(continuations));
    MainThread::Post([posted] { RunAll(*posted); });
}

void TaskStateBase::ReleaseProducer() noexcept {
    // fetch_sub returns the count before the decrement, so 1 means this was the last producer.
    if (producers_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    std::vector<Continuation> dropped;
    {
        std::lock_guard lock(mutex_);
        if (completed_.load(std::memory_order_relaxed)) return;
        abandoned_ = true;
        dropped = std::exchange(continuations_, {});
    }
    // Destroyed outside the lock: destroying a waiting frame releases further tasks in turn.
}

}  // namespace gb::engine::async::detail
