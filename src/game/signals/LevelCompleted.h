#pragma once
#include "engine/di/SignalBus.h"
#include "game/signals/ILevelEnded.h"

namespace gb::flow {

// The won level's result was seen: the game moves on.
struct LevelCompleted : ILevelEnded {
    using Markers = engine::di::signals::Markers<ILevelEnded>;
};

}  // namespace gb::flow
