#pragma once
#include <cstddef>
#include <functional>
#include <thread>

namespace gb::engine::async {

// The thread that runs the frame loop. Work posted from any thread runs there when the
// loop calls RunPending; asynchronous continuations that complete elsewhere resume this way.
class MainThread {
public:
    MainThread() = delete;

    static void SetCurrentAsMain();
    static bool IsMainThread();
    // The main thread's id; a default id while no main thread was set.
    static std::thread::id Id();

    // Thread-safe.
    static void Post(std::function<void()> work);
    // Runs the work posted before this call began, in post order; work posted meanwhile waits
    // for the next call. An error escaping one piece of work is logged and the others still run.
    // Returns how many ran. Throws InvalidOperationError on any thread but the main thread.
    static std::size_t RunPending();
    // Drops pending work without running it (test teardown).
    static void Clear();
};

}  // namespace gb::engine::async
