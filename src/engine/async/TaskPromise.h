#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/TaskProducer.h"

namespace gb::engine::async {

template <class T>
class Task;

namespace detail {

// What every Task coroutine's promise shares. The body starts at once (eager) and the frame
// destroys itself when the body ends; the outcome is published after that, so the task's
// continuations run once the frame (its locals and parameters) is gone.
template <class T>
class TaskPromiseBase {
    class FinalAwaiter {
    public:
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
            TaskProducer<T> producer = std::move(coroutine.promise().producer_);
            coroutine.destroy();
            producer.State()->Publish();
        }
        void await_resume() const noexcept {}
    };

public:
    TaskPromiseBase() : producer_(std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object() const { return Task<T>(producer_.State()); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() const noexcept { producer_.State()->StageException(std::current_exception()); }

protected:
    TaskState<T>& State() const noexcept { return *producer_.State(); }

private:
    TaskProducer<T> producer_;
};

// The promise of a Task coroutine returning a value.
template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->State().StageResult(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() const noexcept {}
};

}  // namespace detail
}  // namespace gb::engine::async
