#pragma once
#include <tuple>

#include "game/levels/Level.h"

namespace gb::flow {

// The given level is to be built and made ready.
struct PrepareLevel {
    levels::Level level;
    auto Values() const { return std::tie(level); }
};

}  // namespace gb::flow
