/*
 * Turns the forward axis about world up by an independent random angle for each shot.
 */
#include "game/weapons/RandomFanFireStrategy.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

namespace gb::weapons {

Volley RandomFanFireStrategy::GetDirections() const {
    const glm::vec3 forward = Forward();
    Volley directions;
    // A negative count would become a huge size here; clamped to 0, it yields an empty volley.
    directions.reserve(static_cast<std::size_t>(std::max(numberOfBullets, 0)));
    for (int i = 0; i < numberOfBullets; ++i) {
        const float angle = engine::core::Random::Range(-maxAngle, maxAngle);
        directions.push_back(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * forward);
    }
    return directions;
}

}  // namespace gb::weapons
