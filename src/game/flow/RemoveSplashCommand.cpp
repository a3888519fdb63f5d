#include "game/flow/RemoveSplashCommand.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Container.h"
#include "game/flow/ISplash.h"

namespace gb::flow {
using engine::async::Task;

void RemoveSplashCommand::Inject(engine::di::Injector& in) { in(splash_); }

Task<void> RemoveSplashCommand::Execute() {
    // The latch marks the end of the splash's animation; nothing waits for it.
    engine::async::TaskCompletionSource<void> latch;
    splash_->Remove([latch]() mutable { latch.TrySetResult(); }, 0.9f);
    return Task<void>::CompletedTask();
}

}  // namespace gb::flow
