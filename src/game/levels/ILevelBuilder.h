#pragma once
#include <cstdint>

#include "game/levels/Level.h"

namespace gb::levels {

// Turns a level number into a Level: order lookup, configuration, arena template.
class ILevelBuilder {
public:
    virtual ~ILevelBuilder() = default;
    // Throws when the level's configuration or arena does not exist.
    virtual Level BuildLevel(std::int32_t levelNumber) = 0;
};

}  // namespace gb::levels
