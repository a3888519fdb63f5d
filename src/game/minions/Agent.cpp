/*
 * Moves one swarm agent over the ground plane. Settings, modifiers and neighbour positions are
 * passed on to the behaviours found in Awake, and Step then asks the active ones for their wishes,
 * so these must be supplied before it runs. Step turns the wishes into acceleration, speed and
 * heading, and moves the body or, without one, the transform.
 */
#include "game/minions/Agent.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/minions/AgentBehaviour.h"
#include "game/minions/BehaviourModifier.h"

namespace gb::minions {

namespace {

glm::vec2 NormalizedOrZero(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : glm::vec2(0);
}

glm::vec2 LimitLength(glm::vec2 v, float limit) {
    const float length = glm::length(v);
    // Keeps the direction: (6, 8) with limit 5 has length 10 and becomes (3, 4).
    return length > limit && length > 0 ? v * (limit / length) : v;
}

// A rotation whose forward axis is the ground heading `direction` (unit length): a yaw
// turning +Z toward +X.
glm::quat FacingAlong(glm::vec2 direction) {
    return glm::angleAxis(std::atan2(direction.x, direction.y), glm::vec3(0, 1, 0));
}

}  // namespace

void Agent::Awake() {
    // Gathered once, so a behaviour added later gets no settings and takes no part in Step.
    behaviours_ = gameObject().GetComponentsInChildren<AgentBehaviour>(true);
}

void Agent::ApplySettings(const BoidsSetting& setting) {
    setting_ = setting;
    for (AgentBehaviour* behaviour : behaviours_) behaviour->ApplyBoidsSettings(setting);
}

void Agent::ApplyModifier(const BehaviourModifier& modifier) {
    for (AgentBehaviour* behaviour : behaviours_) modifier.ApplyTo(*behaviour);
}

void Agent::SetTargetsPositions(const NeighbourGrid& positions) {
    for (AgentBehaviour* behaviour : behaviours_) behaviour->SetTargetsPositions(positions);
}

void Agent::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    velocity_ = glm::vec2(0);
    // Acceleration can hold force gathered while standing, which would otherwise give a push on
    // the next start.
    acceleration_ = glm::vec2(0);
}

glm::vec2 Agent::Position() const {
    const glm::vec3 p = transform().position();
    return {p.x, p.z};
}

glm::vec2 Agent::Forward() const {
    const glm::vec3 f = transform().forward();
    return NormalizedOrZero({f.x, f.z});
}

void Agent::Step(float dt) {
    if (!isEnabled_) return;
    const BoidsSetting& s = setting_;
    const glm::vec2 v = velocity_;

    glm::vec2 sum(0);
    bool anyActive = false;
    for (AgentBehaviour* behaviour : behaviours_) {
        if (!behaviour->IsActive) continue;
        anyActive = true;
        if (auto desired = behaviour->GetDesiredVelocity(*this)) sum += behaviour->Weight * *desired - v;
    }
    // The velocity comes off once for each wish and once more here. When active behaviours have no
    // wish at all, the steering is just -v, which brakes the agent.
    if (anyActive) acceleration_ += LimitLength(sum - v, s.steeringForceLimit) / mass;

    // Friction has a fixed size whatever the speed: 0.1 * 20 / 1 = 2 with the default setting and
    // mass. At rest it is zero.
    acceleration_ -= NormalizedOrZero(v) * (s.friction * s.velocityLimit / mass);

    glm::vec2 next = v + acceleration_ * dt;
    const float speed = std::clamp(glm::length(next), 0.0f, s.velocityLimit);
    const glm::vec3 forward = transform().forward();
    const glm::vec2 heading = NormalizedOrZero(next);
    // An angularSpeed of 8 takes 0.8 of the new heading and keeps 0.2 of the old one.
    const glm::vec3 turned =
        glm::mix(forward, glm::vec3(heading.x, 0, heading.y), std::clamp(s.angularSpeed / 10, 0.0f, 1.0f));
    const glm::vec2 direction = NormalizedOrZero({turned.x, turned.z});
    next = speed * direction;

    // The direction is zero when the old and new headings cancel out, and FacingAlong needs a unit
    // vector.
    if (glm::dot(next, next) >= s.epsilon * s.epsilon && glm::dot(direction, direction) > 0) {
        const glm::vec3 position = transform().position();
        const glm::vec3 target = position + glm::vec3(next.x, 0, next.y) * dt;
        // The body takes the new pose in this physics step.
        if (auto* body = rb.get()) {
            body->MovePosition(target);
            body->MoveRotation(FacingAlong(direction));
        } else {
            transform().SetPosition(target);
            transform().SetRotation(FacingAlong(direction));
        }
        velocity_ = next;
        acceleration_ = glm::vec2(0);
    } else {
        // The acceleration is kept on purpose: with mass 1 and steps of 0.02 s, a steady force of
        // 5 adds 0.1 to the speed per step, so an epsilon of 0.5 is reached after about five.
        velocity_ = glm::vec2(0);
    }
}

}  // namespace gb::minions
