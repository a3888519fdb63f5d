#pragma once
#include <glm/vec3.hpp>
#include <span>

#include "engine/physics/ContactPoint.h"

namespace gb::engine::physics {

class Collider;
class Rigidbody;

// A contact as one of the two colliders sees it, handed to OnCollisionEnter/Stay/Exit. It is
// valid during the callback only; copy what must outlive it.
struct Collision {
    // The other collider. In the exit that follows its removal it is already disabled or
    // destroyed: compare it, do not use it.
    Collider* collider = nullptr;
    // The other collider's rigid body; nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    // Where they touch this step; empty on exit.
    std::span<const ContactPoint> contacts;
    // This body's velocity minus the other's, as they met (before the step resolved the contact).
    glm::vec3 relativeVelocity{0};
    // The impulse the contact gave the receiving body in this step.
    glm::vec3 impulse{0};
};

}  // namespace gb::engine::physics
