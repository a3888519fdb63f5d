#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::levels {

// Where the current level is in its life; flag values so observers can test several at once.
enum class LevelState : std::int32_t {
    None = 1,
    Preparing = 2,
    Prepared = 4,
    Started = 8,
    Completing = 16,
    Failing = 32,
    Completed = 64,
    Failed = 128,
};
GB_ENUM_NAMES(LevelState, None, Preparing, Prepared, Started, Completing, Failing, Completed, Failed)

namespace LevelStateExtensions {
constexpr bool IsEnding(LevelState state) { return state == LevelState::Completing || state == LevelState::Failing; }
constexpr bool IsEnded(LevelState state) { return state == LevelState::Completed || state == LevelState::Failed; }
}  // namespace LevelStateExtensions

}  // namespace gb::levels
