#pragma once
#include <array>

#include "engine/physics/LayerMask.h"
#include "game/attacks/SingleColliderLocator.h"

namespace gb::attacks {

// Finds the first collider of `mask` overlapping a sphere around the locator.
class SingleSphereLocator : public SingleColliderLocator {
public:
    engine::physics::LayerMask mask;
    float radius = 3;

    template <class V>
    static void Reflect(V& v) {
        v("mask", &SingleSphereLocator::mask);
        v("radius", &SingleSphereLocator::radius);
    }

protected:
    engine::physics::Collider* GetCollider() override;

private:
    std::array<engine::physics::Collider*, 1> found_{};
};

}  // namespace gb::attacks
