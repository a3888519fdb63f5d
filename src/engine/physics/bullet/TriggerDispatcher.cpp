/*
 * Replaces the contact algorithm for sphere-box pairs in which at least one object has no contact
 * response, and leaves the rest to Bullet's own choice. findAlgorithm picks the case and says
 * which side is the sphere; the factory then gets a manifold and builds the algorithm in the
 * dispatcher's memory. From there on the algorithm owns that manifold, empties it before each test
 * and releases it when destroyed.
 */
#include "engine/physics/bullet/TriggerDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace gb::engine::physics {
namespace {

// Bullet's sphere-box test on a manifold of its own that holds only this step's point. Bullet's
// algorithm keeps last step's point while refreshing it, and a point whose bodies moved apart
// along its normal reads as deeper, not gone: a box that jumped out of a trigger would stay in.
class TriggerSphereBoxAlgorithm : public btSphereBoxCollisionAlgorithm {
public:
    TriggerSphereBoxAlgorithm(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& info,
                              const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                              bool swapped)
        : btSphereBoxCollisionAlgorithm(manifold, info, body0, body1, swapped), manifold_(manifold) {}
    // The base class releases only a manifold it created itself. This one was passed in, so it has
    // to go back to the dispatcher here.
    ~TriggerSphereBoxAlgorithm() override { m_dispatcher->releaseManifold(manifold_); }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        // With the old point gone, a test that finds nothing close enough leaves the manifold
        // empty, which reads as no contact.
        manifold_->clearManifold();
        btSphereBoxCollisionAlgorithm::processCollision(body0, body1, info, result);
    }

private:
    btPersistentManifold* manifold_;
};

btCollisionAlgorithm* MakeTriggerSphereBox(btDispatcher& dispatcher, const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, bool swapped) {
    const btCollisionObject* sphere = (swapped ? body1 : body0)->getCollisionObject();
    const btCollisionObject* box = (swapped ? body0 : body1)->getCollisionObject();
    btCollisionAlgorithmConstructionInfo info;
    // The base constructor takes its dispatcher from here, and the destructor above needs it to
    // release the manifold.
    info.m_dispatcher1 = &dispatcher;
    // The sphere is body 0 of the manifold whichever order the pair came in, so readers must take
    // the bodies from the manifold.
    btPersistentManifold* manifold = dispatcher.getNewManifold(sphere, box);
    // Bullet returns algorithms through the dispatcher's freeCollisionAlgorithm, so the memory has
    // to come from the matching allocator.
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerSphereBoxAlgorithm));
    return new (memory) TriggerSphereBoxAlgorithm(manifold, info, body0, body1, swapped);
}

}  // namespace

btCollisionAlgorithm* TriggerDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1,
                                                       btPersistentManifold* sharedManifold,
                                                       ebtDispatcherQueryType queryType) {
    const bool trigger =
        !body0->getCollisionObject()->hasContactResponse() || !body1->getCollisionObject()->hasContactResponse();
    if (queryType == BT_CONTACT_POINT_ALGORITHMS && trigger) {
        // Reads the wrapper's shape, not the object's: for a compound, Bullet asks per child and
        // the wrapper holds that child.
        const int shape0 = body0->getCollisionShape()->getShapeType();
        const int shape1 = body1->getCollisionShape()->getShapeType();
        if (shape0 == SPHERE_SHAPE_PROXYTYPE && shape1 == BOX_SHAPE_PROXYTYPE)
            return MakeTriggerSphereBox(*this, body0, body1, false);
        if (shape0 == BOX_SHAPE_PROXYTYPE && shape1 == SPHERE_SHAPE_PROXYTYPE)
            return MakeTriggerSphereBox(*this, body0, body1, true);
    }
    return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
}

}  // namespace gb::engine::physics
