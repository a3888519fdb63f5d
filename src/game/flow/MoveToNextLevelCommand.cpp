/*
 * Has the injected level provider advance synchronously, so the step is over before the completed
 * task is returned.
 */
#include "game/flow/MoveToNextLevelCommand.h"

#include "engine/di/Container.h"
#include "game/levels/ILevelProvider.h"

namespace gb::flow {
using engine::async::Task;

void MoveToNextLevelCommand::Inject(engine::di::Injector& in) { in(levelProvider_); }

Task<void> MoveToNextLevelCommand::Execute() {
    levelProvider_->MoveToNext();
    return Task<void>::CompletedTask();
}

}  // namespace gb::flow
