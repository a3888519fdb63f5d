#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/minions/BoidsSetting.h"

namespace gb::minions {

class AgentBehaviour;
class BehaviourModifier;
class NeighbourGrid;

// A swarm member's motion on the ground: a steering force from its weighted behaviours,
// friction, and a capped speed whose heading turns only part of the way per step. An agent
// slower than the setting's epsilon stands and keeps gathering force until it is fast enough.
class Agent : public engine::scene::Behaviour {
public:
    float mass = 1;
    engine::scene::Ref<engine::physics::Rigidbody> rb;

    template <class V>
    static void Reflect(V& v) {
        v("mass", &Agent::mass);
        v("rb", &Agent::rb);
    }

    // The steering behaviours are the ones on this object and below it, in order.
    void Awake() override;

    void ApplySettings(const BoidsSetting& setting);
    void ApplyModifier(const BehaviourModifier& modifier);
    // This step's swarm positions, handed to every behaviour.
    void SetTargetsPositions(const NeighbourGrid& positions);
    // One physics step of `dt` seconds; nothing while disabled.
    void Step(float dt);

    const BoidsSetting& Setting() const { return setting_; }
    // Ground position (x, z).
    glm::vec2 Position() const;
    // Ground heading (x, z) of the agent's forward axis, unit length.
    glm::vec2 Forward() const;
    glm::vec2 velocity() const { return velocity_; }
    glm::vec2 acceleration() const { return acceleration_; }
    bool isEnabled() const { return isEnabled_; }
    // Turning an agent on or off stops it: it starts again from rest.
    void SetIsEnabled(bool enabled);

private:
    std::vector<AgentBehaviour*> behaviours_;
    BoidsSetting setting_;
    glm::vec2 velocity_{0};
    glm::vec2 acceleration_{0};
    bool isEnabled_ = true;
};

}  // namespace gb::minions
