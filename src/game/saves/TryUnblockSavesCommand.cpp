/*
 * Lifts the save context's Initial blocker without suspending, so the returned task is already
 * complete. The Debug blocker is not named here.
 */
#include "game/saves/TryUnblockSavesCommand.h"

#include "engine/di/Container.h"

namespace gb::saves {

void TryUnblockSavesCommand::Inject(engine::di::Injector& in) {
    in(context_);
}

engine::async::Task<void> TryUnblockSavesCommand::Execute() {
    context_->ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
    return engine::async::Task<void>::CompletedTask();
}

}  // namespace gb::saves
