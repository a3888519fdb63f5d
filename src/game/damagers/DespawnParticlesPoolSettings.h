#pragma once
#include "game/damagers/ParticleId.h"
#include "game/damagers/PoolsSettings.h"

namespace gb::damagers {

// The pools of the one-shot particle effects, read from Settings/DespawnParticlesPoolSettings.
class DespawnParticlesPoolSettings : public PoolsSettings<ParticleId> {};

}  // namespace gb::damagers
