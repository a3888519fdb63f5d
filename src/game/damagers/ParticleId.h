/*
 * Wraps a particle type as a pool key, with the equality and hash a map needs, text for error
 * messages and reflection for its field.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "game/damagers/ParticleType.h"

namespace gb::damagers {

// The key of a particle pool.
struct ParticleId {
    ParticleType particleType = ParticleType::Nothing;

    template <class V>
    static void Reflect(V& v) {
        v("particleType", &ParticleId::particleType);
    }

    // The defaulted comparison takes in a new field by itself; the hash, Reflect and ToString do
    // not.
    friend bool operator==(const ParticleId&, const ParticleId&) = default;
    std::string ToString() const { return EnumToString(particleType); }
};

}  // namespace gb::damagers

template <>
struct std::hash<gb::damagers::ParticleId> {
    std::size_t operator()(const gb::damagers::ParticleId& id) const noexcept {
        return static_cast<std::size_t>(id.particleType);
    }
};
