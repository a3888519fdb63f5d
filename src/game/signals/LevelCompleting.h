#pragma once
#include "engine/di/SignalBus.h"
#include "game/signals/ILevelEnding.h"

namespace gb::flow {

// The fight is over; the level is being won.
struct LevelCompleting : ILevelEnding {
    using Markers = engine::di::signals::Markers<ILevelEnding>;
};

}  // namespace gb::flow
