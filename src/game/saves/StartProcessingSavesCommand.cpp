/*
 * Reads the remote store, then the local one, lets the conflict solver choose, and puts the
 * outcome into the holder, from which WaitAndApplySaveCommand later takes it. When there is
 * nothing to load, an initial save takes the place of the solver's result, so SetSave is called
 * once on either path.
 */
#include "game/saves/StartProcessingSavesCommand.h"

#include "engine/di/Container.h"
#include "game/saves/InitialSaveData.h"
#include "game/saves/LocalSaveData.h"
#include "game/saves/RemoteSaveData.h"
#include "game/saves/SaveOrigin.h"

namespace gb::saves {

void StartProcessingSavesCommand::Inject(engine::di::Injector& in) {
    in.Id(SaveOrigin::Remote)(remoteWorker_).Id(SaveOrigin::Local)(localWorker_)(conflictSolver_)(pipeline_)(holder_);
}

bool StartProcessingSavesCommand::ShouldPrepareInitialSaveData(const ConflictSolveResult& solved) {
    switch (solved.Status) {
        case ConflictSolveStatus::BothCorrupted:
        case ConflictSolveStatus::BothEmpty:
            return true;
        // A forced pick can still be null or empty, and both count as a first start. The null test
        // must come first, since IsEmpty is called through the pointer.
        case ConflictSolveStatus::Forced:
            return !solved.Result || solved.Result->IsEmpty();
        default:
            return false;
    }
}

engine::async::Task<void> StartProcessingSavesCommand::Execute() {
    // The reads do not overlap: the local one starts only after the remote one has finished.
    auto remote = std::make_shared<RemoteSaveData>(co_await pipeline_->GetSaveModelAsync(*remoteWorker_));
    auto local = std::make_shared<LocalSaveData>(co_await pipeline_->GetSaveModelAsync(*localWorker_));
    const ConflictSolveResult solved = conflictSolver_->Solve(local, remote);
    if (ShouldPrepareInitialSaveData(solved)) {
        holder_->SetSave(std::make_shared<InitialSaveData>());
    } else {
        holder_->SetSave(solved.Result);
    }
}

}  // namespace gb::saves
