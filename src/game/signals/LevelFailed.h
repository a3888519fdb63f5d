#pragma once
#include "engine/di/SignalBus.h"
#include "game/signals/ILevelEnded.h"

namespace gb::flow {

// The lost level's result was seen: the level is played again.
struct LevelFailed : ILevelEnded {
    using Markers = engine::di::signals::Markers<ILevelEnded>;
};

}  // namespace gb::flow
