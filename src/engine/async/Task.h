#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/TaskPromise.h"

namespace gb::engine::async {

template <class T>
class TaskCompletionSource;

// The result of an asynchronous operation, and the coroutine type that produces one. A Task is a
// handle: copies share one state. A Task coroutine starts at once and runs up to its first
// suspension; an error escaping its body faults its task, and `co_await` rethrows it.
//
// Continuations (awaiting coroutines, ContinueWith callbacks) run when the task completes: inline
// and in registration order inside the completing call when that happens on the main thread (or
// no main thread was ever set), otherwise posted to the main thread, where they run during a
// later MainThread::RunPending.
//
// Ownership: a coroutine frame destroys itself when its body ends. A task owns the coroutines
// waiting for it; when nothing is left that could complete it (its sources and its own coroutine
// are gone), the waiting coroutines are destroyed, which releases the tasks they wait on in turn.
// A chain leaks only when a task's last producer is reachable from nothing but the task's own
// waiters: a coroutine holding the TaskCompletionSource whose task it awaits (or a ContinueWith
// callback holding the source of its own task), or coroutines awaiting each other. Keep a source
// with the object that completes it, never in the chain that waits for it.
//
// A coroutine suspended on another awaitable (next frame, delay) belongs to that awaitable until
// it is resumed.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Value = detail::TaskValue<T>;

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<detail::TaskState<T>> state) noexcept : state_(std::move(state)) {}

        bool await_ready() const noexcept { return state_->IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> coroutine) const {
            // A local reference: the coroutine may resume on another thread, and destroy this
            // awaiter, before Suspend has returned.
            std::shared_ptr<detail::TaskState<T>> state = state_;
            return state->Suspend(coroutine);
        }
        T await_resume() const {
            if constexpr (std::is_void_v<T>) {
                state_->ThrowIfNotSucceeded();
            } else {
                return state_->Result();
            }
        }

    private:
        std::shared_ptr<detail::TaskState<T>> state_;
    };

    static Task FromResult(Value value) requires(!std::is_void_v<T>) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult({});
        return Task(std::move(state));
    }
    // ArgumentError when the error is null.
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task(std::move(state));
    }

    // Completed successfully or faulted.
    bool IsCompleted() const noexcept { return state_->IsCompleted(); }
    bool IsFaulted() const noexcept { return state_->IsFaulted(); }
    // The error of a faulted task; null otherwise.
    std::exception_ptr Exception() const noexcept { return state_->Exception(); }
    // Rethrows the error of a faulted task; InvalidOperationError when not completed yet.
    std::conditional_t<std::is_void_v<T>, void, std::add_lvalue_reference_t<const T>> Result() const {
        if constexpr (std::is_void_v<T>) {
            state_->ThrowIfNotSucceeded();
        } else {
            return state_->Result();
        }
    }
    // Runs the callback when the task completes, at once when it already has. An error escaping
    // the callback is logged.
    void ContinueWith(std::function<void()> callback) const { state_->ContinueWith(std::move(callback)); }

    Awaiter operator co_await() const noexcept { return Awaiter(state_); }

    // The same task: copies of one handle.
    friend bool operator==(const Task&, const Task&) = default;

private:
    friend class detail::TaskPromiseBase<T>;
    friend class TaskCompletionSource<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace gb::engine::async
