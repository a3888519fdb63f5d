#pragma once
#include <cstddef>
#include <functional>
#include <memory>

namespace gb::engine::async {

// A fixed set of worker threads running queued jobs in queue order (I/O, save packing).
// An error escaping a job is logged and the worker carries on.
class ThreadPool {
public:
    // Throws ArgumentError when threads is 0.
    explicit ThreadPool(std::size_t threads);
    // Runs every job still queued, including jobs queued by those jobs, then joins the threads.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Thread-safe.
    void Enqueue(std::function<void()> job);

    // The engine's pool of two threads, created on first use.
    static ThreadPool& Shared();

private:
    struct Workers;
    std::unique_ptr<Workers> workers_;
};

}  // namespace gb::engine::async
