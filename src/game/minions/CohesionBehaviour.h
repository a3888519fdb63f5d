#pragma once
#include "engine/scene/Ref.h"
#include "game/minions/FlockingBehaviour.h"
#include "game/minions/SeekBehaviour.h"

namespace gb::minions {

// Steers toward the middle of the swarm members within cohesionRadius (the agent itself
// included), arriving as its seek behaviour arrives.
class CohesionBehaviour : public FlockingBehaviour {
public:
    engine::scene::Ref<SeekBehaviour> seek;

    template <class V>
    static void Reflect(V& v) {
        v("seek", &CohesionBehaviour::seek);
    }

    BehaviourType Type() const override { return BehaviourType::Cohesion; }
    std::optional<glm::vec2> GetDesiredVelocity(const Agent& agent) override;

protected:
    void ReadSetting(const BoidsSetting& setting) override;

private:
    float cohesionRadiusSqr_ = 0;
};

}  // namespace gb::minions
