#pragma once
#include <coroutine>
#include <functional>

namespace gb::engine::async::detail {

// Something waiting for a task: a suspended coroutine or a callback. It owns the coroutine:
// a continuation dropped without having run destroys the coroutine frame, so that chains
// waiting on a task that can no longer complete are freed instead of leaked.
class Continuation {
public:
    explicit Continuation(std::coroutine_handle<> coroutine) noexcept : coroutine_(coroutine) {}
    explicit Continuation(std::function<void()> callback) noexcept : callback_(std::move(callback)) {}
    Continuation(Continuation&& other) noexcept;
    Continuation& operator=(Continuation&&) = delete;
    ~Continuation();

    // Resumes the coroutine or calls the callback, once. An error escaping it is logged, so that
    // one failing continuation cannot keep the others of the same task from running.
    void Run() noexcept;
    // Gives up ownership of the coroutine without destroying it (it carries on elsewhere).
    void Release() noexcept { coroutine_ = {}; }

private:
    std::coroutine_handle<> coroutine_;
    std::function<void()> callback_;
};

}  // namespace gb::engine::async::detail
