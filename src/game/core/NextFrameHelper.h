#pragma once
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/async/Continuation.h"
#include "engine/scene/Behaviour.h"

namespace gb::core {

// The queue that resumes next-frame waits: work enqueued in frame F runs in the
// first queue pass of a later frame, in enqueue order, never twice in one frame.
class NextFrameHelper : public engine::scene::Behaviour {
public:
    struct Job {
        std::int32_t frame;
        engine::async::detail::Continuation continuation;
    };

    // At engine start: the helper's hidden object, kept across scene loads.
    static void Initialize();
    static void Enqueue(std::coroutine_handle<> continuation);
    static void Enqueue(std::function<void()> continuation);
    // One queue pass; the engine calls it every frame after the routines.
    static void RunQueue();
    static std::size_t Pending();

    void OnDestroy() override;

private:
    static std::deque<Job>& Queue();
};

}  // namespace gb::core
