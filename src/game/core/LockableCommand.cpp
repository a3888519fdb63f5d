/*
 * Runs the body first, then waits on release_ only if it locked.
 */
#include "game/core/LockableCommand.h"

namespace gb::core {

engine::async::Task<void> LockableCommand::Run() {
    Execute();
    if (!isExecutionLocked_) return engine::async::Task<void>::CompletedTask();
    return release_.GetTask();
}

}  // namespace gb::core
