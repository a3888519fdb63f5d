#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace gb::damagers {

// Where a pooled particle effect plays.
struct DespawnParticleReinitializingInfo {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
};

}  // namespace gb::damagers
