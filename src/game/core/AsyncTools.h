#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>

namespace gb::core {

// Waits for code written as tasks: `co_await AsyncTools::GetAwaiter(0.25f)` continues
// after a quarter second of real time on the main thread; a wait of 0 continues in
// the next frame.
class AsyncTools {
public:
    // Something a task can wait on.
    class Awaiter {
    public:
        virtual ~Awaiter() = default;
        virtual bool IsCompleted() const = 0;
        virtual void OnCompleted(std::coroutine_handle<> continuation) = 0;
        void GetResult() {}
    };

    // The awaitable form of an Awaiter.
    class Wait {
    public:
        explicit Wait(std::shared_ptr<Awaiter> awaiter) : awaiter_(std::move(awaiter)) {}
        bool await_ready() const { return awaiter_->IsCompleted(); }
        void await_suspend(std::coroutine_handle<> continuation) const { awaiter_->OnCompleted(continuation); }
        void await_resume() const { awaiter_->GetResult(); }
        Awaiter& awaiter() const { return *awaiter_; }

    private:
        std::shared_ptr<Awaiter> awaiter_;
    };

    // At engine start: records this thread as the main thread and makes the shared waiters.
    static void Initialize();
    static std::int32_t MainThreadId();
    static bool IsMainThread();

    static Wait GetAwaiter(float seconds);
    static Wait GetAwaiter(int seconds) { return GetAwaiter(static_cast<float>(seconds)); }
    // Continue on the main thread / on the thread pool.
    static Wait ToMainThread();
    static Wait ToThreadPool();
};

}  // namespace gb::core
