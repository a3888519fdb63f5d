#pragma once
#include <LinearMath/btVector3.h>

namespace gb::engine::physics {

struct ColliderLink;

// One collider a RaycastAll met, at its nearest hit.
struct RayHitRecord {
    ColliderLink* link;
    btScalar fraction;
    btVector3 normal;
};

}  // namespace gb::engine::physics
