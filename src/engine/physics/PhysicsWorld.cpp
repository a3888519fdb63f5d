/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies. Each attached component
 * gets a link record, and structural changes only queue that link until SyncStructure rebuilds the
 * Bullet objects in one batch, colliders before bodies. A step flushes the queue, copies
 * transforms into Bullet, flushes what that pass queued, simulates, writes dynamic poses back and
 * then handles contacts. The last pose stored in a link tells a move made by code from one made by
 * the simulation. Detached links are parked and freed in the next step, after the queues have let
 * go of them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <LinearMath/btQuickprof.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/ContactTracker.h"
#include "engine/physics/bullet/LinkLookup.h"
#include "engine/physics/bullet/OneSidedMeshWorld.h"
#include "engine/physics/bullet/PairFilter.h"
#include "engine/physics/bullet/RayHitRecord.h"
#include "engine/physics/bullet/TriggerDispatcher.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::physics {
namespace {

// One bit per layer, so layer 3 gives 8. The shift is unsigned because layer 31 lands on the sign
// bit of an int. The layer must already be within 0 to 31.
int Group(int layer) {
    return static_cast<int>(1u << layer);
}

// The share of velocity Bullet's damping takes per second that gives v *= 1 / (1 + drag * dt) per fixed step.
btScalar BulletDamping(float drag, float dt) {
    // Written as a negation so that NaN also ends up as no damping.
    if (!(drag > 0)) return 0;
    // Bullet multiplies velocity by (1 - damping)^dt, so the exponent 1 / dt cancels out. With
    // drag 1 and dt 0.02 the factor per step is 1 / 1.02, about 0.980; over 50 steps that is about
    // 0.371, so the damping is about 0.629.
    return btScalar(1) - std::pow(btScalar(1) / (btScalar(1) + drag * dt), btScalar(1) / dt);
}

// Mass must be above zero, while drags may be zero; NaN and infinity fail in both cases. The
// component keeps its bad value, so the error is logged again at each rebuild of the body.
float Checked(float value, float fallback, const char* what, const Rigidbody& body, bool positive) {
    if (std::isfinite(value) && (positive ? value > 0 : value >= 0)) return value;
    core::Log::Error("Rigidbody on '" + body.gameObject().name() + "': " + what + " " + std::to_string(value) +
                     " is not valid; using " + std::to_string(fallback));
    return fallback;
}

// Bullet's library is built with its profiler on: every step would time dozens of zones with
// the system clock. Nothing here reads those timings.
void EnterNoProfileZone(const char*) {}
void LeaveNoProfileZone() {}

// Bullet scales impulses by these factors per axis: 0 blocks a frozen axis, 1 leaves it free.
btVector3 Factors(bool x, bool y, bool z) {
    return btVector3(x ? 0 : 1, y ? 0 : 1, z ? 0 : 1);
}

// The pose of a collider's shape: its object's pose and its centre, scaled with the object.
btTransform ShapePose(const Collider& collider, const glm::vec3& position, const glm::quat& rotation,
                      const glm::vec3& scale) {
    // A btTransform carries no scale, so the scale goes into the offset first. An unrotated object
    // at x = 5 with scale 2 and centre x = 1 has its shape at x = 7.
    return ToBt(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBt(collider.center() * scale));
}

}  // namespace

// The Bullet world holds raw pointers to the dispatcher, broadphase, solver and configuration, so
// they must exist before it and outlive it.
PhysicsWorld::PhysicsWorld(const LayerTable& layers)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<TriggerDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<OneSidedMeshWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                 configuration_.get())),
      contacts_(std::make_unique<ContactTracker>()) {
    // These hooks are global to Bullet and so affect every Bullet world in the process.
    btSetCustomEnterProfileZoneFunc(&EnterNoProfileZone);
    btSetCustomLeaveProfileZoneFunc(&LeaveNoProfileZone);
    // A body or collider picks up its mask from this copy when it is added to the Bullet world.
    for (int layer = 0; layer < LayerTable::kLayerCount; ++layer) matrix_[layer] = layers.CollisionMask(layer);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Only moving things need their bounds refreshed each step; static ones are refreshed when moved.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity_));
    rayHits_.reserve(64);
}

// Components may outlive the world. Clearing their link_ makes a later Detach or ShapeChanged
// return at once instead of touching a freed record.
PhysicsWorld::~PhysicsWorld() {
    for (auto& link : colliders_) {
        RemoveFromWorld(*link);
        link->collider->link_ = nullptr;
    }
    for (auto& link : bodies_) {
        RemoveFromWorld(*link);
        link->rigidbody->link_ = nullptr;
    }
}

// The step hook is registered only when the service is created, so repeated calls do not make
// physics step twice per stage.
PhysicsWorld& PhysicsWorld::Of(app::Engine& engine) {
    if (auto* world = engine.FindService<PhysicsWorld>()) return *world;
    auto& world = engine.SetService(std::make_unique<PhysicsWorld>(Layers::Table()));
    // The hook looks the service up each time rather than keeping a pointer, so it does nothing
    // once the world is gone.
    engine.AddStageHook(app::FrameStage::PhysicsStep, [&engine] {
        if (auto* physics = engine.FindService<PhysicsWorld>()) physics->Step(engine.clock().fixedDeltaTime());
    });
    return world;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z))
        throw ArgumentError("Gravity must be finite");
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    // Bodies ignore the world's gravity and carry their own, so each one is updated here. Queued
    // bodies are skipped because RebuildBody reads gravity_ anyway.
    for (auto& link : bodies_)
        if (link->rigidbody->useGravity() && !link->queued) link->body->setGravity(ToBt(gravity));
}

// The layer is used as an index without a check; callers here pass the clamped link layer, not the
// object's raw one.
std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return matrix_[static_cast<std::size_t>(layer)];
}

void PhysicsWorld::Step(float dt) {
    // Must come before the retired links are freed: the dirty queues may still point at them, and
    // a body's old shape may still use a detached collider's shape.
    SyncStructure();
    contacts_->DropForgotten();
    retiredColliders_.clear();
    retiredBodies_.clear();
    SyncBodyPoses();
    SyncColliderPoses(false);  // the step refreshes the bounds of whatever moves
    SyncStructure();           // layers, scales and child offsets the pose pass found changed
    // Read after the second flush and before the solver changes them, so the values are the
    // velocities with which bodies enter the step.
    for (auto& link : bodies_) link->velocityBeforeStep = ToGlm(link->body->getLinearVelocity());
    // With zero as the substep limit Bullet advances once by exactly dt, without accumulating or
    // interpolating time.
    world_->stepSimulation(dt, 0, dt);
    // Comes before the contacts are dispatched, so transforms already hold this step's result by
    // then.
    WriteBack();
    contacts_->Collect(*dispatcher_);
    contacts_->Dispatch();
}

// Brings Bullet up to date without simulating. Bounds of moving objects are refreshed too, since
// no step follows to do it. Retired links stay until the next Step.
void PhysicsWorld::SyncTransforms() {
    SyncStructure();
    SyncBodyPoses();
    SyncColliderPoses(true);
    SyncStructure();
}

// ---- components joining and leaving ----

void PhysicsWorld::Attach(Collider& collider) {
    if (collider.link_) return;
    auto link = std::make_unique<ColliderLink>();
    link->world = this;
    link->collider = &collider;
    link->id = nextColliderId_++;
    link->slot = colliders_.size();
    // The record lives on the heap, so this pointer stays valid when the vector grows or its slots
    // are swapped.
    collider.link_ = link.get();
    colliders_.push_back(std::move(link));
    Reassign(*collider.link_);
    // Reassign queues nothing when the collider has no body above it, so a static collider needs
    // this call to be built.
    MarkDirty(*collider.link_);
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderLink* link = collider.link_;
    if (!link) return;
    contacts_->Forget(*link);
    if (link->body) {
        std::erase(link->body->members, link);
        MarkDirty(*link->body);
        link->body = nullptr;
    }
    RemoveFromWorld(*link);
    link->collider = nullptr;
    collider.link_ = nullptr;
    std::size_t slot = link->slot;
    // Removal without shifting: the last link takes the freed slot and its index is corrected.
    // Removing slot 1 of 4 moves slot 3 to 1; for the last slot the swap changes nothing.
    std::swap(colliders_[slot], colliders_.back());
    colliders_[slot]->slot = slot;
    // Parked rather than destroyed, because the body's current shape may still refer to this
    // link's shape until the next flush, and a dirty queue may hold the link.
    retiredColliders_.push_back(std::move(colliders_.back()));
    colliders_.pop_back();
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    if (!collider.link_) return;
    // Forces a new shape even though the scale is unchanged; without the flag the rebuild would
    // reuse the old one.
    collider.link_->shapeDirty = true;
    MarkDirty(*collider.link_);
}

void PhysicsWorld::Attach(Rigidbody& rigidbody) {
    if (rigidbody.link_) return;
    auto link = std::make_unique<BodyLink>();
    link->world = this;
    link->rigidbody = &rigidbody;
    // Mass 1 and the empty shape are placeholders until RebuildBody sets the real ones. There is
    // no motion state, as poses are copied by hand.
    link->body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &link->empty));
    link->body->setUserPointer(link.get());
    // The user pointer is untyped; this tag tells a body link from a collider link.
    link->body->setUserIndex(kBodyTag);
    link->slot = bodies_.size();
    rigidbody.link_ = link.get();
    bodies_.push_back(std::move(link));
    // FindBody counts only linked rigidbodies, so link_ has to be set by now. Colliders with a
    // nearer body below this one stay with that body.
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>(true))
        if (collider->link_) Reassign(*collider->link_);
    MarkDirty(*rigidbody.link_);
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
    BodyLink* link = rigidbody.link_;
    if (!link) return;
    link->rigidbody = nullptr;
    // Cleared before the members are reassigned, or FindBody would hand them back to this body.
    rigidbody.link_ = nullptr;
    RemoveFromWorld(*link);
    // Its colliders move on to a body further up, or become static.
    for (ColliderLink* member : std::vector<ColliderLink*>(link->members)) Reassign(*member);
    std::size_t slot = link->slot;
    std::swap(bodies_[slot], bodies_.back());
    bodies_[slot]->slot = slot;
    // Reassigning the members may have queued this link, so it has to stay alive until the flush,
    // which skips it for its null rigidbody.
    retiredBodies_.push_back(std::move(bodies_.back()));
    bodies_.pop_back();
}

void PhysicsWorld::SettingsChanged(Rigidbody& rigidbody) {
    BodyLink* link = rigidbody.link_;
    if (!link) return;
    MarkDirty(*link);
    // At once, so that a force or velocity given right after sees the new mass and kind.
    SyncStructure();
}

void PhysicsWorld::Refresh(const Rigidbody& rigidbody) {
    // Flushes only if this body is waiting for a rebuild, but the flush then covers everything
    // queued.
    if (rigidbody.link_ && rigidbody.link_->queued) SyncStructure();
}

BodyLink* PhysicsWorld::FindBody(const Collider& collider) const {
    // Starts at the collider's own object and climbs, so the nearest linked body wins. Null means
    // the collider belongs to no body.
    for (const scene::Transform* t = &collider.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()); rigidbody && rigidbody->link_)
                return rigidbody->link_;
    return nullptr;
}

void PhysicsWorld::Reassign(ColliderLink& link) {
    BodyLink* body = FindBody(*link.collider);
    if (body == link.body) return;
    // Both the old and the new body are queued, since one loses a part and the other gains one.
    if (link.body) {
        std::erase(link.body->members, &link);
        MarkDirty(*link.body);
    }
    link.body = body;
    if (body) {
        body->members.push_back(&link);
        MarkDirty(*body);
    }
    MarkDirty(link);
}

void PhysicsWorld::MarkDirty(ColliderLink& link) {
    // The flag keeps a link in the queue at most once; SyncStructure clears it.
    if (link.queued) return;
    link.queued = true;
    dirtyColliders_.push_back(&link);
}

void PhysicsWorld::MarkDirty(BodyLink& body) {
    if (body.queued) return;
    body.queued = true;
    dirtyBodies_.push_back(&body);
}

// ---- building Bullet objects ----

void PhysicsWorld::SyncStructure() {
    if (dirtyColliders_.empty() && dirtyBodies_.empty()) return;
    // Bodies leave the world before any of their shapes is replaced; Bullet must never meet
    // a shape while it is swapped.
    for (ColliderLink* link : dirtyColliders_)
        if (link->collider && link->body) MarkDirty(*link->body);
    for (BodyLink* body : dirtyBodies_) RemoveFromWorld(*body);
    // Colliders go first because RebuildBody reads the shapes, scales and trigger state set here.
    // Links detached while queued have a null collider and are only unflagged.
    for (ColliderLink* link : dirtyColliders_) {
        link->queued = false;
        if (link->collider) RebuildCollider(*link);
    }
    for (BodyLink* body : dirtyBodies_) {
        body->queued = false;
        if (body->rigidbody) RebuildBody(*body);
    }
    dirtyColliders_.clear();
    dirtyBodies_.clear();
}

void PhysicsWorld::RebuildCollider(ColliderLink& link) {
    Collider& collider = *link.collider;
    const scene::Transform& transform = collider.transform();
    RemoveFromWorld(link);
    const glm::vec3 scale = transform.lossyScale();
    // Not a part until RebuildBody gives it an index.
    link.part = -1;
    ++builds_.colliders;
    // A change of layer, trigger state or body alone keeps the existing shape.
    if (link.shapeDirty || scale != link.shapeScale) {
        link.shape = collider.CreateShape(scale);
        ++builds_.shapes;
        link.shapeScale = scale;
        link.shapeDirty = false;
    }
    link.trigger = collider.isTrigger();
    // Keeps the unclamped layer for comparing with the object later. An object on layer 40 has
    // sourceLayer 40 and layer 0; comparing against 0 would queue it again on each pass.
    link.sourceLayer = collider.gameObject().layer();
    link.layer = link.sourceLayer;
    if (link.layer < 0 || link.layer >= LayerTable::kLayerCount) {
        core::Log::Error("'" + collider.gameObject().name() + "' is on layer " + std::to_string(link.layer) +
                         "; physics layers are 0 to 31, so it collides as Default");
        link.layer = 0;
    }
    if (link.JoinsBody() || !link.shape) {
        link.object.reset();  // part of its body's shape, or nothing to collide with
        return;
    }
    if (!link.object) link.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *link.object;
    object.setCollisionShape(link.shape.get());
    // A collider that has a body but does not join its shape gets its own object, which follows
    // the transform as a kinematic one.
    int flags = link.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (link.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // What moves with a body stays awake; static things are refreshed only when moved.
    object.forceActivationState(link.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    object.setUserPointer(&link);
    object.setUserIndex(kColliderTag);
    link.lastPosition = transform.position();
    link.lastRotation = transform.rotation();
    object.setWorldTransform(ShapePose(collider, link.lastPosition, link.lastRotation, scale));
    world_->addCollisionObject(&object, Group(link.layer), static_cast<int>(CollisionMask(link.layer)));
    link.inWorld = true;
}

void PhysicsWorld::RebuildBody(BodyLink& link) {
    Rigidbody& rigidbody = *link.rigidbody;
    // The btRigidBody is reused, so its velocities survive the rebuild.
    btRigidBody& body = *link.body;
    RemoveFromWorld(link);
    ++builds_.bodies;
    const glm::vec3 position = rigidbody.transform().position();
    const glm::quat rotation = rigidbody.transform().rotation();
    const btTransform objectPose = ToBt(position, rotation);

    link.parts.clear();
    for (ColliderLink* member : link.members) {
        member->part = -1;
        if (member->collider && member->JoinsBody() && member->shape) {
            // This index must match the child index in the compound, which is filled in the same
            // order; MovePart relies on it.
            member->part = static_cast<int>(link.parts.size());
            link.parts.push_back(member);
        }
    }
    for (ColliderLink* part : link.parts) {
        const scene::Transform& t = part->collider->transform();
        // The shape's pose in the object's frame: without rotation, an object at (10, 0, 0) and a
        // shape at (12, 1, 0) give (2, 1, 0).
        part->poseInObject =
            objectPose.inverseTimes(ShapePose(*part->collider, t.position(), t.rotation(), part->shapeScale));
    }
    link.compound.reset();
    btCollisionShape* shape = &link.empty;
    link.centerOffset = btTransform::getIdentity();
    if (link.parts.size() == 1) {
        shape = link.parts.front()->shape.get();
        // A lone shape is used directly and the body's frame moves onto it, so the centre of mass
        // sits at the shape. With several parts the frame stays at the object's origin.
        link.centerOffset = link.parts.front()->poseInObject;
        link.parts.front()->childPose = btTransform::getIdentity();
    } else if (link.parts.size() > 1) {
        // Without Bullet's child tree: a handful of children is faster looped, and a ray test
        // through that tree would allocate.
        link.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(link.parts.size()));
        for (ColliderLink* part : link.parts) {
            part->childPose = part->poseInObject;
            link.compound->addChildShape(part->childPose, part->shape.get());
        }
        shape = link.compound.get();
    }
    link.centerOffsetInverse = link.centerOffset.inverse();
    body.setCollisionShape(shape);

    const float dt = core::Clock::kFixedDeltaTime;
    const bool kinematic = rigidbody.isKinematic();
    body.setCollisionFlags(kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        const float mass = Checked(rigidbody.mass(), 1, "mass", rigidbody, true);
        btVector3 inertia(mass, mass, mass);
        // From 0.4 * mass * r * r with r = 0.5, so mass 5 gives 0.5. A real shape overwrites this
        // on the next line.
        inertia *= btScalar(0.1);  // a body without shape spins like a ball of radius 0.5
        if (shape != &link.empty) shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
    }
    // Gyroscopic terms off: with rotation frozen about some axes they would leak spin into them.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    // Set per body because the flag above keeps addRigidBody and the world's setGravity from
    // supplying it.
    body.setGravity(rigidbody.useGravity() ? ToBt(gravity_) : btVector3(0, 0, 0));
    body.setDamping(BulletDamping(Checked(rigidbody.drag(), 0, "drag", rigidbody, false), dt),
                    BulletDamping(Checked(rigidbody.angularDrag(), 0, "angular drag", rigidbody, false), dt));
    const RigidbodyConstraints& c = rigidbody.constraints();
    body.setLinearFactor(Factors(c.freezePositionX, c.freezePositionY, c.freezePositionZ));
    body.setAngularFactor(Factors(c.freezeRotationX, c.freezeRotationY, c.freezeRotationZ));
    body.forceActivationState(DISABLE_DEACTIVATION);
    // Comes after setMassProps, because this call also recomputes the world-space inertia from the
    // new values.
    body.setCenterOfMassTransform(objectPose * link.centerOffset);
    link.lastPosition = position;
    link.lastRotation = rotation;

    link.sourceLayer = rigidbody.gameObject().layer();
    link.layer = link.sourceLayer >= 0 && link.sourceLayer < LayerTable::kLayerCount ? link.sourceLayer : 0;
    // A kinematic body without solid colliders has nothing to do in Bullet; its triggers follow
    // its transform on their own.
    if (link.parts.empty() && kinematic) return;
    // A dynamic body without parts still joins the world so that forces and gravity move it, but
    // with no layer bits to collide on.
    const bool solid = !link.parts.empty();
    world_->addRigidBody(&body, solid ? Group(link.layer) : 0, solid ? static_cast<int>(CollisionMask(link.layer)) : 0);
    link.inWorld = true;
}

void PhysicsWorld::RemoveFromWorld(BodyLink& link) {
    // Makes removal repeatable: a flush takes bodies out first, and RebuildBody calls this again.
    if (!link.inWorld) return;
    world_->removeRigidBody(link.body.get());
    link.inWorld = false;
}

void PhysicsWorld::RemoveFromWorld(ColliderLink& link) {
    if (!link.inWorld) return;
    world_->removeCollisionObject(link.object.get());
    link.inWorld = false;
}

// ---- transforms to physics and back ----

void PhysicsWorld::SyncBodyPoses() {
    for (auto& owned : bodies_) {
        BodyLink& link = *owned;
        Rigidbody& rigidbody = *link.rigidbody;
        if (rigidbody.gameObject().layer() != link.sourceLayer) MarkDirty(link);
        scene::Transform& transform = rigidbody.transform();
        // Pending moves are written to the transform first, so the comparison below treats them
        // like any other move made by code.
        if (link.pendingPosition || link.pendingRotation) {
            if (link.pendingPosition) transform.SetPosition(*link.pendingPosition);
            if (link.pendingRotation) transform.SetRotation(*link.pendingRotation);
            link.pendingPosition.reset();
            link.pendingRotation.reset();
        }
        const glm::vec3 position = transform.position();
        const glm::quat rotation = transform.rotation();
        // Exact comparison works because the stored values were read back from the transform
        // itself.
        if (position == link.lastPosition && rotation == link.lastRotation) continue;
        // Moved by code: a kinematic body travels there in this step (Bullet derives its
        // velocity from the two poses); a dynamic one is placed there.
        const btTransform pose = ToBt(position, rotation) * link.centerOffset;
        link.body->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, from which Bullet gets the velocity:
        // 0.1 units in a 0.02 s step is 5 units per second. For a dynamic body both poses are set,
        // so the jump adds no speed.
        if (!link.body->isKinematicObject()) link.body->setInterpolationWorldTransform(pose);
        link.lastPosition = position;
        link.lastRotation = rotation;
    }
}

void PhysicsWorld::SyncColliderPoses(bool refreshMovingBounds) {
    for (auto& owned : colliders_) {
        ColliderLink& link = *owned;
        Collider& collider = *link.collider;
        const scene::Transform& transform = collider.transform();
        const glm::vec3 scale = transform.lossyScale();
        const bool resized = scale != link.shapeScale;
        // A resize is tried in place first; if that fails or the layer changed, the link is queued
        // and the rebuild reads its pose, so the rest is skipped.
        if (collider.gameObject().layer() != link.sourceLayer || (resized && !ResizeInPlace(link, scale))) {
            MarkDirty(link);
            continue;
        }
        if (link.object) {
            const glm::vec3 position = transform.position();
            const glm::quat rotation = transform.rotation();
            if (!resized && position == link.lastPosition && rotation == link.lastRotation) continue;
            link.object->setWorldTransform(ShapePose(collider, position, rotation, scale));
            link.lastPosition = position;
            link.lastRotation = rotation;
            if (resized) ForgetContacts(*link.object);
            // Inactive objects here are the static ones, which the step does not refresh, so their
            // bounds are updated now whatever the argument says.
            if (refreshMovingBounds || resized || !link.object->isActive()) world_->updateSingleAabb(link.object.get());
        } else if (link.body && !link.body->queued && link.part >= 0 &&
                   &collider.gameObject() != &link.body->rigidbody->gameObject()) {
            // A part on a child object may move on its body: the body's shape follows in place.
            const scene::Transform& bodyTransform = link.body->rigidbody->transform();
            const btTransform objectPose = ToBt(bodyTransform.position(), bodyTransform.rotation());
            const btTransform now =
                objectPose.inverseTimes(ShapePose(collider, transform.position(), transform.rotation(), scale));
            // Recomputing a relative pose from two moving objects gives rounding noise, which must
            // not count as a move.
            constexpr btScalar kTolerance = 1e-4f;
            const btTransform& was = link.poseInObject;
            // The comparison is with the pose last applied, so slow drift adds up until it passes
            // the limit. The inner abs treats q and -q as the same rotation. The dot is cos(angle
            // / 2), so a turn counts from about 0.028 radians, or 1.6 degrees.
            if ((now.getOrigin() - was.getOrigin()).length2() > kTolerance * kTolerance ||
                std::abs(std::abs(now.getRotation().dot(was.getRotation())) - 1) > kTolerance)
                MovePart(link, now);
        }
    }
}

bool PhysicsWorld::ResizeInPlace(ColliderLink& link, const glm::vec3& scale) {
    // ResizeShape alters the shape itself, so it is tried last. False makes the caller queue a
    // full rebuild.
    if (link.queued || !link.shape || !link.collider->ResizeShape(*link.shape, scale)) return false;
    // Without this the next pass would see the same resize again.
    link.shapeScale = scale;
    // A resized part's body is still put back into Bullet with its new inertia and fresh
    // contacts: updating that body in place changed how fights run.
    if (link.JoinsBody()) MarkDirty(*link.body);
    return true;
}

void PhysicsWorld::MovePart(ColliderLink& part, const btTransform& poseInObject) {
    BodyLink& link = *part.body;
    part.poseInObject = poseInObject;
    if (link.compound) {
        // The compound's collision algorithms notice the change and drop their contacts.
        part.childPose = poseInObject;
        // The last argument makes the compound recompute its local bounds.
        link.compound->updateChildTransform(part.part, part.childPose, true);
    } else {
        const scene::Transform& t = link.rigidbody->transform();
        link.centerOffset = poseInObject;
        link.centerOffsetInverse = poseInObject.inverse();
        // The object stays put while the body's frame, and with it the centre of mass, follows the
        // lone shape.
        link.body->setCenterOfMassTransform(ToBt(t.position(), t.rotation()) * link.centerOffset);
        ForgetContacts(*link.body);
    }
    RefitBody(link);
}

// After its shape changed in place: the body's inertia and bounds as a rebuild would make them.
void PhysicsWorld::RefitBody(BodyLink& link) {
    btRigidBody& body = *link.body;
    // Kinematic bodies have inverse mass 0 and so no inertia to renew.
    if (body.getInvMass() > 0) {
        // Recovered from the body, so the value already checked in RebuildBody is used again.
        const btScalar mass = btScalar(1) / body.getInvMass();
        btVector3 inertia;
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
    }
    // An object outside the world has no broadphase entry to update.
    if (link.inWorld) world_->updateSingleAabb(&body);
}

// Contact points cached for an object whose shape or frame changed would hold it where it was.
void PhysicsWorld::ForgetContacts(btCollisionObject& object) {
    // The handle is null while the object is not in the world. The overlapping pairs remain; only
    // their cached contact data is dropped, and the next step finds contacts afresh.
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        world_->getPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
}

void PhysicsWorld::WriteBack() {
    for (auto& owned : bodies_) {
        BodyLink& link = *owned;
        // Kinematic bodies are driven by their transforms, and bodies outside the world were not
        // simulated.
        if (!link.inWorld || link.body->isKinematicObject()) continue;
        // Undoes the shape offset: with offset (0, 1, 0), a body at (3, 1, 0) puts its object at
        // (3, 0, 0).
        const btTransform pose = link.body->getWorldTransform() * link.centerOffsetInverse;
        scene::Transform& transform = link.rigidbody->transform();
        transform.SetPosition(ToGlm(pose.getOrigin()));
        transform.SetRotation(ToGlm(pose.getRotation()));
        // What the transform holds now, rounding included: any other value later means code moved it.
        link.lastPosition = transform.position();
        link.lastRotation = transform.rotation();
    }
}

}  // namespace gb::engine::physics
