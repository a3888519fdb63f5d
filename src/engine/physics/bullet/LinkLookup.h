#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/bullet/BodyLink.h"
#include "engine/physics/bullet/ColliderLink.h"

namespace gb::engine::physics {

// Bullet objects carry their link in the user pointer; the user index tells which kind.
inline constexpr int kBodyTag = 1;
inline constexpr int kColliderTag = 2;

inline BodyLink* BodyLinkOf(const btCollisionObject* object) {
    return object->getUserIndex() == kBodyTag ? static_cast<BodyLink*>(object->getUserPointer()) : nullptr;
}

inline ColliderLink* OwnLinkOf(const btCollisionObject* object) {
    return object->getUserIndex() == kColliderTag ? static_cast<ColliderLink*>(object->getUserPointer()) : nullptr;
}

// The collider a contact or hit on `object` concerns; `childIndex` picks the part of a body
// made of several colliders (Bullet's child index; ignored otherwise).
inline ColliderLink* ColliderAt(const btCollisionObject* object, int childIndex) {
    if (ColliderLink* own = OwnLinkOf(object)) return own;
    BodyLink* body = BodyLinkOf(object);
    if (!body || body->parts.empty()) return nullptr;
    if (body->parts.size() == 1) return body->parts.front();
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body->parts.size()) return nullptr;
    return body->parts[static_cast<std::size_t>(childIndex)];
}

}  // namespace gb::engine::physics
