#include "game/tools/PauseTracker.h"

#include "engine/app/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace gb::tools {

using engine::scene::Ref;

void PauseTracker::Awake() {
    auto& engine = engine::app::Engine::Of(gameObject());
    // The engine keeps its listeners for its whole life; the weak Ref makes them do
    // nothing once this tracker is destroyed.
    engine.AddPauseListener([self = Ref<PauseTracker>(this)](bool paused) {
        if (PauseTracker* tracker = self.get()) tracker->OnApplicationPause(paused);
    });
    engine.AddQuitListener([self = Ref<PauseTracker>(this)] {
        if (PauseTracker* tracker = self.get()) tracker->OnApplicationQuit();
    });
}

void PauseTracker::OnApplicationPause(bool paused) {
    engine::core::Log::Info(Format("Application paused <color=blue>{0}</color>", paused));
    applicationPause_.Invoke(paused);
}

void PauseTracker::OnApplicationQuit() {
    engine::core::Log::Info("Application quitting");
    applicationQuitting_.Invoke();
}

}  // namespace gb::tools
