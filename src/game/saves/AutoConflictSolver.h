#pragma once
#include "game/saves/IAutoConflictSolver.h"

namespace gb::saves {

// Picks the remote save whenever it holds something, the local one otherwise.
class AutoConflictSolver : public IAutoConflictSolver {
public:
    ConflictSolveResult Solve(std::shared_ptr<const SaveData> local,
                              std::shared_ptr<const SaveData> remote) const override;
};

}  // namespace gb::saves
