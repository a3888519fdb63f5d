#pragma once
#include <tuple>

#include "game/levels/Level.h"

namespace gb::flow {

// The given level's arena stands and its view is known.
struct LevelReadyToStart {
    levels::Level level;
    auto Values() const { return std::tie(level); }
};

}  // namespace gb::flow
