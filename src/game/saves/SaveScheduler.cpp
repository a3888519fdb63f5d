/*
 * Performs the save requested during a frame unless something blocks it. LateTick takes the
 * request, and PerformSave asks the context, then passes what the saver creates to the worker.
 */
#include "game/saves/SaveScheduler.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace gb::saves {

void SaveScheduler::Inject(engine::di::Injector& in) {
    in(context_)(worker_)(saver_);
}

void SaveScheduler::LateTick() {
    if (!frameSaveRequested_) return;
    // Cleared before saving, so a request made during the save survives to the next late tick and
    // a throwing save is not retried every frame.
    frameSaveRequested_ = false;
    PerformSave();
}

void SaveScheduler::PerformSave() {
    if (context_->IsBlocked()) {
        std::string blockers;
        for (auto blocker : context_->SaveBlockers()) {
            if (!blockers.empty()) blockers += ',';
            blockers += EnumToString(blocker);
        }
        engine::core::Log::Warning("Save was not performed - " + blockers);
        return;
    }
    worker_->Write(*saver_->CreateSave());
}

}  // namespace gb::saves
