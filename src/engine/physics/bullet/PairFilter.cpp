/*
 * Decides from the layer masks and the links on both objects whether Bullet keeps a broadphase
 * pair.
 */
#include "engine/physics/bullet/PairFilter.h"

#include "engine/physics/bullet/LinkLookup.h"

namespace gb::engine::physics {
namespace {

struct Role {
    const BodyLink* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

// An object with neither tag gets the empty role, so its pair can pass only on the strength of the
// other side.
Role RoleOf(const btCollisionObject* object) {
    if (const BodyLink* body = BodyLinkOf(object)) return {body, false, !object->isStaticOrKinematicObject()};
    if (const ColliderLink* own = OwnLinkOf(object)) return {own->body, !object->hasContactResponse(), false};
    return {};
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
    if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
    Role a = RoleOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    Role b = RoleOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (a.body && a.body == b.body) return false;
    // A kinematic body is enough here. This must come before the dynamic test, which would reject
    // a kinematic body meeting a static trigger.
    if (a.trigger || b.trigger) return a.body || b.body;
    return a.dynamic || b.dynamic;
}

}  // namespace gb::engine::physics
