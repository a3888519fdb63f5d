/*
 * Adds a small turn to the object's local rotation on each physics step.
 */
#include "game/specialweapons/SawRotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Transform.h"

namespace gb::specialweapons {

void SawRotator::FixedUpdate() {
    const float degrees = angularVelocity * engine::core::Clock::kFixedDeltaTime;
    // Multiplying on the right turns the object about its own up axis, so a tilted one spins about
    // the tilted axis.
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

}  // namespace gb::specialweapons
