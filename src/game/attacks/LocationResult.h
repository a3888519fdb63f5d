#pragma once
#include <glm/vec3.hpp>

namespace gb::combat {
class IHittable;
}

namespace gb::attacks {

// One receiver found by a locator.
struct LocationResult {
    combat::IHittable* hittable = nullptr;
    glm::vec3 point{0};       // the locator's position when it found the receiver
    glm::vec3 direction{0};   // unit ground-plane direction from the locator to the receiver's body; zero on top of it
    glm::vec3 rbVelocity{0};  // the receiver body's velocity at that moment
};

}  // namespace gb::attacks
