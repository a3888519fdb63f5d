/*
 * Prepares the injected splash synchronously, so the task it returns is already complete when the
 * caller gets it.
 */
#include "game/flow/InitSplashCommand.h"

#include "engine/di/Container.h"
#include "game/flow/ISplash.h"

namespace gb::flow {
using engine::async::Task;

void InitSplashCommand::Inject(engine::di::Injector& in) { in(splash_); }

Task<void> InitSplashCommand::Execute() {
    splash_->Init();
    return Task<void>::CompletedTask();
}

}  // namespace gb::flow
