#pragma once
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/async/Continuation.h"

namespace gb::engine::async::detail {

// The part of a task's shared state that does not depend on the result type: completion,
// the stored error and the continuations waiting for it. Thread-safe.
//
// Continuations run when the task completes: inline, in registration order, when it completes
// on the main thread (or no main thread was ever set); otherwise they are posted to the main
// thread together. The state owns waiting coroutines. Producers (sources and the task's own
// coroutine) are counted: when the last one goes away before completing, the task can never
// complete, so its continuations are dropped, which destroys the waiting coroutines and so
// breaks the cycle "state -> waiting frame -> task handle in that frame -> state".
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    bool IsCompleted() const noexcept { return completed_.load(std::memory_order_acquire); }
    bool IsFaulted() const noexcept { return IsCompleted() && error_ != nullptr; }
    // The error of a faulted task; null otherwise.
    std::exception_ptr Exception() const noexcept { return IsCompleted() ? error_ : nullptr; }
    // InvalidOperationError when not completed; rethrows the error of a faulted task.
    void ThrowIfNotSucceeded() const;

    // Runs the callback at once when already completed; an abandoned task drops it.
    void ContinueWith(std::function<void()> callback);
    // Registers a coroutine to resume on completion. False when already completed: the
    // coroutine continues without suspending. An abandoned task destroys the coroutine at once.
    bool Suspend(std::coroutine_handle<> coroutine);

    // ArgumentError when the error is null.
    bool TrySetException(std::exception_ptr error);
    // The coroutine's own outcome is stored first and published once its frame is gone.
    void StageException(std::exception_ptr error) noexcept { error_ = error; }
    void Publish();

    void AddProducer() noexcept { producers_.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseProducer() noexcept;

    [[noreturn]] static void ThrowAlreadyCompleted();

protected:
    // Owns the lock only while the task is still pending.
    std::unique_lock<std::mutex> LockIfPending();
    // Marks the task completed with the staged outcome and runs or posts its continuations.
    void Complete(std::unique_lock<std::mutex> lock);

private:
    // False when already completed; the continuation is then left to the caller.
    bool TryRegister(Continuation& continuation);
    static void Dispatch(std::vector<Continuation> continuations);

    mutable std::mutex mutex_;
    std::atomic<bool> completed_{false};
    bool abandoned_ = false;
    std::exception_ptr error_;  // written before completed_ is set, read only after
    std::vector<Continuation> continuations_;
    std::atomic<int> producers_{0};
};

}  // namespace gb::engine::async::detail
