#pragma once
#include "game/core/Command.h"
#include "game/saves/IAutoConflictSolver.h"
#include "game/saves/ISaveIoWorker.h"
#include "game/saves/SaveHolder.h"
#include "game/saves/SavePipeline.h"

namespace gb::saves {

// Start-up: reads both stores, picks a save and leaves it in the holder; the save blocks may not
// exist yet, so nothing is applied here.
class StartProcessingSavesCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    engine::async::Task<void> Execute() override;

private:
    static bool ShouldPrepareInitialSaveData(const ConflictSolveResult& solved);

    ISaveIoWorker* remoteWorker_ = nullptr;
    ISaveIoWorker* localWorker_ = nullptr;
    IAutoConflictSolver* conflictSolver_ = nullptr;
    SavePipeline* pipeline_ = nullptr;
    SaveHolder* holder_ = nullptr;
};

}  // namespace gb::saves
