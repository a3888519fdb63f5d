#pragma once
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/TaskStateBase.h"

namespace gb::engine::async::detail {

// What a Task<void> stores as its result.
struct NoValue {};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, NoValue, T>;

// The state shared by a task's handles, its producers and its awaiters.
template <class T>
class TaskState : public TaskStateBase {
public:
    using Value = TaskValue<T>;

    bool TrySetResult(Value value) {
        std::unique_lock lock = LockIfPending();
        if (!lock) return false;
        value_.emplace(std::move(value));
        Complete(std::move(lock));
        return true;
    }

    // Only the task's own coroutine stages a result; no one reads it before Publish.
    void StageResult(Value value) { value_.emplace(std::move(value)); }

    const Value& Result() const {
        ThrowIfNotSucceeded();
        return *value_;
    }

private:
    std::optional<Value> value_;
};

}  // namespace gb::engine::async::detail
