/*
 * Settles a local and a remote save through one call that can alter neither of them.
 */
#pragma once
#include <memory>

#include "game/saves/ConflictSolveResult.h"

namespace gb::saves {

class IAutoConflictSolver {
public:
    virtual ~IAutoConflictSolver() = default;
    virtual ConflictSolveResult Solve(std::shared_ptr<const SaveData> local,
                                      std::shared_ptr<const SaveData> remote) const = 0;
};

}  // namespace gb::saves
