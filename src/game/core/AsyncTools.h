#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>

namespace gb::engine::app {
class Engine;
}

namespace gb::core {

// Waits for code written as tasks: `co_await asyncTools.GetAwaiter(0.25f)` continues
// after a quarter second of real time on the main thread; a wait of 0 continues in
// the next frame. Each engine has its own (the application container binds it): its
// timers, next-frame queue and thread pool are that engine's.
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

    // Made on the engine's main thread, which it records.
    explicit AsyncTools(engine::app::Engine& engine);
    // The engine's tools, made on first use.
    static AsyncTools& Of(engine::app::Engine& engine);

    std::int32_t MainThreadId() const { return mainThreadId_; }
    static bool IsMainThread();

    Wait GetAwaiter(float seconds);
    Wait GetAwaiter(int seconds) { return GetAwaiter(static_cast<float>(seconds)); }
    // Continue on the main thread / on the engine's thread pool.
    Wait ToMainThread();
    Wait ToThreadPool();

private:
    engine::app::Engine& engine_;
    std::shared_ptr<Awaiter> nextFrame_;
    std::shared_ptr<Awaiter> mainThread_;
    std::shared_ptr<Awaiter> threadPool_;
    std::int32_t mainThreadId_;
};

}  // namespace gb::core
