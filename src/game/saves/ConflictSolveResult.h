#pragma once
#include <memory>

#include "game/saves/ConflictSolveStatus.h"
#include "game/saves/SaveData.h"

namespace gb::saves {

// The save picked from the two stores; none when both were corrupted or empty.
struct ConflictSolveResult {
    ConflictSolveStatus Status = ConflictSolveStatus::NotSolved;
    std::shared_ptr<const SaveData> Result;
};

}  // namespace gb::saves
