/*
 * Copies what the level, attempt and car providers say at this moment into plain values.
 */
#include "game/analyticsrouters/LevelEventFacts.h"

#include "game/levels/IAttemptProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::analytics {

LevelEventFacts LevelEventFacts::Read(const levels::ILevelProvider& levels, const levels::IAttemptProvider& attempts,
                                      const spawning::ICharacterViewsProvider& cars) {
    LevelEventFacts facts;
    facts.levelNumber = levels.CurrentLevelNumber();
    facts.levelName = levels.CurrentLevel().Config.LevelId;
    facts.levelCount = attempts.OverallStartedLevels();
    // One entry is taken off for the car that is not a bot: 6 characters give 5, and an empty list
    // gives -1.
    facts.bots = static_cast<std::int32_t>(cars.Characters().size()) - 1;
    return facts;
}

}  // namespace gb::analytics
