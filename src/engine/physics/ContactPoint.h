#pragma once
#include <glm/vec3.hpp>

namespace gb::engine::physics {

// One point where two colliders touch, seen from the collider that receives it.
struct ContactPoint {
    glm::vec3 point{0};
    // Points from the other collider toward the receiving one: the way the receiver is pushed.
    glm::vec3 normal{0};
    // Distance between the surfaces along the normal; negative while they overlap.
    float separation = 0;
};

}  // namespace gb::engine::physics
