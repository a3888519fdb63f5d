#pragma once
#include <cstdint>

#include "game/levels/Level.h"

namespace gb::levels {

// The player's progress: the current level, kept in the save.
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;
    virtual std::int32_t CurrentLevelNumber() const = 0;
    virtual const Level& CurrentLevel() const = 0;
    virtual void MoveToNext() = 0;
    // Builds the level first, so a level that cannot be built leaves the progress unchanged.
    virtual void MoveTo(std::int32_t levelNumber) = 0;
    virtual Level GetLevelByNumber(std::int32_t levelNumber) = 0;
};

}  // namespace gb::levels
