#pragma once

namespace gb::minions {

class AgentBehaviour;

// A change made to the behaviours of one kind (or kinds derived from it) on every agent of a
// swarm, such as the target its seeking aims at.
class BehaviourModifier {
public:
    virtual ~BehaviourModifier() = default;
    // Changes `behaviour` when it is of a kind this modifier is for; leaves others alone.
    virtual void ApplyTo(AgentBehaviour& behaviour) const = 0;
};

}  // namespace gb::minions
