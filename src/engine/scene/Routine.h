#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/FrameAllocator.h"

namespace gb::engine::core {
class Clock;
}

namespace gb::engine::scene {

class Behaviour;

// Waits a routine can take. Game time is scaled by the time scale; real time is not.
struct NextFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct Until {
    std::function<bool()> condition;
};
struct While {
    std::function<bool()> condition;
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// What a suspended routine waits for; the world checks it once per frame.
struct RoutineWait {
    enum class Kind { None, Frame, GameTime, RealTime, Condition, Nested };
    Kind kind = Kind::None;
    std::int32_t frame = 0;
    double until = 0;
    std::function<bool()> condition;
    std::shared_ptr<bool> nestedFinished;  // Nested: the awaited routine's flag
};

// A frame-stepped coroutine owned by a behaviour. Created suspended; started with
// Behaviour::StartRoutine, which runs it up to its first wait. Its frame and its finished flag
// come from the frame allocator's free lists: a routine started on every attack reuses the
// memory of the one before.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Behaviour* owner = nullptr;
        std::shared_ptr<bool> finished = std::allocate_shared<bool>(async::FrameAllocatorOf<bool>(), false);
        std::uint64_t id = 0;      // the world's routine id, once started
        std::uint64_t waiter = 0;  // the routine awaiting this one as a nested routine

        static void* operator new(std::size_t size) { return async::FrameAllocator::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            async::FrameAllocator::Deallocate(frame, size);
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        const core::Clock& clock() const;

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealSeconds s);
        std::suspend_always await_transform(Until u);
        std::suspend_always await_transform(While w);
        std::suspend_always await_transform(Routine&& child);
        // Anything that can say whether it has finished: tasks, tweens, scene loads.
        template <class W>
            requires requires(const W& w) {
                { w.IsCompleted() } -> std::convertible_to<bool>;
            }
        std::suspend_always await_transform(const W& waitable) {
            return await_transform(Until{[waitable] { return waitable.IsCompleted(); }});
        }
        template <class W>
            requires requires(const W& w) {
                { w->isDone } -> std::convertible_to<bool>;
            }
        std::suspend_always await_transform(const W& operation) {
            return await_transform(Until{[operation] { return operation->isDone; }});
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    // Set once the routine has ended or was stopped.
    std::shared_ptr<bool> FinishedFlag() const { return handle_ ? handle_.promise().finished : nullptr; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace gb::engine::scene
