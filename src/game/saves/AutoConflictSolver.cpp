/*
 * Settles a local and a remote save by a chain of checks in which the first match decides. Both
 * pointers are dereferenced at once, so neither may be null.
 */
#include "game/saves/AutoConflictSolver.h"

namespace gb::saves {

ConflictSolveResult AutoConflictSolver::Solve(std::shared_ptr<const SaveData> local,
                                              std::shared_ptr<const SaveData> remote) const {
    if (local->HasErrors() && remote->HasErrors()) return {ConflictSolveStatus::BothCorrupted, nullptr};
    if (local->IsEmpty() && remote->IsEmpty()) return {ConflictSolveStatus::BothEmpty, nullptr};
    if (local->IsEmpty()) return {ConflictSolveStatus::Solved, std::move(remote)};
    if (remote->IsEmpty()) return {ConflictSolveStatus::Solved, std::move(local)};
    // Reached only when neither save is empty.
    return {ConflictSolveStatus::Solved, std::move(remote)};
}

}  // namespace gb::saves
