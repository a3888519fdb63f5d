#pragma once
#include <optional>

#include "engine/tween/Ease.h"
#include "game/minions/FlockingBehaviour.h"

namespace gb::minions {

// Steers away from the swarm members closer than separationDistance, the nearer the harder:
// the setting's curve read by nearness (1 - relative squared distance). The agent itself
// counts, pushing nowhere; without a curve nothing pushes.
class SeparationBehaviour : public FlockingBehaviour {
public:
    BehaviourType Type() const override { return BehaviourType::Separation; }
    std::optional<glm::vec2> GetDesiredVelocity(const Agent& agent) override;

protected:
    void ReadSetting(const BoidsSetting& setting) override;

private:
    float separationDistanceSqr_ = 0;
    std::optional<engine::tween::Ease> ease_;
};

}  // namespace gb::minions
