/*
 * Combines result-less tasks into one that completes after all of them, by way of a shared
 * completion callback.
 */
#include "engine/async/WhenAll.h"

namespace gb::engine::async {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    TaskCompletionSource<> source;
    // Captured by value, as the callback may run after this function has returned.
    detail::OnAllCompleted(tasks, [source, tasks]() mutable {
        for (const Task<>& task : tasks) {
            if (task.IsFaulted()) {
                source.SetException(task.Exception());
                return;
            }
        }
        source.SetResult();
    });
    return source.GetTask();
}

}  // namespace gb::engine::async
