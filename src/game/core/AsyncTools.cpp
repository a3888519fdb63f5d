/*
 * Supplies awaiters with which a coroutine waits for a frame or a time, or moves to the main
 * thread or the pool. Each awaiter tells through IsCompleted whether a wait is needed, and
 * OnCompleted hands the coroutine to whatever will resume it: the next-frame helper, a timer, the
 * main-thread queue or the pool. The three without a duration are created once per AsyncTools and
 * shared, while a delay gets its own.
 */
#include "game/core/AsyncTools.h"

#include <functional>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/async/Continuation.h"
#include "engine/async/MainThread.h"
#include "engine/async/ThreadPool.h"
#include "game/core/NextFrameHelper.h"

namespace gb::core {
using engine::async::MainThread;
using engine::async::detail::Continuation;

namespace {

// Shares a waiting coroutine between the callbacks that may resume it; whichever
// runs first resumes it, and a callback dropped unrun destroys it.
std::function<void()> Resumer(std::coroutine_handle<> h) {
    // std::function needs a copyable target, so the copies share one Continuation instead of each
    // owning the coroutine.
    auto owned = std::make_shared<Continuation>(h);
    return [owned] { owned->Run(); };
}

class NextFrameWaiter : public AsyncTools::Awaiter {
public:
    explicit NextFrameWaiter(engine::app::Engine& engine) : engine_(engine) {}
    bool IsCompleted() const override { return false; }
    void OnCompleted(std::coroutine_handle<> c) override { NextFrameHelper::Of(engine_).Enqueue(c); }

private:
    engine::app::Engine& engine_;
};

class DelayWaiter : public AsyncTools::Awaiter {
public:
    DelayWaiter(engine::app::Engine& engine, float seconds, bool hasContext)
        : engine_(engine), seconds_(seconds), hasContext_(hasContext) {}
    // A delay of zero or less counts as already over.
    bool IsCompleted() const override { return seconds_ <= 0; }
    void OnCompleted(std::coroutine_handle<> c) override {
        auto& engine = engine_;
        // Cut to whole milliseconds: 0.0015 seconds waits 1 ms.
        const auto milliseconds = static_cast<std::int64_t>(static_cast<double>(seconds_) * 1000.0);
        auto resume = Resumer(c);
        // Copied, so the callback does not depend on this waiter still existing when the timer
        // fires.
        bool post = hasContext_;
        engine.timers().Schedule(engine.clock().realtimeSinceStartup() + static_cast<double>(milliseconds) / 1000.0,
                                 [resume, post] {
                                     // A wait begun on the main thread resumes there; any other
                                     // resumes right in the timer callback.
                                     if (post)
                                         MainThread::Post(resume);
                                     else
                                         resume();
                                 });
    }

private:
    engine::app::Engine& engine_;
    float seconds_;
    bool hasContext_;
};

class MainThreadWaiter : public AsyncTools::Awaiter {
public:
    bool IsCompleted() const override { return MainThread::IsMainThread(); }
    void OnCompleted(std::coroutine_handle<> c) override { MainThread::Post(Resumer(c)); }
};

class ThreadPoolWaiter : public AsyncTools::Awaiter {
public:
    explicit ThreadPoolWaiter(engine::app::Engine& engine) : engine_(engine) {}
    // Any thread but the main one counts as the pool, so no switch is asked for from there.
    bool IsCompleted() const override { return !MainThread::IsMainThread(); }
    void OnCompleted(std::coroutine_handle<> c) override { engine_.threadPool().Enqueue(Resumer(c)); }

private:
    engine::app::Engine& engine_;
};

}  // namespace

AsyncTools::AsyncTools(engine::app::Engine& engine)
    : engine_(engine),
      nextFrame_(std::make_shared<NextFrameWaiter>(engine)),
      mainThread_(std::make_shared<MainThreadWaiter>()),
      threadPool_(std::make_shared<ThreadPoolWaiter>(engine)),
      mainThreadId_(static_cast<std::int32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()))) {}

// Creates the tools on first use and leaves them with the engine, so later calls find the same
// instance.
AsyncTools& AsyncTools::Of(engine::app::Engine& engine) {
    if (auto* tools = engine.FindService<AsyncTools>()) return *tools;
    return engine.SetService(std::make_unique<AsyncTools>(engine));
}

bool AsyncTools::IsMainThread() { return MainThread::IsMainThread(); }

AsyncTools::Wait AsyncTools::GetAwaiter(float seconds) {
    // Only the main thread has a continuation context.
    const bool hasContext = MainThread::IsMainThread();
    // On the main thread zero or less means the next frame; elsewhere it makes a DelayWaiter that
    // is already completed.
    if (seconds <= 0 && hasContext) return Wait(nextFrame_);
    return Wait(std::make_shared<DelayWaiter>(engine_, seconds, hasContext));
}

AsyncTools::Wait AsyncTools::ToMainThread() {
    return Wait(mainThread_);
}

AsyncTools::Wait AsyncTools::ToThreadPool() {
    return Wait(threadPool_);
}

}  // namespace gb::core
