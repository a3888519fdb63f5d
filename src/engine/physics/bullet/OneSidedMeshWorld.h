#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace gb::engine::physics {

// A Bullet dynamics world whose triangle meshes are one-sided: after collision detection
// it drops every contact with a triangle that comes from behind it, so a triangle pushes
// only along its normal and lets things through from the back. (Bullet's meshes push
// both ways, which would hold a car inside a wall facing outward as well as inward.)
class OneSidedMeshWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void performDiscreteCollisionDetection() override;
};

}  // namespace gb::engine::physics
