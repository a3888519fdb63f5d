#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/movement/ILeanAnimator.h"

namespace gb::engine::physics {
class Rigidbody;
}

namespace gb::movement {

// Drives a car: it always heads for full speed along its forward axis and only steers.
// Steering turns the car toward LookDirection at rotationVelocity every frame; the drive
// accelerates the rigid body's ground velocity toward forward × MaxSpeed every physics
// step (there is no braking, and the vertical speed is left to physics).
class CharacterMovement : public engine::scene::Behaviour {
public:
    float maxSpeed = 15;            // base top speed, units per second
    float acceleration = 100;       // units per second²
    float rotationVelocity = 250;   // steering rate, degrees per second
    float lerpRatioForLeaning = 8;  // per second
    float maxSpeedBoost = 0;        // added on top while a dash runs
    float accelerationBoost = 0;
    engine::scene::Ref<ILeanAnimator> animator;  // the car's animator
    engine::scene::Ref<engine::physics::Rigidbody> rb;

    template <class V>
    static void Reflect(V& v) {
        v("maxSpeed", &CharacterMovement::maxSpeed);
        v("acceleration", &CharacterMovement::acceleration);
        v("rotationVelocity", &CharacterMovement::rotationVelocity);
        v("lerpRatioForLeaning", &CharacterMovement::lerpRatioForLeaning);
        v("maxSpeedBoost", &CharacterMovement::maxSpeedBoost);
        v("accelerationBoost", &CharacterMovement::accelerationBoost);
        v("animator", &CharacterMovement::animator);
        v("rb", &CharacterMovement::rb);
    }

    // The steering input in world x and z; (0, 0) keeps the current heading.
    void Move(float x, float z);
    void Stop() { canMove_ = false; }
    void Continue() { canMove_ = true; }
    void Activate() { canMove_ = true; }
    // Forbids driving and stops the car dead.
    void Freeze();
    void VelocityInZero();
    // Forbids driving and takes the car's own drive out of its velocity, so only the
    // motion it received from outside (pushes) remains.
    void ShockFroze();
    // Each slowdown multiplies the top speed in force; DisableSlowdown restores the base top
    // speed whatever slowdowns came before.
    void EnableSlowdown(float coef) { slowdownCoef_ *= coef; }
    void DisableSlowdown() { slowdownCoef_ = 1; }

    bool CanMove() const { return canMove_; }
    virtual bool CanUpdateMove() const { return canMove_; }
    // Follows changes of maxSpeed (a bot's handicap) at any time, slowed or not.
    float currentMaxSpeed() const { return maxSpeed * slowdownCoef_; }
    float MaxSpeed() const { return maxSpeedBoost + currentMaxSpeed(); }
    float Acceleration() const { return acceleration + accelerationBoost; }
    const glm::vec3& LookDirection() const { return lookDirection_; }
    const glm::vec2& desireMovement() const { return desireMovement_; }
    // The drive velocity written to the rigid body in the last physics step.
    const glm::vec3& velocity() const { return velocity_; }
    // 0.5 when heading where the car looks; toward 1 (right) or 0 (left) as the turn grows.
    float TargetLeanCoef01() const { return targetLeanCoef01_; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void UpdateLeanTarget();
    void Steer(float deltaTime);

    bool canMove_ = false;
    glm::vec3 velocity_{0};
    glm::vec2 desireMovement_{0};
    glm::vec3 lookDirection_{0, 0, 1};  // the car's forward from its first frame
    float slowdownCoef_ = 1;
    float targetLeanCoef01_ = 0.5f;
};

}  // namespace gb::movement
