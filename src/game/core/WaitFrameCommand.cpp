/*
 * Awaits a zero delay from AsyncTools, so the command's task finishes only once that awaiter
 * resumes it.
 */
#include "game/core/WaitFrameCommand.h"

#include "engine/di/Container.h"
#include "game/core/AsyncTools.h"

namespace gb::core {

void WaitFrameCommand::Inject(engine::di::Injector& in) {
    in(asyncTools_);
}

engine::async::Task<void> WaitFrameCommand::Execute() {
    co_await asyncTools_->GetAwaiter(0.f);
}

}  // namespace gb::core
