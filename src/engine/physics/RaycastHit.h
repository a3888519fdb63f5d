#pragma once
#include <glm/vec3.hpp>

namespace gb::engine::physics {

class Collider;
class Rigidbody;

// What a ray or sphere cast hit.
struct RaycastHit {
    glm::vec3 point{0};   // on the surface hit
    glm::vec3 normal{0};  // of that surface, facing the cast
    float distance = 0;   // from the origin along the cast (the sphere's centre for a sphere cast)
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body; nullptr for a static collider
};

}  // namespace gb::engine::physics
