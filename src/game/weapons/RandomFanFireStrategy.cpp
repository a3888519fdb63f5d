#include "game/weapons/RandomFanFireStrategy.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

namespace gb::weapons {

std::vector<glm::vec3> RandomFanFireStrategy::GetDirections() const {
    const glm::vec3 forward = Forward();
    std::vector<glm::vec3> directions;
    for (int i = 0; i < numberOfBullets; ++i) {
        const float angle = engine::core::Random::Range(-maxAngle, maxAngle);
        directions.push_back(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * forward);
    }
    return directions;
}

}  // namespace gb::weapons
