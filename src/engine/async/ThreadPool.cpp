/*
 * Jobs travel from Enqueue through one mutex-guarded deque to worker threads looping in Run. The
 * threads hold a raw pointer to Workers, which stays valid because its destructor joins them
 * before the members are destroyed.
 */
#include "engine/async/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace gb::engine::async {

struct ThreadPool::Workers {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::stop_source stop;
    bool stopping = false;
    std::vector<std::thread> threads;

    // Also runs when starting a thread failed half-way, so started threads never outlive the pool.
    ~Workers() {
        stop.request_stop();
        {
            std::lock_guard lock(mutex);
            // Set under the mutex, or a worker that had just found nothing to do could miss the
            // notification, sleep on and block the join.
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Run() {
        for (;;) {
            // Declared inside the loop, so whatever a job captured is destroyed before the worker
            // waits for the next one.
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // An empty queue after the wait means the pool is stopping. While jobs remain they
                // are still taken, which drains the queue before the threads exit.
                if (jobs.empty()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            try {
                job();
            } catch (...) {
                core::Log::Exception(std::current_exception());
            }
        }
    }
};

ThreadPool::ThreadPool(std::size_t threads) : workers_(std::make_unique<Workers>()) {
    if (threads == 0) throw ArgumentError("A thread pool needs at least one thread.");
    Workers* workers = workers_.get();
    workers->threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) workers->threads.emplace_back([workers] { workers->Run(); });
}

ThreadPool::~ThreadPool() = default;

void ThreadPool::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(workers_->mutex);
        workers_->jobs.push_back(std::move(job));
    }
    // Notifying after the unlock spares the woken worker from blocking on a mutex still held here.
    workers_->wake.notify_one();
}

std::stop_token ThreadPool::StopToken() const {
    return workers_->stop.get_token();
}

}  // namespace gb::engine::async
