#include "engine/async/MainThread.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::engine::async {
namespace {

struct MainThreadState {
    std::atomic<std::thread::id> id{};
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

MainThreadState& State() {
    static MainThreadState state;
    return state;
}

std::vector<std::function<void()>> TakePending() {
    std::lock_guard lock(State().mutex);
    return std::exchange(State().pending, {});
}

}  // namespace

void MainThread::SetCurrentAsMain() { State().id.store(std::this_thread::get_id()); }

bool MainThread::IsMainThread() { return State().id.load() == std::this_thread::get_id(); }

std::thread::id MainThread::Id() { return State().id.load(); }

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(State().mutex);
    State().pending.push_back(std::move(work));
}

std::size_t MainThread::RunPending() {
    if (Id() != std::thread::id() && !IsMainThread()) {
        throw InvalidOperationError("Main-thread work can only run on the main thread.");
    }
    std::vector<std::function<void()>> batch = TakePending();
    for (std::function<void()>& work : batch) {
        try {
            // Moved out so that what the work captured is released as soon as it has run.
            std::exchange(work, nullptr)();
        } catch (...) {
            core::Log::Exception(std::current_exception());
        }
    }
    return batch.size();
}

void MainThread::Clear() {
    // The taken work is destroyed outside the lock: it may own coroutines whose destruction posts.
    TakePending();
}

}  // namespace gb::engine::async
