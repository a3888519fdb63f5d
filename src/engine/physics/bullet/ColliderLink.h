#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>

#include "engine/physics/Collider.h"

namespace gb::engine::physics {

class PhysicsWorld;
struct BodyLink;

// What the physics world keeps for one enabled collider: its Bullet shape, and either a
// collision object of its own (static colliders, triggers, meshes) or its place in a body.
struct ColliderLink {
    bool JoinsBody() const { return body && !collider->isTrigger() && collider->CanJoinBody(); }

    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;  // nullptr once the collider left the world
    std::uint32_t id = 0;          // unique for the world's life: orders and names contact pairs
    BodyLink* body = nullptr;      // the body it moves with
    std::unique_ptr<btCollisionShape> shape;
    glm::vec3 shapeScale{std::numeric_limits<float>::quiet_NaN()};  // the world scale `shape` was made for
    bool shapeDirty = true;
    bool trigger = false;
    int sourceLayer = 0;  // the object's layer as last seen
    int layer = 0;        // the layer physics uses (0 for an object layer out of range)

    // A collision object of its own, and the object pose it was last placed from.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    glm::vec3 lastPosition{std::numeric_limits<float>::quiet_NaN()};
    glm::quat lastRotation{1, 0, 0, 0};

    // As part of a body: its pose in the body object's space and in the Bullet body's frame.
    btTransform poseInObject = btTransform::getIdentity();
    btTransform childPose = btTransform::getIdentity();
    int part = -1;  // its index among the body's parts; -1 when not one of them

    std::size_t slot = 0;  // index in the world's list
    bool queued = false;   // waiting for a rebuild
};

}  // namespace gb::engine::physics
