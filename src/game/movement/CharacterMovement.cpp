#include "game/movement/CharacterMovement.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/app/Engine.h"
#include "engine/physics/Rigidbody.h"

namespace gb::movement {
namespace {

constexpr float kNoInput = 1e-10f;  // squared length
constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

// The heading of a direction around world up; 0 along +Z, positive toward +X.
float Yaw(const glm::vec3& direction) {
    return std::atan2(direction.x, direction.z);
}

}  // namespace

void CharacterMovement::Start() {
    // A spawned car has been turned to its spawn point's heading by now.
    if (glm::dot(desireMovement_, desireMovement_) < kNoInput) lookDirection_ = transform().forward();
}

void CharacterMovement::Move(float x, float z) {
    desireMovement_ = {x, z};
    // No input keeps the heading (and the lean straight). Only the direction of an
    // input is a heading: bots steer with unnormalised offsets.
    glm::vec3 look(x, 0, z);
    lookDirection_ = glm::dot(look, look) < kNoInput ? transform().forward() : glm::normalize(look);
}

void CharacterMovement::Freeze() {
    canMove_ = false;
    VelocityInZero();
}

void CharacterMovement::VelocityInZero() {
    velocity_ = glm::vec3(0);
    if (rb) rb->SetVelocity(glm::vec3(0));
}

void CharacterMovement::ShockFroze() {
    canMove_ = false;
    if (rb) rb->SetVelocity(rb->velocity() - velocity_);
    velocity_ = glm::vec3(0);  // taken out once, however often the shock repeats
}

void CharacterMovement::Update() {
    if (!CanUpdateMove()) return;
    UpdateLeanTarget();
    Steer(gameObject().world().clock().deltaTime());
}

void CharacterMovement::LateUpdate() {
    if (!CanUpdateMove()) return;
    UpdateLeanTarget();
    if (!animator) return;
    float t = std::clamp(lerpRatioForLeaning * gameObject().world().clock().deltaTime(), 0.f, 1.f);
    const float lean = animator->LeanCoef01();
    animator->SetLeanCoef01(lean + (targetLeanCoef01_ - lean) * t);
}

void CharacterMovement::FixedUpdate() {
    if (!CanUpdateMove() || !rb) return;
    glm::vec3 target = transform().forward() * MaxSpeed();
    float step = Acceleration() * gameObject().world().clock().fixedDeltaTime();
    velocity_ = rb->velocity();
    velocity_.x = MoveTowards(velocity_.x, target.x, step);
    velocity_.z = MoveTowards(velocity_.z, target.z, step);
    rb->SetVelocity(velocity_);
}

void CharacterMovement::UpdateLeanTarget() {
    const auto& t = transform();
    float side = glm::dot(t.right(), lookDirection_) < 0 ? -1.f : 1.f;
    // Beyond a 60° turn the lean saturates rather than swinging the wheels round.
    targetLeanCoef01_ = std::clamp(side * (1 - glm::dot(t.forward(), lookDirection_)) + 0.5f, 0.f, 1.f);
}

void CharacterMovement::Steer(float deltaTime) {
    glm::vec3 forward = transform().forward();
    if (glm::dot(desireMovement_, desireMovement_) < kNoInput) {
        lookDirection_ = forward;
        return;
    }
    float current = Yaw(forward);
    float turn = std::remainder(Yaw(lookDirection_) - current, 2 * std::numbers::pi_v<float>);
    float maxTurn = rotationVelocity * kDegToRad * deltaTime;
    float yaw = current + std::clamp(turn, -maxTurn, maxTurn);
    transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

}  // namespace gb::movement
