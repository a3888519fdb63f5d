/*
 * Picks a random car for the bot to follow, or none.
 */
#include "game/bots/ChaseRandomBehaviour.h"

#include "game/cars/CharacterView.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/tools/EnumerableExtensions.h"

namespace gb::bots {

void ChaseRandomBehaviour::SetTarget() {
    auto others = OtherAliveCars();
    // Checking for an empty list first means RandomElement has at least one car to draw from.
    if (characterViews().AliveCharacters().size() <= 1 || others.empty()) return Follow(nullptr);
    Follow(tools::EnumerableExtensions::RandomElement(others));
}

}  // namespace gb::bots
