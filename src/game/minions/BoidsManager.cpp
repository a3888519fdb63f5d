/*
 * Keeps a swarm's agents in step by remembering the last setting and modifier and replaying them
 * to each newcomer.
 */
#include "game/minions/BoidsManager.h"

#include <algorithm>

#include "game/minions/Agent.h"
#include "game/minions/BehaviourModifier.h"

namespace gb::minions {

void BoidsManager::ApplySettings(const BoidsSetting& setting) {
    currentSettings_ = setting;
    for (Agent* agent : agents_) agent->ApplySettings(setting);
}

void BoidsManager::ApplyModifier(std::shared_ptr<const BehaviourModifier> modifier) {
    currentModifier_ = std::move(modifier);
    // A null modifier only stops later joiners from getting one; present agents keep what was
    // applied.
    if (!currentModifier_) return;
    for (Agent* agent : agents_) agent->ApplyModifier(*currentModifier_);
}

void BoidsManager::AddAgent(Agent& agent) {
    agents_.push_back(&agent);
    // Setting first, so a modifier that touches the same value has the last word.
    if (currentSettings_) agent.ApplySettings(*currentSettings_);
    if (currentModifier_) agent.ApplyModifier(*currentModifier_);
}

void BoidsManager::RemoveAgent(Agent& agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

}  // namespace gb::minions
