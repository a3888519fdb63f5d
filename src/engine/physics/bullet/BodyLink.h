#pragma once
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Rigidbody.h"

namespace gb::engine::physics {

class PhysicsWorld;
struct ColliderLink;

// What the physics world keeps for one enabled rigid body: the Bullet body and the
// colliders that make up its shape.
struct BodyLink {
    PhysicsWorld* world = nullptr;
    Rigidbody* rigidbody = nullptr;             // nullptr once the body left the world
    btEmptyShape empty;                         // the shape of a body without solid colliders
    std::unique_ptr<btCompoundShape> compound;  // the shape of a body of several colliders
    std::unique_ptr<btRigidBody> body;          // declared last: goes before the shapes it uses
    std::vector<ColliderLink*> members;         // every collider that moves with it, in attach order
    std::vector<ColliderLink*> parts;           // the solid ones, in the order of the body's shape
    // The Bullet body's frame in the object's space: a single collider's pose, so that the
    // centre of mass is that collider's centre.
    btTransform centerOffset = btTransform::getIdentity();
    btTransform centerOffsetInverse = btTransform::getIdentity();
    glm::vec3 lastPosition{0};  // the object pose physics last had, to notice code moving the transform
    glm::quat lastRotation{1, 0, 0, 0};
    std::optional<glm::vec3> pendingPosition;
    std::optional<glm::quat> pendingRotation;
    glm::vec3 velocityBeforeStep{0};
    int sourceLayer = 0;
    int layer = 0;
    bool inWorld = false;
    std::size_t slot = 0;
    bool queued = false;
};

}  // namespace gb::engine::physics
