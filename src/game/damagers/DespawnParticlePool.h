#pragma once
#include <memory>

#include "game/damagers/DespawnParticle.h"
#include "game/damagers/DespawnParticleReinitializingInfo.h"
#include "game/damagers/DespawnParticlesPoolSettings.h"
#include "game/damagers/ParticleId.h"
#include "game/damagers/UniversalPool.h"

namespace gb::damagers {

// The one-shot particle effects. A spawned effect goes back to its pool by itself once it
// has played out.
class DespawnParticlePool : public UniversalPool<ParticleId, DespawnParticle, DespawnParticleReinitializingInfo,
                                                 DespawnParticlesPoolSettings> {
public:
    // The effect playing at the info's place, or nullptr for Nothing, which touches no pool.
    DespawnParticle* Spawn(const ParticleId& id, const DespawnParticleReinitializingInfo& info);

protected:
    std::unique_ptr<IPoolableFactory> CreateFactory(const Entry& entry) override;
    // Each effect is watched from its making on, so that spawning one subscribes nothing.
    void OnCreated(DespawnParticle& particle, const ParticleId& id) override;
};

}  // namespace gb::damagers
