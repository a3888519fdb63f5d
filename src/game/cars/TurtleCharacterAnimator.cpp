/*
 * Drives the tread texture from the animator's calls: Move sets it scrolling, while Start and
 * Attack halt it. A wheelsSpeed of 0.3 reaches each live renderer's material as (0, -0.3, 0, 0).
 */
#include "game/cars/TurtleCharacterAnimator.h"

#include <glm/vec4.hpp>

namespace gb::cars {

void TurtleCharacterAnimator::Start() {
    SetTreadSpeed(0);
}

void TurtleCharacterAnimator::Move() {
    CharacterAnimator::Move();
    SetTreadSpeed(wheelsSpeed);
}

bool TurtleCharacterAnimator::Attack() {
    SetTreadSpeed(0);
    attack.OnStart.Invoke();
    return true;
}

void TurtleCharacterAnimator::SetTreadSpeed(float speed) {
    for (auto& renderer : meshRenderers)
        if (auto* live = renderer.get()) live->material.SetVector(kTimeOffset, glm::vec4(0, -speed, 0, 0));
}

}  // namespace gb::cars
