/*
 * Narrows the cars a bot flees from to the nearest few, by squared ground distance; the inherited
 * CalculateTargetPosition then adds up the pushes of those left.
 */
#include "game/bots/RunFromTopNearestBehavior.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/cars/CharacterView.h"

namespace gb::bots {

spawning::CarList RunFromTopNearestBehavior::Threats(spawning::CarList others) const {
    glm::vec2 own = Ground(BotPosition());
    auto distance = [&](cars::CharacterView* car) {
        glm::vec2 offset = Ground(car->transform().position()) - own;
        return glm::dot(offset, offset);
    };
    // Stable, so equally near cars keep their list order.
    std::vector<cars::CharacterView*> nearest(others.begin(), others.end());
    std::stable_sort(nearest.begin(), nearest.end(),
                     [&](cars::CharacterView* a, cars::CharacterView* b) { return distance(a) < distance(b); });
    // A negative amount counts as 0 and a large one stops at the list's size, so resize never adds
    // null entries: of 3 cars, 5 keeps 3 and -1 keeps none.
    nearest.resize(std::min(nearest.size(), static_cast<std::size_t>(std::max(amount, 0))));
    spawning::CarList threats;
    for (cars::CharacterView* car : nearest) threats.push_back(car);
    return threats;
}

}  // namespace gb::bots
