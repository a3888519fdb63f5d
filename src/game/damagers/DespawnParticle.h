#pragma once
#include "engine/scene/Ref.h"
#include "game/damagers/CustomPoolable.h"
#include "game/damagers/DespawnParticleReinitializingInfo.h"
#include "game/tools/Event.h"

namespace gb::engine::render {
class ParticleSystem;
}

namespace gb::damagers {

// A pooled one-shot effect on the particle system of its object: played where it is
// spawned, it reports when the system has stopped and its last particle has died.
class DespawnParticle : public CustomPoolable<DespawnParticleReinitializingInfo> {
public:
    void Awake() override;
    void OnDestroy() override;

    // Places the effect and plays it from the start.
    void Reinitialize(const DespawnParticleReinitializingInfo& info) override;

    tools::Event<DespawnParticle&>& OnStop() { return onStop_; }

private:
    engine::scene::Ref<engine::render::ParticleSystem> particles_;
    int stoppedListener_ = 0;
    tools::Event<DespawnParticle&> onStop_;
};

}  // namespace gb::damagers
