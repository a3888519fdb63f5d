#pragma once
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btConvexShape;
class btTransform;
class btCollisionObject;

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::physics {

class Collider;
class Rigidbody;
class ContactTracker;
class OneSidedMeshWorld;
class PairFilter;
struct BodyLink;
struct ColliderLink;
struct RayHitRecord;

// The physics of one engine, on a Bullet dynamics world. Every fixed step of the frame
// (0.02 s of game time, after FixedUpdate) it pushes moved transforms to physics, runs one
// simulation step, writes dynamic bodies back to their transforms and reports trigger and
// contact enter/stay/exit to the behaviours of both objects of each pair.
//
// Queries fill caller-supplied buffers and never allocate once warm. They see the poses of
// the last step plus colliders added since; SyncTransforms() pushes transform changes first
// when a query must see them at once.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(const LayerTable& layers);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's physics, made on first use; it steps in the engine's physics stage.
    static PhysicsWorld& Of(app::Engine& engine);

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);

    // One simulation step of `dt` seconds with its callbacks (the engine calls it; tools and
    // benchmarks may drive a world of their own).
    void Step(float dt);
    void SyncTransforms();

    // Colliders overlapping the sphere or capsule (point0 and point1 are the centres of its
    // caps), at most results.size() of them, each once, in no particular order.
    int OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results,
                      std::uint32_t mask = Layers::kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    int OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius, std::span<Collider*> results,
                       std::uint32_t mask = Layers::kAllLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The nearest collider on the ray (direction need not be unit length; a zero one finds nothing).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 std::uint32_t mask = Layers::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider on the ray, once each, nearest first; beyond results.size() the farther
    // ones are left out.
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   std::span<RaycastHit> results, std::uint32_t mask = Layers::kDefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The first collider a sphere moving from origin along direction meets (colliders it
    // already overlaps at the start are not reported).
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    RaycastHit& hit, std::uint32_t mask = Layers::kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Components report themselves here from OnEnable/OnDisable and their setters.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);
    void SettingsChanged(Rigidbody& body);
    // Builds the body now if a change is still waiting, so that what is asked or given next
    // meets its real mass and shape.
    void Refresh(const Rigidbody& body);

    // What the world has built since it was made: bodies put back into Bullet, colliders
    // placed anew and shapes made. Moving parts on their bodies and resizing colliders of
    // their own (static ones, triggers) build nothing.
    struct BuildCounts {
        std::uint64_t bodies = 0;
        std::uint64_t colliders = 0;
        std::uint64_t shapes = 0;
    };
    const BuildCounts& builds() const { return builds_; }

private:
    void SyncStructure();
    void SyncBodyPoses();
    void SyncColliderPoses(bool refreshMovingBounds);
    void WriteBack();
    void Reassign(ColliderLink& link);
    void MarkDirty(ColliderLink& link);
    void MarkDirty(BodyLink& body);
    void RebuildCollider(ColliderLink& link);
    bool ResizeInPlace(ColliderLink& link, const glm::vec3& scale);
    void MovePart(ColliderLink& part, const btTransform& poseInObject);
    void RefitBody(BodyLink& body);
    void ForgetContacts(btCollisionObject& object);
    void RebuildBody(BodyLink& body);
    void RemoveFromWorld(BodyLink& body);
    void RemoveFromWorld(ColliderLink& link);
    BodyLink* FindBody(const Collider& collider) const;
    std::uint32_t CollisionMask(int layer) const;
    int Overlap(const btConvexShape& shape, const btTransform& pose, std::span<Collider*> results, std::uint32_t mask,
                QueryTriggerInteraction triggers);

    std::array<std::uint32_t, LayerTable::kLayerCount> matrix_{};
    glm::vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<OneSidedMeshWorld> world_;
    std::unique_ptr<ContactTracker> contacts_;

    std::vector<std::unique_ptr<BodyLink>> bodies_;
    std::vector<std::unique_ptr<ColliderLink>> colliders_;
    // Links taken out of the world, freed at the start of the next step: callbacks and the
    // shapes of bodies not yet rebuilt may still point at them until then.
    std::vector<std::unique_ptr<BodyLink>> retiredBodies_;
    std::vector<std::unique_ptr<ColliderLink>> retiredColliders_;
    std::vector<BodyLink*> dirtyBodies_;
    std::vector<ColliderLink*> dirtyColliders_;
    std::vector<RayHitRecord> rayHits_;  // RaycastAll's scratch
    std::uint32_t nextColliderId_ = 1;
    BuildCounts builds_;
};

}  // namespace gb::engine::physics
