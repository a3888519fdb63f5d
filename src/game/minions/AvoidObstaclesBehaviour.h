#pragma once
#include <array>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/minions/AgentBehaviour.h"

namespace gb::engine::physics {
class Collider;
}

namespace gb::minions {

// Steers away from the colliders of avoidLayer within the probe radius, along the normals of
// their surfaces facing the agent, the harder the nearer.
class AvoidObstaclesBehaviour : public AgentBehaviour {
public:
    static constexpr int kHitBufferSize = 3;

    engine::physics::LayerMask avoidLayer;

    template <class V>
    static void Reflect(V& v) {
        v("avoidLayer", &AvoidObstaclesBehaviour::avoidLayer);
    }

    BehaviourType Type() const override { return BehaviourType::AvoidObstacles; }
    std::optional<glm::vec2> GetDesiredVelocity(const Agent& agent) override;

protected:
    void ReadSetting(const BoidsSetting& setting) override;

private:
    float avoidDistanceToEdge_ = 0;
    std::array<engine::physics::Collider*, kHitBufferSize> found_{};
};

}  // namespace gb::minions
