/*
 * Holds while a locator is set and reports enemies; with no locator the bot does not want to
 * attack.
 */
#include "game/carstates/BotWantAttackRule.h"

#include "game/bots/BotEnemiesLocator.h"

namespace gb::carstates {

bool BotWantAttackRule::IsValid() const {
    auto* locator = botEnemiesLocator.get();
    return locator && locator->HasEnemies();
}

}  // namespace gb::carstates
