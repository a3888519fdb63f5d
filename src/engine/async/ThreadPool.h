#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>

namespace gb::engine::async {

// A fixed set of worker threads running queued jobs in queue order (I/O, save packing).
// An error escaping a job is logged and the worker carries on. Each engine owns one
// (Engine::threadPool()); services that need it receive it.
class ThreadPool {
public:
    // Throws ArgumentError when threads is 0.
    explicit ThreadPool(std::size_t threads);
    // Requests the stop token, so that a job waiting on the network gives up, then runs every
    // job still queued, including jobs queued by those jobs, and joins the threads. Quitting
    // therefore never waits for a slow server, and work that must finish (saves) still does.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Thread-safe.
    void Enqueue(std::function<void()> job);

    // Requested once the pool is being destroyed. Jobs blocked on outside I/O watch it.
    std::stop_token StopToken() const;

private:
    struct Workers;
    std::unique_ptr<Workers> workers_;
};

}  // namespace gb::engine::async
