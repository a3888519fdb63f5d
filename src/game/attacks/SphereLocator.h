#pragma once
#include <array>

#include "engine/physics/LayerMask.h"
#include "game/attacks/ColliderLocator.h"

namespace gb::attacks {

// Finds the colliders of `mask` overlapping a sphere around the locator; at most the first
// kBufferSize, the rest are left out.
class SphereLocator : public ColliderLocator {
public:
    static constexpr int kBufferSize = 7;

    engine::physics::LayerMask mask;
    float radius = 3;

    template <class V>
    static void Reflect(V& v) {
        v("mask", &SphereLocator::mask);
        v("radius", &SphereLocator::radius);
    }

protected:
    std::span<engine::physics::Collider* const> GetColliders() override;

private:
    std::array<engine::physics::Collider*, kBufferSize> found_{};
};

}  // namespace gb::attacks
