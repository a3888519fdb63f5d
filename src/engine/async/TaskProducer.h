#pragma once
#include <memory>
#include <utility>

#include "engine/async/TaskState.h"

namespace gb::engine::async::detail {

// A counted reference from something that may still complete a task (a source or the task's
// coroutine). When the last one goes away first, the task is abandoned.
template <class T>
class TaskProducer {
public:
    explicit TaskProducer(std::shared_ptr<TaskState<T>> state) noexcept : state_(std::move(state)) {
        state_->AddProducer();
    }
    TaskProducer(const TaskProducer& other) noexcept : state_(other.state_) {
        if (state_) state_->AddProducer();
    }
    TaskProducer(TaskProducer&& other) noexcept = default;
    TaskProducer& operator=(TaskProducer other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~TaskProducer() {
        if (state_) state_->ReleaseProducer();
    }

    const std::shared_ptr<TaskState<T>>& State() const noexcept { return state_; }

private:
    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace gb::engine::async::detail
