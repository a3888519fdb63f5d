#pragma once
#include <array>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/attacks/ColliderLocator.h"

namespace gb::attacks {

// Finds the colliders of `mask` crossed by a ray from the locator along its forward axis,
// in the order the physics world reports them; at most the first HitsCount.
class RayColliderLocator : public ColliderLocator {
public:
    static constexpr int HitsCount = 20;

    engine::physics::LayerMask mask;
    float rayDistance = 3;

    template <class V>
    static void Reflect(V& v) {
        v("mask", &RayColliderLocator::mask);
        v("rayDistance", &RayColliderLocator::rayDistance);
    }

protected:
    std::span<engine::physics::Collider* const> GetColliders() override;

private:
    std::array<engine::physics::RaycastHit, HitsCount> hits_{};
    std::array<engine::physics::Collider*, HitsCount> found_{};
};

}  // namespace gb::attacks
