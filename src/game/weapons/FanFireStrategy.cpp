/*
 * Spreads a volley evenly by turning the forward axis about world up in whole steps counted from
 * the middle bullet.
 */
#include "game/weapons/FanFireStrategy.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Error.h"

namespace gb::weapons {

Volley FanFireStrategy::GetDirections() const {
    if (numberOfBullets < kMinBullets)
        throw ArgumentError("FanFireStrategy needs at least " + std::to_string(kMinBullets) + " bullets, not " +
                            std::to_string(numberOfBullets));
    // Fewer than 3 bullets would make half 0 and the step a division by zero. With 4 over 30, half
    // is 1: -30, 0, 30, 60.
    const int half = (numberOfBullets - 1) / 2;
    const float step = maxAngle / static_cast<float>(half);
    const glm::vec3 forward = Forward();
    Volley directions;
    directions.reserve(static_cast<std::size_t>(numberOfBullets));
    for (int i = 0; i < numberOfBullets; ++i) {
        const float angle = step * static_cast<float>(i - half);
        directions.push_back(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * forward);
    }
    return directions;
}

}  // namespace gb::weapons
