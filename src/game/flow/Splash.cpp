#include "game/flow/Splash.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace gb::flow {

void Splash::Init() {
    view_ = world_->FindObjectOfType<SplashView>(true);
    if (!view_) {
        engine::core::Log::Warning("No splash view is loaded; start-up runs without a splash");
        return;
    }
    view_->Init();
}

// Without a view (none loaded, or its scene is gone) there is nothing to animate:
// the callback runs at once so that nobody waits for it.
void Splash::Show(std::function<void()> onComplete, float duration) {
    if (SplashView* view = view_.get())
        view->Show(std::move(onComplete), duration);
    else if (onComplete)
        onComplete();
}

void Splash::Remove(std::function<void()> onComplete, float duration) {
    if (SplashView* view = view_.get())
        view->Remove(std::move(onComplete), duration);
    else if (onComplete)
        onComplete();
}

}  // namespace gb::flow
