// One physics step of an arena battle: 8 cars (dynamic boxes that only turn about Y) and
// 100 bullets in flight (kinematic sphere triggers moved every step) on a ground box inside
// an inverted ring wall. Once through the engine's physics world (transform sync, Bullet,
// write-back, trigger and contact dispatch) and once on a bare Bullet world holding the same
// shapes, filtered and stepped the same way. Both count the heap allocations of a step once
// warm (operator new and Bullet's own allocator).
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/physics/bullet/TriggerDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/AllocationCounter.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;
using namespace gb::engine::physics;

// Builds the same arena twice, through the engine's components and on raw Bullet objects, and
// times a step of each; a third benchmark times sphere queries. The free functions below give
// start positions, yaw rates and bullet paths from an index alone, so both arenas get the same
// input without sharing state. Each step benchmark runs 200 steps before it creates its allocation
// counter, which keeps set-up and early growth out of the count. A change to one arena's shapes,
// layers or driving code has to be made in the other too, or the two times stop being comparable.
constexpr float kStep = 0.02f;
constexpr int kCars = 8;
constexpr int kBullets = 100;
constexpr float kArenaRadius = 15;
constexpr float kCarSpeed = 8;
constexpr float kBulletSpeed = 12;
const glm::vec3 kCarSize{1.2f, 0.8f, 2};
constexpr float kBulletRadius = 0.2f;

// Measures allocations over the timed loop and reports them per step.
class AllocationCount {
public:
    // Call after the timed loop, when the iteration count is final. The lower bound of 1 avoids a
    // division by zero if no iteration ran.
    void Report(benchmark::State& state) {
        state.counters["allocs_per_step"] =
            static_cast<double>(counter_.count()) /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }

private:
    // Starts counting when the owner is constructed, so create the owner after warm-up and
    // directly before the loop.
    gb::test::AllocationCounter counter_;
};

// The inside of a ring wall, 48 segments, 3 high.
TriangleMesh InwardRing() {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    constexpr std::uint32_t n = 48;
    // Vertices go in as pairs, the bottom one at an even index and the top one right after it; the
    // index arithmetic below relies on this.
    for (std::uint32_t i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / n;
        vertices.push_back({kArenaRadius * std::cos(a), 0, kArenaRadius * std::sin(a)});
        vertices.push_back({kArenaRadius * std::cos(a), 3, kArenaRadius * std::sin(a)});
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        // The modulo closes the ring: for i = 47, b1 is 2 * (48 % 48) = 0, the first pair again.
        const std::uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = 2 * ((i + 1) % n), t1 = b1 + 1;
        // Two triangles per segment, 96 in all. By the right-hand rule this order faces away from
        // the centre, which is why the mesh is inverted before it is returned.
        triangles.insert(triangles.end(), {b0, t0, b1, b1, t0, t1});
    }
    return TriangleMesh(std::move(vertices), std::move(triangles)).Inverted();
}

// Cars stand 45 degrees apart on a circle of radius 8; car 2 starts at about (0, 0.4, 8). The
// height is half of the car's 0.8, so it rests on the ground's top face at y = 0.
glm::vec3 CarStart(int i) {
    const float a = 6.2831853f * static_cast<float>(i) / kCars;
    return {8 * std::cos(a), 0.4f, 8 * std::sin(a)};
}
// From 0.6 for car 0 to 1.65 for car 7. At speed 8 that gives turning circles of radius 13.3 down
// to about 4.8, so the cars' paths differ and cross.
float CarYawRate(int i) {
    return 0.6f + 0.15f * static_cast<float>(i);
}

glm::vec3 BulletStart(int i) {
    const float a = 0.7f * static_cast<float>(i);
    // Ten distances from 1 to 11.8, all within Fly's limit of 14; bullet 25 gets 1 + 12 * 5 / 10 =
    // 7. The height of 0.6 lies within a car's 0 to 0.8, so bullets can meet cars.
    const float r = 1 + 12 * static_cast<float>(i % 10) / 10;
    return {r * std::cos(a), 0.6f, r * std::sin(a)};
}
// A level unit vector that depends on the index alone, so a bullet keeps its course without any
// stored velocity.
glm::vec3 BulletDirection(int i) {
    const float a = 2.3f * static_cast<float>(i);
    return {std::cos(a), 0, std::sin(a)};
}
// Straight on; past the wall it comes back in on the far side.
glm::vec3 Fly(const glm::vec3& p, const glm::vec3& direction) {
    glm::vec3 next = p + direction * (kBulletSpeed * kStep);
    // A step covers 12 * 0.02 = 0.24. A bullet that gets to 14.2 from the centre is mirrored to
    // 13.49 on the opposite side. Its direction stays the same, so it now flies inwards, and the
    // 0.95 puts it back under the limit. Turning at 14 keeps bullets of radius 0.2 clear of the
    // wall at 15.
    if (next.x * next.x + next.z * next.z > 14 * 14) next = glm::vec3(-next.x * 0.95f, next.y, -next.z * 0.95f);
    return next;
}

void BM_EngineWorldStep(benchmark::State& state) {
    test::HeadlessEngine host;
    auto& world = host.world();
    world.CreateScene("Arena");
    PhysicsWorld& physics = PhysicsWorld::Of(*host.engine);

    auto& ground = world.CreateGameObject("Ground");
    ground.SetLayer(Layers::NameToLayer("Ground"));
    ground.transform().SetPosition({0, -0.5f, 0});
    // Full edge lengths here, while Bullet's box takes half of them: the bare arena's ground is
    // (20, 0.5, 20).
    ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    auto& wall = world.CreateGameObject("Wall");
    wall.SetLayer(Layers::NameToLayer("Wall"));
    wall.AddComponent<MeshCollider>().SetMesh(std::make_shared<const TriangleMesh>(InwardRing()));

    std::vector<Rigidbody*> cars;
    for (int i = 0; i < kCars; ++i) {
        auto& car = world.CreateGameObject("Car");
        car.SetLayer(Layers::NameToLayer("Car"));
        car.transform().SetPosition(CarStart(i));
        auto& rb = car.AddComponent<Rigidbody>();
        // Leaves only the turn about Y free, like the angular factor (0, 1, 0) in the bare arena.
        rb.SetConstraints({.freezeRotationX = true, .freezeRotationZ = true});
        car.AddComponent<BoxCollider>().SetSize(kCarSize);
        cars.push_back(&rb);
    }
    std::vector<engine::scene::Transform*> bullets;
    for (int i = 0; i < kBullets; ++i) {
        auto& bullet = world.CreateGameObject("Bullet");
        bullet.SetLayer(Layers::NameToLayer("Bullet"));
        bullet.transform().SetPosition(BulletStart(i));
        bullet.AddComponent<Rigidbody>().SetKinematic(true);
        auto& sphere = bullet.AddComponent<SphereCollider>();
        sphere.SetRadius(kBulletRadius);
        sphere.SetTrigger(true);
        bullets.push_back(&bullet.transform());
    }

    auto step = [&] {
        for (int i = 0; i < kCars; ++i) {
            Rigidbody& rb = *cars[static_cast<std::size_t>(i)];
            const glm::vec3 forward = rb.rotation() * glm::vec3(0, 0, 1);
            // Velocities are set again before each step, so contacts and friction cannot bring the
            // cars to rest. The vertical part is carried over to leave gravity and ground contact
            // to the solver.
            rb.SetVelocity({forward.x * kCarSpeed, rb.velocity().y, forward.z * kCarSpeed});
            rb.SetAngularVelocity({0, CarYawRate(i), 0});
        }
        for (int i = 0; i < kBullets; ++i) {
            auto& t = *bullets[static_cast<std::size_t>(i)];
            // Bullets move through their transforms, so the cost of syncing 100 changed transforms
            // is part of the measured step.
            t.SetPosition(Fly(t.position(), BulletDirection(i)));
        }
        physics.Step(kStep);
    };
    for (int i = 0; i < 200; ++i) step();  // warm: pairs and lists have grown
    // Created after the warm-up, since counting begins here.
    AllocationCount allocations;
    for (auto _ : state) step();
    allocations.Report(state);
}
BENCHMARK(BM_EngineWorldStep)->Unit(benchmark::kMicrosecond);

// The same scene on Bullet alone.
class BareArena {
public:
    BareArena() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity({0, -9.81f, 0});
        // Bullet then refreshes bounding boxes for active objects only. The sleeping ground and
        // wall are skipped, while cars and bullets must stay active to have theirs updated.
        world_.setForceUpdateAllAabbs(false);
        const int ground = 1 << Layers::NameToLayer("Ground");
        const int wall = 1 << Layers::NameToLayer("Wall");
        const int car = 1 << Layers::NameToLayer("Car");
        const int bullet = 1 << Layers::NameToLayer("Bullet");
        const LayerTable& layers = Layers::Table();
        // Expects a group with exactly one bit set; counting the trailing zeros gives back the
        // layer number, so 1 << 6 becomes 6.
        auto mask = [&](int group) { return static_cast<int>(layers.CollisionMask(__builtin_ctz(group))); };

        groundShape_.setMargin(0.04f);
        AddStatic(groundShape_, btVector3(0, -0.5f, 0), ground, mask(ground));
        TriangleMesh ring = InwardRing();
        // Bullet's index-vertex array keeps pointers to the data it is given and does not copy it.
        // The local ring is therefore copied into members, which must not be resized once the
        // array is built.
        for (const glm::vec3& v : ring.vertices()) ringVertices_.insert(ringVertices_.end(), {v.x, v.y, v.z});
        ringIndices_.assign(ring.triangles().begin(), ring.triangles().end());
        // The strides are in bytes: three ints per triangle and three tightly packed scalars per
        // vertex, with no fourth component as in btVector3.
        ringArray_ = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(ring.triangleCount()), ringIndices_.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(ring.vertices().size()), ringVertices_.data(), 3 * static_cast<int>(sizeof(btScalar)));
        ringShape_ = std::make_unique<btBvhTriangleMeshShape>(ringArray_.get(), true);
        AddStatic(*ringShape_, btVector3(0, 0, 0), wall, mask(wall));

        carShape_.setMargin(0.04f);
        btVector3 inertia;
        // Fills in the inertia for mass 1, the same mass the bodies are constructed with.
        carShape_.calculateLocalInertia(1, inertia);
        for (int i = 0; i < kCars; ++i) {
            // There is no motion state, so the start position is written directly to the body
            // below, and Step reads the body's own transform.
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &carShape_, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            const glm::vec3 p = CarStart(i);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            body->setAngularFactor(btVector3(0, 1, 0));
            // A car that fell asleep would drop out of the simulation and make later steps
            // cheaper.
            body->setActivationState(DISABLE_DEACTIVATION);
            world_.addRigidBody(body.get(), car, mask(car));
            cars_.push_back(std::move(body));
        }
        for (int i = 0; i < kBullets; ++i) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&bulletShape_);
            // Kinematic because Step places the bullets itself; without contact response they
            // still produce overlaps but push nothing, which matches the engine's triggers.
            object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
            object->setActivationState(DISABLE_DEACTIVATION);
            const glm::vec3 p = BulletStart(i);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            world_.addCollisionObject(object.get(), bullet, mask(bullet));
            bullets_.push_back(std::move(object));
        }
    }
    // The world holds raw pointers, and the vectors that own the objects are destroyed before it
    // because they are declared after it. Everything has to be taken out here, while both sides
    // still exist.
    ~BareArena() {
        for (auto& body : cars_) world_.removeRigidBody(body.get());
        for (auto& object : bullets_) world_.removeCollisionObject(object.get());
        for (auto& object : statics_) world_.removeCollisionObject(object.get());
    }

    // Does the same driving as the step lambda of the engine benchmark, but on Bullet's objects
    // directly, without transforms or components.
    void Step() {
        for (int i = 0; i < kCars; ++i) {
            btRigidBody& body = *cars_[static_cast<std::size_t>(i)];
            const btVector3 forward = body.getWorldTransform().getBasis() * btVector3(0, 0, 1);
            body.setLinearVelocity({forward.x() * kCarSpeed, body.getLinearVelocity().y(), forward.z() * kCarSpeed});
            body.setAngularVelocity({0, CarYawRate(i), 0});
        }
        for (int i = 0; i < kBullets; ++i) {
            btCollisionObject& object = *bullets_[static_cast<std::size_t>(i)];
            const btVector3& o = object.getWorldTransform().getOrigin();
            const glm::vec3 p = Fly({o.x(), o.y(), o.z()}, BulletDirection(i));
            object.getWorldTransform().setOrigin({p.x, p.y, p.z});
        }
        // With zero substeps allowed, Bullet advances once by exactly the time passed in. No
        // remainder builds up, so each call does one full step of 0.02.
        world_.stepSimulation(kStep, 0, kStep);
    }

private:
    // The shape is kept by pointer and has to outlive the object; the object itself is owned by
    // statics_.
    void AddStatic(btCollisionShape& shape, const btVector3& at, int group, int mask) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->forceActivationState(ISLAND_SLEEPING);  // static things never test each other
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world_.addCollisionObject(object.get(), group, mask);
        statics_.push_back(std::move(object));
    }

    // Declaration order matters from here to world_: the world is constructed from pointers to the
    // four members above it, and reverse destruction lets it go before them.
    btDefaultCollisionConfiguration configuration_;
    TriggerDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape groundShape_{btVector3(20, 0.5f, 20)};
    btBoxShape carShape_{btVector3(kCarSize.x / 2, kCarSize.y / 2, kCarSize.z / 2)};
    btSphereShape bulletShape_{kBulletRadius};
    std::vector<btScalar> ringVertices_;
    std::vector<int> ringIndices_;
    std::unique_ptr<btTriangleIndexVertexArray> ringArray_;
    std::unique_ptr<btBvhTriangleMeshShape> ringShape_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> cars_;
    std::vector<std::unique_ptr<btCollisionObject>> bullets_;
};

void BM_BareBulletStep(benchmark::State& state) {
    test::HeadlessEngine host;  // for the layer settings only
    auto arena = std::make_unique<BareArena>();
    for (int i = 0; i < 200; ++i) arena->Step();
    AllocationCount allocations;
    for (auto _ : state) arena->Step();
    allocations.Report(state);
}
BENCHMARK(BM_BareBulletStep)->Unit(benchmark::kMicrosecond);

// What the game's locators ask each step: a sphere of 3 with a buffer of 7 around every car.
void BM_OverlapSphereAroundCars(benchmark::State& state) {
    test::HeadlessEngine host;
    auto& world = host.world();
    world.CreateScene("Arena");
    PhysicsWorld& physics = PhysicsWorld::Of(*host.engine);
    for (int i = 0; i < kCars; ++i) {
        auto& car = world.CreateGameObject("Car");
        car.SetLayer(Layers::NameToLayer("Car"));
        // Scaled by 0.3, the circle has radius 2.4 and neighbours stand about 1.8 apart, so a
        // query of radius 3 reaches more than the car at its centre.
        car.transform().SetPosition(CarStart(i) * 0.3f);
        car.AddComponent<Rigidbody>().SetUseGravity(false);
        car.AddComponent<BoxCollider>().SetSize(kCarSize);
    }
    // One step before the loop, which itself only queries; the bodies stay put while the queries
    // are timed.
    physics.Step(kStep);
    const std::uint32_t mask = Layers::GetMask({"Car"});
    // One slot fewer than there are cars, and reused by all queries, so the caller allocates
    // nothing for results.
    Collider* found[7];
    int total = 0;
    AllocationCount allocations;
    for (auto _ : state)
        for (int i = 0; i < kCars; ++i) total += physics.OverlapSphere(CarStart(i) * 0.3f, 3, found, mask);
    allocations.Report(state);
    // Uses the sum so that the compiler cannot drop the queries as dead code.
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_OverlapSphereAroundCars)->Unit(benchmark::kMicrosecond);

// The global's constructor runs during static initialisation, before any benchmark creates a
// Bullet object. Switching allocators later could release memory through a different allocator
// from the one that supplied it.
struct InstallCountingBulletAllocator {
    InstallCountingBulletAllocator() { gb::test::AllocationCounter::CountBulletAllocations(); }
} g_installBulletAllocator;

}  // namespace
