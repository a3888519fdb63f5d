/*
 * Rolls the wheels in step with the car's forward speed, as a share of its top speed. One angle is
 * shared by the whole list, and it holds still while the car cannot move.
 */
#include "game/cars/WheelsRotator.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/movement/CharacterMovement.h"

namespace gb::cars {

void WheelsRotator::Start() {
    if (!characterMovement) characterMovement = gameObject().GetComponentInParent<movement::CharacterMovement>();
}

void WheelsRotator::FixedUpdate() {
    auto* drive = characterMovement.get();
    if (!drive || !drive->CanMove()) return;
    const float topSpeed = drive->MaxSpeed();
    if (topSpeed <= 0) return;
    const float forwardSpeed = glm::dot(drive->velocity(), drive->transform().forward());
    const float step = engine::app::Engine::Of(gameObject()).clock().fixedDeltaTime();
    // At half the top speed, an angularVelocity of 360 and a step of 0.02 add 3.6 degrees;
    // reversing subtracts. The fmod keeps the angle within one turn either way.
    currentAngle = std::fmod(currentAngle + angularVelocity * step * forwardSpeed / topSpeed, 360.f);
    for (auto& wheel : wheels) {
        auto* object = wheel.get();
        if (!object) continue;
        const glm::vec3 angles = object->transform().eulerAngles();
        object->transform().SetEulerAngles({angles.x, angles.y, currentAngle});
    }
}

}  // namespace gb::cars
