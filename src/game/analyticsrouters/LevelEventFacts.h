#pragma once
#include <cstdint>
#include <string>

#include "game/analytics/AnalyticsValue.h"

namespace gb::levels {
class ILevelProvider;
class IAttemptProvider;
}  // namespace gb::levels
namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::analytics {

// What the level events say about the current level and its battle, read when the event fires.
struct LevelEventFacts {
    std::int32_t levelNumber = 0;
    std::string levelName;
    std::int32_t levelCount = 0;
    std::int32_t bots = 0;

    static LevelEventFacts Read(const levels::ILevelProvider& levels, const levels::IAttemptProvider& attempts,
                                const spawning::ICharacterViewsProvider& cars);
    // Levels after the tenth are picked at random from the main list.
    std::int32_t LevelRandom() const { return levelNumber > 10 ? 1 : 0; }
};

}  // namespace gb::analytics
