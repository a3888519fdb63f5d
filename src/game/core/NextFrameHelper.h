#pragma once
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/async/Continuation.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::core {

// The queue that resumes next-frame waits: work enqueued in frame F runs in the
// first queue pass of a later frame, in enqueue order, never twice in one frame.
// Each engine has its own, on a hidden object kept across scene loads.
class NextFrameHelper : public engine::scene::Behaviour {
public:
    struct Job {
        std::int32_t frame;
        engine::async::detail::Continuation continuation;
    };

    // The engine's helper: its object is made, and its pass hooked into the frame, on first use.
    static NextFrameHelper& Of(engine::app::Engine& engine);

    void Enqueue(std::coroutine_handle<> continuation);
    void Enqueue(std::function<void()> continuation);
    // One queue pass; the engine calls it every frame after the routines.
    void RunQueue();
    std::size_t Pending() const { return queue_.size(); }

    void OnDestroy() override;

private:
    std::int32_t Frame() const;

    std::deque<Job> queue_;
};

}  // namespace gb::core
