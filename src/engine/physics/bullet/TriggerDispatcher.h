#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace gb::engine::physics {

// Bullet's dispatcher, except that a trigger sphere meets a box with a closest-point test
// instead of Bullet's general convex one. A trigger only asks whether the two overlap, and a
// large sensor sphere that swallows a car's box would otherwise run GJK and then EPA, which
// iterates long against a round shape, for every such pair on every step. Solid pairs keep
// Bullet's default algorithms, so bodies collide exactly as before.
class TriggerDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override;
};

}  // namespace gb::engine::physics
