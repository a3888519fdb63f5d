#pragma once
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace gb::engine::physics {

// Which pairs of Bullet objects are worth looking at: their layers must collide, they
// must not move with the same body, a pair with a trigger needs a rigid body on one side,
// and a solid pair needs a dynamic body on one side (static and kinematic things never
// report touching each other).
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace gb::engine::physics
