#pragma once
#include "engine/scene/Ref.h"
#include "game/minions/AgentBehaviour.h"
#include "game/minions/SeekBehaviour.h"

namespace gb::minions {

// Steers toward a point a little ahead of the agent, turned by a random angle, picked anew
// every repeatFrame + 1 steps.
class WanderBehaviour : public AgentBehaviour {
public:
    engine::scene::Ref<SeekBehaviour> seek;

    template <class V>
    static void Reflect(V& v) {
        v("seek", &WanderBehaviour::seek);
    }

    BehaviourType Type() const override { return BehaviourType::Wander; }
    std::optional<glm::vec2> GetDesiredVelocity(const Agent& agent) override;

    glm::vec2 wanderPosition() const { return wanderPosition_; }

protected:
    void ReadSetting(const BoidsSetting& setting) override;

private:
    int repeatFrame_ = 10;
    float randomAngle_ = 45;
    float aheadDistance_ = 0;
    int count_ = 0;
    glm::vec2 wanderPosition_{0};
};

}  // namespace gb::minions
