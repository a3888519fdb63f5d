/*
 * Has the provider look up the level view synchronously, so the arena must already be built when
 * this command runs.
 */
#include "game/flow/PrepareLevelViewCommand.h"

#include "engine/di/Container.h"
#include "game/arena/ILevelViewProvider.h"

namespace gb::flow {
using engine::async::Task;

void PrepareLevelViewCommand::Inject(engine::di::Injector& in) { in(levelViewProvider_); }

Task<void> PrepareLevelViewCommand::Execute() {
    levelViewProvider_->FindLevelView();
    return Task<void>::CompletedTask();
}

}  // namespace gb::flow
