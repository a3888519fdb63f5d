/*
 * Keeps one work queue per engine and drains it from a hook in the NextFrame stage. Each job
 * carries the frame it was queued in, which lets a pass stop at work added during that same frame.
 */
#include "game/core/NextFrameHelper.h"

#include "engine/app/Engine.h"
#include "engine/scene/Ref.h"

namespace gb::core {
namespace {
// The engine's link to its helper; the helper itself lives in the world.
struct HelperLink {
    engine::scene::Ref<NextFrameHelper> helper;
};
}  // namespace

NextFrameHelper& NextFrameHelper::Of(engine::app::Engine& engine) {
    auto* link = engine.FindService<HelperLink>();
    if (link && link->helper) return *link->helper;
    if (!link) {
        link = &engine.SetService(std::make_unique<HelperLink>());
        // Added only when the link is first made, so a recreated helper does not get a second pass
        // per frame. The hook looks the helper up each time because it may have been replaced.
        engine.AddStageHook(engine::app::FrameStage::NextFrame, [&engine] {
            if (auto* live = engine.FindService<HelperLink>(); live && live->helper) live->helper->RunQueue();
        });
    }
    auto& world = engine.world();
    auto& object = world.CreateGameObject("NextFrameHelper", &world.persistentScene());
    link->helper = &object.AddComponent<NextFrameHelper>();
    return *link->helper;
}

std::int32_t NextFrameHelper::Frame() const {
    return gameObject().world().clock().frameCount();
}

void NextFrameHelper::Enqueue(std::coroutine_handle<> continuation) {
    queue_.push_back({Frame(), engine::async::detail::Continuation(continuation)});
}

void NextFrameHelper::Enqueue(std::function<void()> continuation) {
    queue_.push_back({Frame(), engine::async::detail::Continuation(std::move(continuation))});
}

void NextFrameHelper::RunQueue() {
    const std::int32_t frame = Frame();
    // Jobs sit in frame order: with frames 7, 7, 8 queued, a pass in frame 8 runs two and leaves
    // the third.
    while (!queue_.empty() && queue_.front().frame != frame) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        job.continuation.Run();
    }
}

// Waiting coroutines go with the queue, so none outlives the engine.
void NextFrameHelper::OnDestroy() {
    queue_.clear();
}

}  // namespace gb::core
