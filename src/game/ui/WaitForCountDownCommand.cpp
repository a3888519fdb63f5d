/*
 * Resolves the countdown view when the command executes and returns that view's own task, so the
 * command ends when the countdown does.
 */
#include "game/ui/WaitForCountDownCommand.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/ui/CountDownView.h"

namespace gb::ui {

void WaitForCountDownCommand::Inject(engine::di::Injector& in) {
    in(container_);
}

engine::async::Task<void> WaitForCountDownCommand::Execute() {
    // Resolved here and not in Inject, so an absent view costs a warning and not the flow.
    auto* view = container_->TryResolve<CountDownView>();
    if (!view) {
        engine::core::Log::Warning("There is no countdown to wait for; the level starts at once");
        return engine::async::Task<void>::CompletedTask();
    }
    return view->CountDown();
}

}  // namespace gb::ui
