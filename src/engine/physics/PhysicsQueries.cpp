// The queries of PhysicsWorld. Rays and sphere casts go through Bullet's world queries with
// callbacks that pick colliders by layer; overlaps test each candidate collider's shape
// with GJK, since Bullet's contact test would allocate for bodies of several colliders.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/LinkLookup.h"
#include "engine/physics/bullet/OneSidedMeshWorld.h"
#include "engine/physics/bullet/RayHitRecord.h"
#include "engine/physics/bullet/TriangleMeshShape.h"

namespace gb::engine::physics {
namespace {

// Rays longer than this are cut to it: an endless ray is as long as any arena.
constexpr float kFarDistance = 1e5f;

// Decides which colliders a query sees. MayHit sorts out whole Bullet objects early, and Accepts
// then judges the single collider that was hit. The early test must not refuse an object that
// holds an acceptable collider, or that collider would be lost.
struct Filter {
    std::uint32_t mask;
    QueryTriggerInteraction triggers;

    // A null link is refused, so lookup results can be passed in unchecked. Mask 10 (binary 1010)
    // accepts layers 1 and 3, though a trigger on layer 3 is still refused under Ignore.
    bool Accepts(const ColliderLink* link) const {
        return link && link->collider && (mask >> link->layer & 1u) != 0 &&
               !(link->trigger && triggers == QueryTriggerInteraction::Ignore);
    }
    // A first, cheap look at a Bullet object: colliders of their own are judged whole, bodies
    // per part later.
    bool MayHit(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const ColliderLink* own = OwnLinkOf(object)) return Accepts(own);
        const BodyLink* body = BodyLinkOf(object);
        // The parts of a body can lie on different layers, so any body with parts goes through
        // here. An object with neither a link of its own nor a body is skipped.
        return body && !body->parts.empty();
    }
};

void RequireFinite(const glm::vec3& v, const char* what) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw ArgumentError(std::string("The ") + what + " of a physics query must be finite");
}

void RequireSize(float value, const char* what) {
    // NaN fails the comparison too. Infinity passes, and the queries cut it to kFarDistance.
    if (!(value >= 0) || std::isnan(value))
        throw ArgumentError(std::string("The ") + what + " of a physics query must be zero or more");
}

// For a body of several parts Bullet puts the part's index in the triangle field; for a mesh it is
// the triangle's index. Without such info the object is one plain shape, shown as -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

RaycastHit MakeHit(const ColliderLink& link, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = ToGlm(point);
    // A normal of almost zero length stays as it is, since normalizing it would divide by nearly
    // zero.
    hit.normal = ToGlm(normal.fuzzyZero() ? normal : normal.normalized());
    hit.distance = distance;
    hit.collider = link.collider;
    hit.rigidbody = link.body ? link.body->rigidbody : nullptr;
    return hit;
}

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    // A direction needs only the rotation; the object's position must not be added to it.
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

// Keeps the nearest accepted hit of a ray. Each accepted hit lowers m_closestHitFraction, which
// lets Bullet skip whatever lies farther away. After the test a null link_ means that nothing was
// hit.
class ClosestRay : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestRay(Filter filter) : filter_(filter) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;  // meshes are hit from the front only
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderLink* link = ColliderAt(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        // Returning the unchanged fraction leaves the ray at its length, so a refused collider
        // does not hide one behind it. Of two hits at the same fraction the first reported stays.
        if (!filter_.Accepts(link) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        link_ = link;
        normal_ = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        return m_closestHitFraction;
    }
    ColliderLink* link_ = nullptr;
    btVector3 normal_{0, 0, 0};

private:
    Filter filter_;
};

// Every collider on the ray, each at its nearest hit.
class AllRays : public btCollisionWorld::RayResultCallback {
public:
    // The hits go into the caller's vector, which must be empty at the start: an old record of the
    // same collider would be taken for a hit of this ray.
    AllRays(Filter filter, std::vector<RayHitRecord>& hits) : filter_(filter), hits_(hits) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderLink* link = ColliderAt(result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        if (!filter_.Accepts(link)) return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;  // tells Bullet's caller that something was hit
        btVector3 normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // A mesh can report several triangles, and each collider gets one record. Hits at 0.7 and
        // then 0.3 leave a single record at 0.3.
        auto same = std::find_if(hits_.begin(), hits_.end(), [&](const auto& hit) { return hit.link == link; });
        if (same == hits_.end())
            hits_.push_back({link, result.m_hitFraction, normal});
        else if (result.m_hitFraction < same->fraction)
            *same = {link, result.m_hitFraction, normal};
        return m_closestHitFraction;  // keep going: every hit counts
    }

private:
    Filter filter_;
    std::vector<RayHitRecord>& hits_;
};

// The counterpart of ClosestRay for a moving convex shape. It also needs the direction of travel,
// because here the back faces of meshes are sorted out by hand instead of by a flag.
class ClosestSweep : public btCollisionWorld::ConvexResultCallback {
public:
    ClosestSweep(Filter filter, const btVector3& direction) : filter_(filter), direction_(direction) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        ColliderLink* link = ColliderAt(object, ChildIndex(result.m_localShapeInfo));
        if (!filter_.Accepts(link) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const btCollisionShape* shape = object->getCollisionShape();
        // Mesh colliders do not join bodies, so a mesh is the object's whole shape and the child
        // index below is a triangle index.
        if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
            // Meshes are one-sided: a sphere moving along a triangle's normal comes from behind it.
            const auto* mesh = static_cast<const TriangleMeshShape*>(shape);
            btVector3 front =
                object->getWorldTransform().getBasis() * mesh->FrontNormal(ChildIndex(result.m_localShapeInfo));
            // With front (0, 1, 0), moving down gives -1 and counts, while moving up gives 1 and
            // is passed over. Motion along the surface gives 0 and is passed over too. The
            // fraction stays unchanged, so the sweep can still hit something beyond.
            if (front.dot(direction_) >= 0) return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        link_ = link;
        point_ = result.m_hitPointLocal;  // Bullet gives it in world space
        normal_ = WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace);
        return m_closestHitFraction;
    }
    ColliderLink* link_ = nullptr;
    btVector3 point_{0, 0, 0};
    btVector3 normal_{0, 0, 0};

private:
    Filter filter_;
    btVector3 direction_;
};

// Receives contact points from Bullet's detector and keeps the smallest signed distance, negative
// for an overlap. found tells "no point reported" apart from a large distance.
struct DistanceResult : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        found = true;
        distance = std::min(distance, depth);
    }
    bool found = false;
    btScalar distance = BT_LARGE_FLOAT;
};

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    // GJK on the shapes' cores, margins left out: cheap, and enough to tell overlap. Only a
    // degenerate case needs the full detector, penetration depth and all.
    btGjkEpaSolver2::sResults result;
    // True means the cores are apart, so the margins are added back here. For spheres the core is
    // the centre and the margin is the radius: radii 1 and 0.5 with centres 1.4 apart overlap,
    // since 1.4 <= 1.5. Exact touching counts as overlap.
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), result))
        return result.distance <= a.getMargin() + b.getMargin();
    // Cores that already intersect overlap whatever their margins are. Past this line the solver
    // reached no clear answer.
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(&a, &b, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    DistanceResult distance;
    gjk.getClosestPoints(input, distance, nullptr);
    // This detector takes the margins into account itself, so the distance is compared with zero
    // and not with their sum.
    return distance.found && distance.distance <= 0;
}

// Tests one query shape against the triangles of a mesh, in the mesh's own space. The corners can
// then be used as Bullet hands them over, and only the query's pose has to be converted, once.
class TriangleOverlap : public btTriangleCallback {
public:
    TriangleOverlap(const btConvexShape& query, const btTransform& poseInMesh) : query_(query), pose_(poseInMesh) {}
    void processTriangle(btVector3* corners, int, int) override {
        // The callback has no return value to stop the walk with, so after the first hit the
        // remaining triangles are skipped here.
        if (hit) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives a new shape a margin by default, which would make the flat triangle reach
        // past its surface.
        triangle.setMargin(0);
        hit = ConvexOverlap(query_, pose_, triangle, btTransform::getIdentity());
    }
    bool hit = false;

private:
    const btConvexShape& query_;
    btTransform pose_;
};

// Picks the test by shape kind: convex shapes directly, meshes triangle by triangle, and any other
// kind counts as no overlap. No direction is involved, so the one-sided rule of the casts is not
// applied here.
bool ShapeOverlap(const btConvexShape& query, const btTransform& queryPose, const btCollisionShape& shape,
                  const btTransform& pose) {
    if (shape.isConvex()) return ConvexOverlap(query, queryPose, static_cast<const btConvexShape&>(shape), pose);
    if (shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    // The query's pose as seen from the mesh: with the mesh at (10, 0, 0) and the query at (12, 0,
    // 0), both unrotated, it is (2, 0, 0). The box taken from it limits which triangles are
    // visited.
    const btTransform inMesh = pose.inverseTimes(queryPose);
    btVector3 min, max;
    query.getAabb(inMesh, min, max);
    TriangleOverlap overlap(query, inMesh);
    static_cast<const TriangleMeshShape&>(shape).processAllTriangles(&overlap, min, max);
    return overlap.hit;
}

// Gathers overlapping colliders from the broadphase into the caller's span. The broadphase
// supplies candidates by bounding box; Test then filters each collider and checks its real shape.
class OverlapCollector : public btBroadphaseAabbCallback {
public:
    OverlapCollector(const btConvexShape& query, const btTransform& pose, std::span<Collider*> results, Filter filter)
        : query_(query), pose_(pose), results_(results), filter_(filter) {
        query.getAabb(pose, min_, max_);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (ColliderLink* own = OwnLinkOf(object)) {
            Test(*own, object->getWorldTransform());
        } else if (const BodyLink* body = BodyLinkOf(object)) {
            // A part's pose is relative to its body, so it is combined with the body's world pose.
            // Parts are tested one by one, and one body can add several colliders to the results.
            for (ColliderLink* part : body->parts) Test(*part, object->getWorldTransform() * part->childPose);
        }
        return true;
    }
    const btVector3& min() const { return min_; }
    const btVector3& max() const { return max_; }
    int count = 0;

private:
    void Test(ColliderLink& link, const btTransform& pose) {
        // Once the span is full, later candidates are dropped before any geometry is computed, so
        // count cannot pass its size.
        if (static_cast<std::size_t>(count) == results_.size() || !filter_.Accepts(&link) || !link.shape) return;
        btVector3 min, max;
        link.shape->getAabb(pose, min, max);
        // The broadphase box of a body encloses all its parts, so a part can be far from the query
        // even when its body is a candidate. This cheap test avoids the costly shape test for it.
        if (!TestAabbAgainstAabb2(min, max, min_, max_)) return;
        if (ShapeOverlap(query_, pose_, *link.shape, pose)) results_[static_cast<std::size_t>(count++)] = link.collider;
    }

    const btConvexShape& query_;
    btTransform pose_;
    std::span<Collider*> results_;
    Filter filter_;
    btVector3 min_, max_;
};

}  // namespace

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::span<Collider*> results, std::uint32_t mask,
                                QueryTriggerInteraction triggers) {
    RequireFinite(center, "centre");
    RequireSize(radius, "radius");
    btSphereShape sphere(std::min(radius, kFarDistance));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), results, mask, triggers);
}

int PhysicsWorld::OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                 std::span<Collider*> results, std::uint32_t mask, QueryTriggerInteraction triggers) {
    RequireFinite(point0, "first point");
    RequireFinite(point1, "second point");
    RequireSize(radius, "radius");
    const btVector3 a = ToBt(point0), b = ToBt(point1);
    // The points are the centres of the caps, not the tips. From (0, 0, 0) to (0, 4, 0) with
    // radius 1 the straight part is 4, the centre is (0, 2, 0) and the whole capsule is 6 long.
    const btVector3 axis = b - a;
    // Bullet's capsule stands on its Y axis; turn that onto the line between the points.
    btQuaternion turn =
        axis.fuzzyZero() ? btQuaternion::getIdentity() : shortestArcQuat(btVector3(0, 1, 0), axis.normalized());
    // Coinciding points give a straight part of 0, which makes the capsule a sphere; no turn is
    // needed then.
    btCapsuleShape capsule(std::min(radius, kFarDistance), std::min(axis.length(), kFarDistance));
    return Overlap(capsule, btTransform(turn, (a + b) * btScalar(0.5)), results, mask, triggers);
}

// Both overlap queries end here. The return value is the number of entries written, so a result
// equal to the span's size can mean that more colliders overlap. Entries past the count keep their
// old contents, and the order is the broadphase's, not by distance.
int PhysicsWorld::Overlap(const btConvexShape& shape, const btTransform& pose, std::span<Collider*> results,
                          std::uint32_t mask, QueryTriggerInteraction triggers) {
    SyncStructure();
    if (results.empty()) return 0;
    OverlapCollector collector(shape, pose, results, {mask, triggers});
    broadphase_->aabbTest(collector.min(), collector.max(), collector);
    return collector.count;
}

// The direction may have any length, as it is normalized here. A zero direction or distance is a
// miss, not an error, and hit is written only when the result is true.
bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t mask, QueryTriggerInteraction triggers) {
    RequireFinite(origin, "origin");
    RequireFinite(direction, "direction");
    RequireSize(maxDistance, "distance");
    SyncStructure();
    const btVector3 dir = ToBt(direction);
    if (dir.fuzzyZero() || maxDistance == 0) return false;
    const float distance = std::min(maxDistance, kFarDistance);
    const btVector3 from = ToBt(origin), to = from + dir.normalized() * distance;
    ClosestRay ray({mask, triggers});
    world_->rayTest(from, to, ray);
    if (!ray.link_) return false;
    // The fraction is relative to the shortened ray: with a distance of 20, a fraction of 0.25
    // means 5 units from the origin.
    hit =
        MakeHit(*ray.link_, from.lerp(to, ray.m_closestHitFraction), ray.normal_, ray.m_closestHitFraction * distance);
    return true;
}

int PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             std::span<RaycastHit> results, std::uint32_t mask, QueryTriggerInteraction triggers) {
    RequireFinite(origin, "origin");
    RequireFinite(direction, "direction");
    RequireSize(maxDistance, "distance");
    SyncStructure();
    const btVector3 dir = ToBt(direction);
    if (results.empty() || dir.fuzzyZero() || maxDistance == 0) return 0;
    const float distance = std::min(maxDistance, kFarDistance);
    const btVector3 from = ToBt(origin), to = from + dir.normalized() * distance;
    // The vector is a member, so its memory is reused from one query to the next; it must be
    // emptied before each.
    rayHits_.clear();
    AllRays rays({mask, triggers}, rayHits_);
    world_->rayTest(from, to, rays);
    // Bullet reports hits in no useful order. Equal fractions are ordered by link id, so that ties
    // do not depend on the order of reporting.
    std::sort(rayHits_.begin(), rayHits_.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.link->id < b.link->id;
    });
    // The cut comes after sorting, so with five hits and room for three the caller gets the three
    // nearest.
    const std::size_t count = std::min(results.size(), rayHits_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const RayHitRecord& record = rayHits_[i];
        results[i] = MakeHit(*record.link, from.lerp(to, record.fraction), record.normal, record.fraction * distance);
    }
    return static_cast<int>(count);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              RaycastHit& hit, std::uint32_t mask, QueryTriggerInteraction triggers) {
    RequireFinite(origin, "origin");
    RequireFinite(direction, "direction");
    RequireSize(radius, "radius");
    RequireSize(maxDistance, "distance");
    SyncStructure();
    const btVector3 dir = ToBt(direction);
    if (dir.fuzzyZero() || maxDistance == 0) return false;
    const float distance = std::min(maxDistance, kFarDistance);
    const btVector3 unit = dir.normalized();
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    // Start and end share the same rotation, so the sweep is a pure shift along unit.
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin) + unit * distance);
    btSphereShape sphere(std::min(radius, kFarDistance));
    ClosestSweep sweep({mask, triggers}, unit);
    world_->convexSweepTest(&sphere, from, to, sweep);
    if (!sweep.link_) return false;
    // The distance is how far the sphere's centre travelled, not how far away the contact point
    // is: a sphere of radius 1 moving straight at a wall 10 units away gives about 9.
    hit = MakeHit(*sweep.link_, sweep.point_, sweep.normal_, sweep.m_closestHitFraction * distance);
    return true;
}

}  // namespace gb::engine::physics
