#include "game/damagers/DespawnParticlePool.h"

#include "game/damagers/DespawnParticleFactory.h"

namespace gb::damagers {

DespawnParticle* DespawnParticlePool::Spawn(const ParticleId& id, const DespawnParticleReinitializingInfo& info) {
    if (id.particleType == ParticleType::Nothing) return nullptr;
    return &UniversalPool::Spawn(id, info);
}

void DespawnParticlePool::OnCreated(DespawnParticle& particle, const ParticleId& id) {
    // An effect plays only once spawned, so its end finds it out of the pool: back it goes.
    // One that is hidden is in the pool already.
    particle.OnStop().Subscribe([this, id](DespawnParticle& stopped) {
        if (stopped.gameObject().activeSelf()) Despawn(id, stopped);
    });
}

std::unique_ptr<IPoolableFactory> DespawnParticlePool::CreateFactory(const Entry& entry) {
    return std::make_unique<DespawnParticleFactory>(entry.prefab);
}

}  // namespace gb::damagers
