#include "game/core/NextFrameHelper.h"

#include "engine/app/Engine.h"
#include "engine/scene/Ref.h"

namespace gb::core {
namespace {
engine::scene::Ref<NextFrameHelper> g_helper;
}

std::deque<NextFrameHelper::Job>& NextFrameHelper::Queue() {
    static std::deque<Job> queue;
    return queue;
}

void NextFrameHelper::Initialize() {
    auto& engine = engine::app::Engine::Current();
    Queue().clear();
    auto& object = engine.world().CreateGameObject("NextFrameHelper", &engine.world().persistentScene());
    g_helper = &object.AddComponent<NextFrameHelper>();
    engine.AddStageHook(engine::app::FrameStage::NextFrame, [] { RunQueue(); });
}

void NextFrameHelper::Enqueue(std::coroutine_handle<> continuation) {
    Queue().push_back({engine::app::Engine::Current().clock().frameCount(), engine::async::detail::Continuation(continuation)});
}

void NextFrameHelper::Enqueue(std::function<void()> continuation) {
    Queue().push_back(
        {engine::app::Engine::Current().clock().frameCount(), engine::async::detail::Continuation(std::move(continuation))});
}

void NextFrameHelper::RunQueue() {
    if (!g_helper) return;
    auto& queue = Queue();
    const std::int32_t frame = engine::app::Engine::Current().clock().frameCount();
    while (!queue.empty() && queue.front().frame != frame) {
        Job job = std::move(queue.front());
        queue.pop_front();
        job.continuation.Run();
    }
}

std::size_t NextFrameHelper::Pending() { return Queue().size(); }

// Waiting coroutines go with the queue, so none outlives the engine.
void NextFrameHelper::OnDestroy() { Queue().clear(); }

}  // namespace gb::core
