#pragma once
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Error.h"

namespace gb::engine::async {

// Completes with the first task to complete, successfully or not; when some already have, with
// the first of those in list order. Throws ArgumentError for no tasks.
template <class T>
Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw ArgumentError("The tasks argument contains no tasks.");
    for (const Task<T>& task : tasks) {
        if (task.IsCompleted()) return Task<Task<T>>::FromResult(task);
    }
    TaskCompletionSource<Task<T>> source;
    for (const Task<T>& task : tasks) {
        task.ContinueWith([source, task]() mutable { source.TrySetResult(task); });
    }
    return source.GetTask();
}

}  // namespace gb::engine::async
