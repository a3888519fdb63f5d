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
    auto owned = std::make_shared<Continuation>(h);
    return [owned] { owned->Run(); };
}

class NextFrameWaiter : public AsyncTools::Awaiter {
public:
    bool IsCompleted() const override { return false; }
    void OnCompleted(std::coroutine_handle<> c) override { NextFrameHelper::Enqueue(c); }
};

class DelayWaiter : public AsyncTools::Awaiter {
public:
    DelayWaiter(float seconds, bool hasContext) : seconds_(seconds), hasContext_(hasContext) {}
    bool IsCompleted() const override { return seconds_ <= 0; }
    void OnCompleted(std::coroutine_handle<> c) override {
        auto& engine = engine::app::Engine::Current();
        const auto milliseconds = static_cast<std::int64_t>(static_cast<double>(seconds_) * 1000.0);
        auto resume = Resumer(c);
        bool post = hasContext_;
        engine.timers().Schedule(engine.clock().realtimeSinceStartup() + static_cast<double>(milliseconds) / 1000.0,
                                 [resume, post] {
                                     if (post)
                                         MainThread::Post(resume);
                                     else
                                         resume();
                                 });
    }

private:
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
    bool IsCompleted() const override { return !MainThread::IsMainThread(); }
    void OnCompleted(std::coroutine_handle<> c) override {
        engine::app::Engine::Current().threadPool().Enqueue(Resumer(c));
    }
};

struct SharedWaiters {
    std::shared_ptr<AsyncTools::Awaiter> nextFrame = std::make_shared<NextFrameWaiter>();
    std::shared_ptr<AsyncTools::Awaiter> mainThread = std::make_shared<MainThreadWaiter>();
    std::shared_ptr<AsyncTools::Awaiter> threadPool = std::make_shared<ThreadPoolWaiter>();
    std::int32_t mainThreadId = 0;
};

SharedWaiters& Shared() {
    static SharedWaiters waiters;
    return waiters;
}

}  // namespace

void AsyncTools::Initialize() {
    MainThread::SetCurrentAsMain();
    Shared() = SharedWaiters{};
    Shared().mainThreadId = static_cast<std::int32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

std::int32_t AsyncTools::MainThreadId() { return Shared().mainThreadId; }

bool AsyncTools::IsMainThread() { return MainThread::IsMainThread(); }

AsyncTools::Wait AsyncTools::GetAwaiter(float seconds) {
    // Only the main thread has a continuation context.
    const bool hasContext = MainThread::IsMainThread();
    if (seconds <= 0 && hasContext) return Wait(Shared().nextFrame);
    return Wait(std::make_shared<DelayWaiter>(seconds, hasContext));
}

AsyncTools::Wait AsyncTools::ToMainThread() { return Wait(Shared().mainThread); }

AsyncTools::Wait AsyncTools::ToThreadPool() { return Wait(Shared().threadPool); }

}  // namespace gb::core
