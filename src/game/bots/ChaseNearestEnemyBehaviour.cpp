/*
 * Picks the car to chase in one pass over the other cars, comparing squared ground distances,
 * which rank the same as real ones without a square root.
 */
#include "game/bots/ChaseNearestEnemyBehaviour.h"

#include <glm/geometric.hpp>

#include "game/cars/CharacterView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::bots {

void ChaseNearestEnemyBehaviour::SetTarget() {
    if (characterViews().AliveCharacters().size() <= 1) return Follow(nullptr);
    glm::vec2 own = Ground(BotPosition());
    cars::CharacterView* nearest = nullptr;
    float nearestDistance = 0;
    for (cars::CharacterView* car : OtherAliveCars()) {
        glm::vec2 offset = Ground(car->transform().position()) - own;
        float distance = glm::dot(offset, offset);
        if (!nearest || distance < nearestDistance) {
            nearest = car;
            nearestDistance = distance;
        }
    }
    // Still null if the list was empty, and Follow then makes the bot its own target.
    Follow(nearest);
}

}  // namespace gb::bots
