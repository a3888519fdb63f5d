#pragma once
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace gb::engine::async {

namespace detail {

// Calls done once every task has completed (at once for no tasks), as a continuation of the
// task that completed last.
template <class T>
void OnAllCompleted(const std::vector<Task<T>>& tasks, std::function<void()> done) {
    if (tasks.empty()) {
        done();
        return;
    }
    auto remaining = std::make_shared<std::atomic<std::size_t>>(tasks.size());
    auto shared = std::make_shared<std::function<void()>>(std::move(done));
    for (const Task<T>& task : tasks) {
        task.ContinueWith([remaining, shared] {
            if (remaining->fetch_sub(1, std::memory_order_acq_rel) == 1) (*shared)();
        });
    }
}

}  // namespace detail

// Completes when every task has completed, with their results in list order. When any faulted,
// faults with the error of the first faulted task in list order. No tasks: completes at once.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    TaskCompletionSource<std::vector<T>> source;
    detail::OnAllCompleted(tasks, [source, tasks]() mutable {
        for (const Task<T>& task : tasks) {
            if (task.IsFaulted()) {
                source.SetException(task.Exception());
                return;
            }
        }
        try {
            std::vector<T> results;
            results.reserve(tasks.size());
            for (const Task<T>& task : tasks) results.push_back(task.Result());
            source.SetResult(std::move(results));
        } catch (...) {
            // Copying a result failed: report it rather than leave the task pending forever.
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace gb::engine::async
