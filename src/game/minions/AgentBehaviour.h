#pragma once
#include <glm/vec2.hpp>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/minions/BehaviourType.h"
#include "game/minions/BoidsSetting.h"

namespace gb::minions {

class Agent;
class NeighbourGrid;

// One steering behaviour of a swarm agent: the velocity it would like the agent to have.
// The agent sums Weight x desired - velocity over its active behaviours.
class AgentBehaviour : public engine::scene::Behaviour {
public:
    float Weight = 1;
    bool IsActive = false;

    virtual BehaviourType Type() const = 0;
    // The wanted velocity on the ground (x, z); nothing when the behaviour has no wish, which
    // leaves its term out of the agent's sum (whatever its weight, zero included).
    virtual std::optional<glm::vec2> GetDesiredVelocity(const Agent& agent) = 0;

    // Active when the setting lists this behaviour's kind; reads its weight and radii.
    void ApplyBoidsSettings(const BoidsSetting& setting);
    // The ground positions of the swarm this step (every agent, then the group's own), in a
    // grid for finding neighbours.
    void SetTargetsPositions(const NeighbourGrid& positions) { targetsPositions_ = &positions; }
    const NeighbourGrid* TargetsPositions() const { return targetsPositions_; }

protected:
    virtual void ReadSetting(const BoidsSetting& setting) = 0;

private:
    const NeighbourGrid* targetsPositions_ = nullptr;
};

}  // namespace gb::minions
