#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/minions/BoidsSetting.h"

namespace gb::minions {

class Agent;
class BehaviourModifier;

// The agents of one swarm with the setting and modifier they all follow; an agent that
// joins takes both at once.
class BoidsManager {
public:
    void ApplySettings(const BoidsSetting& setting);
    void ApplyModifier(std::shared_ptr<const BehaviourModifier> modifier);
    void AddAgent(Agent& agent);
    void RemoveAgent(Agent& agent);

    const std::vector<Agent*>& Agents() const { return agents_; }
    const BoidsSetting* currentSettings() const { return currentSettings_ ? &*currentSettings_ : nullptr; }

private:
    std::optional<BoidsSetting> currentSettings_;
    std::shared_ptr<const BehaviourModifier> currentModifier_;
    std::vector<Agent*> agents_;
};

}  // namespace gb::minions
