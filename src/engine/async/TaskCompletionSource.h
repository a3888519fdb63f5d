#pragma once
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace gb::engine::async {

// Completes a task by hand, from any thread (a worker finishing I/O, a callback). Copies share
// one task. When every copy is gone before the task completed, the task is abandoned and the
// coroutines waiting for it are destroyed.
template <class T = void>
class TaskCompletionSource {
public:
    using Value = detail::TaskValue<T>;

    TaskCompletionSource() : producer_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(producer_.State()); }

    // Set* throw InvalidOperationError when the task already completed; TrySet* return false.
    void SetResult(Value value) requires(!std::is_void_v<T>) {
        if (!TrySetResult(std::move(value))) detail::TaskStateBase::ThrowAlreadyCompleted();
    }
    void SetResult() requires std::is_void_v<T> {
        if (!TrySetResult()) detail::TaskStateBase::ThrowAlreadyCompleted();
    }
    // ArgumentError when the error is null.
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) detail::TaskStateBase::ThrowAlreadyCompleted();
    }

    // The state is held locally: continuations running inline may destroy this source.
    bool TrySetResult(Value value) requires(!std::is_void_v<T>) {
        std::shared_ptr<detail::TaskState<T>> state = producer_.State();
        return state->TrySetResult(std::move(value));
    }
    bool TrySetResult() requires std::is_void_v<T> {
        std::shared_ptr<detail::TaskState<T>> state = producer_.State();
        return state->TrySetResult({});
    }
    bool TrySetException(std::exception_ptr error) {
        std::shared_ptr<detail::TaskState<T>> state = producer_.State();
        return state->TrySetException(std::move(error));
    }

private:
    detail::TaskProducer<T> producer_;
};

}  // namespace gb::engine::async
