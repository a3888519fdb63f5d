#pragma once
#include "engine/scene/Ref.h"
#include "game/damagers/IDamagerOwner.h"
#include "game/minions/AgentBehaviour.h"

namespace gb::minions {

// Steers toward a car: full speed from afar, slowing inside the arrival radius.
class SeekBehaviour : public AgentBehaviour {
public:
    BehaviourType Type() const override { return BehaviourType::Seek; }
    std::optional<glm::vec2> GetDesiredVelocity(const Agent& agent) override;

    // The arrival formula toward `target`: clamp01(|d|^2 / seekRadius^2) x velocityLimit
    // along d = target - agent.
    glm::vec2 SeekToward(const Agent& agent, glm::vec2 target) const;

    bool HasTarget() const { return hasTarget_; }
    const damagers::IDamagerOwner* CharacterTarget() const { return target_.get(); }
    void SetTarget(const damagers::IDamagerOwner* target);
    void ClearTarget() { hasTarget_ = false; }

protected:
    void ReadSetting(const BoidsSetting& setting) override;

private:
    float seekRadiusSqr_ = 4;
    engine::scene::Ref<const damagers::IDamagerOwner> target_;
    bool hasTarget_ = false;
};

}  // namespace gb::minions
