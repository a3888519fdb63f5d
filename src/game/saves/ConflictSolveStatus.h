/*
 * Tells how a choice between two saves ended; BothCorrupted and BothEmpty carry no save.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace gb::saves {

enum class ConflictSolveStatus { Solved = 0, Forced = 1, NotSolved = 2, BothCorrupted = 3, BothEmpty = 4 };
GB_ENUM_NAMES(ConflictSolveStatus, Solved, Forced, NotSolved, BothCorrupted, BothEmpty)

}  // namespace gb::saves
