#pragma once
#include <array>

#include "engine/physics/LayerMask.h"
#include "game/attacks/ColliderLocator.h"

namespace gb::attacks {

// Finds the colliders of `mask` overlapping an upright capsule around the locator: its end
// spheres sit `heightHalf` above and below the locator. At most the first kBufferSize.
class CapsuleLocator : public ColliderLocator {
public:
    static constexpr int kBufferSize = 7;

    engine::physics::LayerMask mask;
    float radius = 3;
    float heightHalf = 1;

    template <class V>
    static void Reflect(V& v) {
        v("mask", &CapsuleLocator::mask);
        v("radius", &CapsuleLocator::radius);
        v("heightHalf", &CapsuleLocator::heightHalf);
    }

protected:
    std::span<engine::physics::Collider* const> GetColliders() override;

private:
    std::array<engine::physics::Collider*, kBufferSize> found_{};
};

}  // namespace gb::attacks
