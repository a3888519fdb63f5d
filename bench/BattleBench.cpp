// The first level's battle with the player, steered by a circling thumb, and bots, spawned by
// the level itself: 4, 8, 16 or 32 cars in all (the argument), each on a spawn point of its own;
// and the twelve-type battle, one car of each type, the cockroach's swarm held at 25 minions.
// Every run seeds the global generator first (the battle does), so repetitions fight the same
// fight. Measured three ways:
//  - one physics step with a hundred bullets in flight besides the cars' own: the engine's
//    physics world step (transform sync, Bullet, write-back, contact dispatch) against a bare
//    Bullet world holding the same bodies and shapes, posed and moving as the engine's are
//    before each step and stepped the same way, with the same collision algorithms; the two
//    take turns stepping first. The engine's whole fixed step (every behaviour's FixedUpdate,
//    the bullets' rays included, then the physics step) is set against the bare step plus one
//    ray per bullet;
//  - one whole engine frame of the cars fighting;
//  - the heap allocations of such a frame once warm (operator new and Bullet's allocator), and
//    the bodies and shapes the physics world built anew in it.
// The cars are healed when brought low, and the swarm topped up, between measured frames, so
// that the fight, its hits and its effects go on for as long as the benchmark runs.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/FrameStage.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "engine/physics/bullet/TriggerDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/arena/PlayerSpawner.h"
#include "game/attacks/SphereLocator.h"
#include "game/battle/Battle.h"
#include "game/battle/CirclingThumb.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/minions/CanAttackRule.h"
#include "game/minions/CockroachWeapon.h"
#include "game/minions/Minion.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "support/AllocationCounter.h"

namespace {
using namespace gb;
using engine::physics::Collider;
using engine::physics::Rigidbody;
using Clock = std::chrono::steady_clock;

constexpr int kExtraBullets = 100;
constexpr float kStep = 0.02f;
constexpr int kWarmFrames = 300;
constexpr float kBulletHeight = 0.95f;  // a gun's height above the floor

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

btVector3 Bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btTransform Pose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), Bt(position));
}
// Where a collider's shape sits: its object's pose and its centre, scaled with the object.
btTransform ShapePose(const Collider& collider) {
    const auto& t = collider.transform();
    return Pose(t.position(), t.rotation()) *
           btTransform(btQuaternion::getIdentity(), Bt(collider.center() * t.lossyScale()));
}
btScalar Damping(float drag) {
    return drag > 0 ? btScalar(1) - std::pow(btScalar(1) / (btScalar(1) + drag * kStep), btScalar(1) / kStep) : 0;
}

// Random car types are all different, so a fight of more cars than types has each bot's type
// set, in turn.
void SetBotTypes(arena::LevelView& level) {
    const auto& types = spawning::CharacterViewsProvider::allEnums;
    if (level.BotSpawners().size() < types.size()) return;
    std::size_t next = 0;
    for (arena::BotSpawner* spawner : level.BotSpawners()) spawner->carType = types[next++ % types.size()];
}

// One car of each type: the player's is that of its last crystal, the eleven bots drive the others.
void SetTwelveTypes(arena::LevelView& level) {
    const cars::CarType playerType = level.PlayerSpawner()->CarType();
    std::size_t next = 0;
    for (cars::CarType type : spawning::CharacterViewsProvider::allEnums)
        if (type != playerType && next < level.BotSpawners().size()) level.BotSpawners()[next++]->carType = type;
}

constexpr int kTwelveTypeBots = 11;
constexpr int kSwarmSize = 25;

minions::CockroachWeapon* CockroachWeaponOf(const battle::test::Battle& battle) {
    for (cars::CharacterView* car : battle.cars())
        if (auto* weapon = dynamic_cast<minions::CockroachWeapon*>(car->Weapon())) return weapon;
    return nullptr;
}

// How a measured battle is set up: its bots, their arena, and what the warm frames prepare.
struct BattleSetup {
    int bots = 0;
    std::function<void(arena::LevelView&)> dress;
    bool swarm = false;  // the cockroach's swarm kept at kSwarmSize
};

BattleSetup CarsSetup(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)) - 1, SetBotTypes, false};
}
BattleSetup TwelveTypesSetup() {
    return {kTwelveTypeBots, SetTwelveTypes, true};
}

void Heal(const battle::test::Battle& battle) {
    for (cars::CharacterView* car : battle.cars()) {
        combat::Entity& entity = car->Entity();
        if (entity.Health() < 40) entity.SetMaxHealth(entity.MaxHealth());
    }
}

// Keeps `kExtraBullets` more bullets flying across the arena at gun height, half the player's
// and half a bot's; they strike cars as any bullet does, but without damage.
void TopUpBullets(battle::test::Battle& battle, std::vector<damagers::Bullet*>& flying, int& launched) {
    std::erase_if(flying, [](damagers::Bullet* bullet) { return !bullet->IsFlying(); });
    auto& pool = battle.app().Resolve<damagers::BulletPool>();
    while (static_cast<int>(flying.size()) < kExtraBullets) {
        const int i = launched++;
        const bool player = i % 2 == 0;
        const float from = 2.4f * static_cast<float>(i), radius = 2 + static_cast<float>(i * 37 % 9);
        const float toward = 2.3f * static_cast<float>(i);
        damagers::DamagerReinitializingInfo info;
        info.Position = {radius * std::cos(from), kBulletHeight, radius * std::sin(from)};
        info.CharacterView = player ? static_cast<cars::CharacterView*>(&battle.player()) : battle.bots().front();
        damagers::Bullet& bullet = pool.Spawn(damagers::DamagerId::For(damagers::DamagerType::Simple, player), info);
        bullet.Fly({std::cos(toward), 0, std::sin(toward)});
        flying.push_back(&bullet);
    }
}

// Grows a swarm the way the cockroach's attack clip does at its start marker: one more minion
// from the weapon's pool, in its swarm, its arena's bounds and its death bookkeeping.
struct SwarmGrower : minions::CockroachWeapon {
    static void AddMinion(minions::CockroachWeapon& weapon) { (weapon.*&SwarmGrower::StartAttack)(); }
};

// The cockroach's swarm, kept at kSwarmSize minions between measured frames. On the crowded
// field the cockroach is mostly wedged against an enemy, and a minion explodes on the first
// enemy it reaches: left alone, the swarm loses a minion every frame or two, far faster than
// the cockroach's attacks (two a second at most) bring new ones. So the swarm stands around
// its car instead of charging, and its minions still look for a victim every step but find
// none; enemies' shots still kill them, and those are replaced.
class Swarm {
public:
    explicit Swarm(battle::test::Battle& battle) : battle_(battle), weapon_(CockroachWeaponOf(battle)) {
        if (!weapon_) throw std::runtime_error("the battle has no cockroach");
        weapon_->maxAmount = kSwarmSize;
        for (minions::CanAttackRule* rule : battle.host.world().FindObjectsOfType<minions::CanAttackRule>())
            if (rule->groupView.get() == weapon_->minionGroupView.get()) rule->triggerRadius = 0;
    }

    int Alive() const { return weapon_->AliveMinions(); }

    // Brings the swarm back to kSwarmSize; returns how many minions that took.
    int TopUp() {
        if (Cockroach().Entity().IsDead()) throw std::runtime_error("the cockroach died, its swarm with it");
        int added = 0;
        while (Alive() < kSwarmSize) {
            const int before = Alive();
            SwarmGrower::AddMinion(*weapon_);
            if (Alive() == before) throw std::runtime_error("the cockroach's swarm does not grow");
            // The newest minion is the last of its swarm.
            minions::Minion& minion = *weapon_->minionGroupView->Minions().back();
            if (auto* bite = minion.gameObject().GetComponent<attacks::SphereLocator>()) bite->mask = {};
            ++added;
        }
        return added;
    }

private:
    cars::CharacterView& Cockroach() const {
        for (cars::CharacterView* car : battle_.cars())
            if (car->Weapon() == weapon_) return *car;
        throw std::runtime_error("the cockroach left the battle");
    }

    const battle::test::Battle& battle_;
    minions::CockroachWeapon* weapon_;
};

// The engine scene's physics on Bullet alone: every collider of the active objects, as a
// static object, as part of its body's shape, or (a trigger on a body) as a kinematic object
// that follows the body; filtered by the layer matrix and stepped one fixed step at a time.
class BareBattleWorld {
public:
    explicit BareBattleWorld(engine::scene::World& scene)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity({0, -9.81f, 0});
        world_.setForceUpdateAllAabbs(false);
        std::vector<Rigidbody*> bodies;
        for (Collider* collider : scene.FindObjectsOfType<Collider>()) {
            Rigidbody* body = collider->attachedRigidbody();
            if (!body) {
                AddObject(*collider, btCollisionObject::CF_STATIC_OBJECT, nullptr);
            } else if (collider->isTrigger()) {
                AddObject(*collider, btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE,
                          body);
            } else if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) {
                bodies.push_back(body);
            }
        }
        for (Rigidbody* body : bodies) AddBody(*body, scene);
    }

    ~BareBattleWorld() {
        for (auto& body : bodies_)
            if (body.inWorld) world_.removeRigidBody(body.body.get());
        for (auto& object : objects_)
            if (object.inWorld) world_.removeCollisionObject(object.object.get());
    }

    // Poses every body and follower as the engine's are now, with the engine's velocities; what
    // left the engine's world (destroyed, or back in its pool) leaves this one until it returns.
    void Mirror() {
        for (auto& body : bodies_) {
            Rigidbody* source = body.source.get();
            if (!Present(source, body.inWorld, *body.body, body.group, body.mask, true)) continue;
            const btTransform pose = Pose(source->transform().position(), source->transform().rotation()) * body.offset;
            body.body->setWorldTransform(pose);
            body.body->setInterpolationWorldTransform(pose);
            body.body->setLinearVelocity(Bt(source->velocity()));
            body.body->setAngularVelocity(Bt(source->angularVelocity()));
        }
        for (auto& object : objects_) {
            if (!object.followed) continue;
            Rigidbody* follows = object.follows.get();
            if (!Present(follows, object.inWorld, *object.object, object.group, object.mask, false)) continue;
            object.object->setWorldTransform(Pose(follows->transform().position(), follows->transform().rotation()) *
                                             object.offset);
        }
    }

    void Step() { world_.stepSimulation(kStep, 0, kStep); }

    // What each flying bullet's locator asks every step: every car or minion along its ray.
    int CastRays(const std::vector<damagers::Bullet*>& bullets, float length) {
        int hits = 0;
        for (const damagers::Bullet* bullet : bullets) {
            const btVector3 from = Bt(bullet->transform().position());
            const btVector3 to = from + Bt(bullet->transform().forward()) * length;
            btCollisionWorld::AllHitsRayResultCallback found(from, to);
            found.m_collisionFilterGroup = ~0;
            found.m_collisionFilterMask = static_cast<int>(rayMask_);
            world_.rayTest(from, to, found);
            hits += found.m_collisionObjects.size();
        }
        return hits;
    }

private:
    struct Body {
        engine::scene::Ref<Rigidbody> source;
        std::unique_ptr<btRigidBody> body;
        btTransform offset;  // from the object's pose to the body's
        int group = 0, mask = 0;
        bool inWorld = true;
    };
    struct Object {
        std::unique_ptr<btCollisionObject> object;
        engine::scene::Ref<Rigidbody> follows;
        bool followed = false;  // false for a static one
        btTransform offset;     // from the followed body's object pose
        int group = 0, mask = 0;
        bool inWorld = true;
    };

    // Whether `source` takes part in the engine's world now; takes the bare object out or puts
    // it back to match.
    bool Present(Rigidbody* source, bool& inWorld, btCollisionObject& object, int group, int mask, bool isBody) {
        const bool present = source && source->isActiveAndEnabled();
        if (present == inWorld) return present;
        inWorld = present;
        auto* body = isBody ? static_cast<btRigidBody*>(&object) : nullptr;
        if (present)
            body ? world_.addRigidBody(body, group, mask) : world_.addCollisionObject(&object, group, mask);
        else
            body ? world_.removeRigidBody(body) : world_.removeCollisionObject(&object);
        return present;
    }

    static int Group(int layer) { return 1 << layer; }
    static int Mask(int layer) { return static_cast<int>(engine::physics::Layers::Table().CollisionMask(layer)); }

    btCollisionShape& ShapeOf(const Collider& collider) {
        const glm::vec3 scale = glm::abs(collider.transform().lossyScale());
        if (auto* box = dynamic_cast<const engine::physics::BoxCollider*>(&collider)) {
            const btVector3 half = Bt(box->size() * scale * 0.5f);
            auto shape = std::make_unique<btBoxShape>(half);
            shape->setMargin(std::min(btScalar(0.04), half[half.minAxis()] * btScalar(0.2)));
            return Keep(std::move(shape));
        }
        if (auto* sphere = dynamic_cast<const engine::physics::SphereCollider*>(&collider))
            return Keep(std::make_unique<btSphereShape>(sphere->radius() * std::max({scale.x, scale.y, scale.z})));
        if (auto* mesh = dynamic_cast<const engine::physics::MeshCollider*>(&collider)) {
            auto triangles = mesh->mesh();
            if (!triangles) throw std::runtime_error(collider.gameObject().name() + " has no triangles");
            auto& vertices = meshVertices_.emplace_back();
            for (const glm::vec3& v : triangles->vertices()) {
                const glm::vec3 scaled = v * scale;
                vertices.insert(vertices.end(), {scaled.x, scaled.y, scaled.z});
            }
            auto& indices = meshIndices_.emplace_back(triangles->triangles().begin(), triangles->triangles().end());
            auto& array = meshArrays_.emplace_back(std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(triangles->triangleCount()), indices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(triangles->vertices().size()), vertices.data(),
                3 * static_cast<int>(sizeof(btScalar))));
            return Keep(std::make_unique<btBvhTriangleMeshShape>(array.get(), true));
        }
        throw std::runtime_error("the bare world has no shape for the collider of " + collider.gameObject().name());
    }

    btCollisionShape& Keep(std::unique_ptr<btCollisionShape> shape) { return *shapes_.emplace_back(std::move(shape)); }

    void AddObject(const Collider& collider, int flags, Rigidbody* follows) {
        Object& added = objects_.emplace_back();
        added.object = std::make_unique<btCollisionObject>();
        added.object->setCollisionShape(&ShapeOf(collider));
        added.object->setCollisionFlags(flags);
        added.object->forceActivationState(follows ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        added.follows = engine::scene::Ref<Rigidbody>(follows);
        added.followed = follows != nullptr;
        const btTransform pose = ShapePose(collider);
        added.offset = follows
                           ? Pose(follows->transform().position(), follows->transform().rotation()).inverseTimes(pose)
                           : btTransform::getIdentity();
        added.object->setWorldTransform(pose);
        const int layer = collider.gameObject().layer();
        added.group = Group(layer);
        added.mask = Mask(layer);
        world_.addCollisionObject(added.object.get(), added.group, added.mask);
    }

    void AddBody(Rigidbody& source, engine::scene::World& scene) {
        const btTransform objectPose = Pose(source.transform().position(), source.transform().rotation());
        std::vector<const Collider*> parts;
        for (Collider* collider : scene.FindObjectsOfType<Collider>())
            if (collider->attachedRigidbody() == &source && !collider->isTrigger()) parts.push_back(collider);
        Body& added = bodies_.emplace_back();
        added.source = engine::scene::Ref<Rigidbody>(&source);
        added.offset = btTransform::getIdentity();
        btCollisionShape* shape = nullptr;
        if (parts.size() == 1) {
            shape = &ShapeOf(*parts.front());
            added.offset = objectPose.inverseTimes(ShapePose(*parts.front()));
        } else {
            auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
            for (const Collider* part : parts)
                compound->addChildShape(objectPose.inverseTimes(ShapePose(*part)), &ShapeOf(*part));
            shape = &Keep(std::move(compound));
        }
        const float mass = source.isKinematic() ? 0 : source.mass();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        added.body =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        if (source.isKinematic()) added.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        added.body->setDamping(Damping(source.drag()), Damping(source.angularDrag()));
        const auto& c = source.constraints();
        added.body->setLinearFactor(
            {c.freezePositionX ? 0.f : 1.f, c.freezePositionY ? 0.f : 1.f, c.freezePositionZ ? 0.f : 1.f});
        added.body->setAngularFactor(
            {c.freezeRotationX ? 0.f : 1.f, c.freezeRotationY ? 0.f : 1.f, c.freezeRotationZ ? 0.f : 1.f});
        added.body->forceActivationState(DISABLE_DEACTIVATION);
        added.body->setWorldTransform(objectPose * added.offset);
        const int layer = source.gameObject().layer();
        added.group = Group(layer);
        added.mask = Mask(layer);
        world_.addRigidBody(added.body.get(), added.group, added.mask);
    }

    btDefaultCollisionConfiguration configuration_;
    engine::physics::TriggerDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::vector<btScalar>> meshVertices_;
    std::vector<std::vector<int>> meshIndices_;
    std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshArrays_;
    std::vector<Body> bodies_;
    std::vector<Object> objects_;
    std::uint32_t rayMask_ = engine::physics::Layers::GetMask({"Car", "Minion"});
};

// Times of the last fixed step, taken by hooks around the engine's physics stage.
struct StepClock {
    Clock::time_point inputDone, beforePhysics, afterPhysics;
    bool stepped = false;
};

void MeasurePhysicsStep(benchmark::State& state, const BattleSetup& setup) {
    gb::test::AllocationCounter::CountBulletAllocations();
    StepClock clock;
    std::unique_ptr<BareBattleWorld> bare;
    double bareStep = 0, bareRays = 0, engineStep = 0, engineFixed = 0;
    std::vector<damagers::Bullet*> flying, inFlight;
    const float rayLength = 0.6f;  // the bullet template's ray
    // The world that steps second finds Bullet's code and tables warm from the first: the two
    // take turns going first.
    long steps = 0;
    auto stepBare = [&] {
        const auto start = Clock::now();
        bare->Step();
        const auto stepped = Clock::now();
        benchmark::DoNotOptimize(bare->CastRays(inFlight, rayLength));
        bareStep += Seconds(start, stepped);
        bareRays += Seconds(stepped, Clock::now());
    };
    battle::test::Battle battle(
        setup.bots,
        [&](engine::app::Engine& engine) {
            // The fixed steps come right after the input stage.
            engine.AddStageHook(engine::app::FrameStage::Input, [&] { clock.inputDone = Clock::now(); });
            engine::scene::World* scene = &engine.world();
            engine.AddStageHook(engine::app::FrameStage::PhysicsStep, [&, scene] {
                const auto fixedUpdatesDone = Clock::now();
                engineFixed += Seconds(clock.inputDone, fixedUpdatesDone);
                if (bare) {
                    bare->Mirror();
                    // The extra bullets and the cars' own.
                    inFlight = scene->FindObjectsOfType<damagers::Bullet>();
                    if (++steps % 2 == 0) stepBare();
                }
                clock.beforePhysics = Clock::now();
            });
            engine::physics::PhysicsWorld::Of(engine);  // its step runs between the two hooks
            engine.AddStageHook(engine::app::FrameStage::PhysicsStep, [&] {
                clock.afterPhysics = Clock::now();
                clock.stepped = true;
                const double step = Seconds(clock.beforePhysics, clock.afterPhysics);
                engineStep += step;
                engineFixed += step;
                if (bare && steps % 2 == 1) stepBare();
            });
        },
        setup.dress);
    battle::test::CirclingThumb thumb(battle.host.engine->pointer());
    std::optional<Swarm> swarm;
    if (setup.swarm) swarm.emplace(battle);
    int launched = 0, minionsLost = 0;
    auto frameUntilStep = [&] {
        clock.stepped = false;
        while (!clock.stepped) {
            thumb.Move();
            battle.Step();
            Heal(battle);
            TopUpBullets(battle, flying, launched);
            if (swarm) minionsLost += swarm->TopUp();
        }
    };
    for (int i = 0; i < kWarmFrames; ++i) frameUntilStep();
    // Built once the pools have grown: what a pool makes later has no bare twin.
    bare = std::make_unique<BareBattleWorld>(battle.host.world());
    frameUntilStep();  // the bare world's first step builds its pairs
    bareStep = bareRays = engineStep = engineFixed = 0;
    minionsLost = 0;

    for (auto _ : state) {
        const double before = engineStep;
        frameUntilStep();
        state.SetIterationTime(engineStep - before);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_step_us"] = 1e6 * bareStep / n;
    state.counters["step_ratio"] = engineStep / bareStep;
    state.counters["fixed_step_us"] = 1e6 * engineFixed / n;
    state.counters["bare_step_rays_us"] = 1e6 * (bareStep + bareRays) / n;
    state.counters["fixed_ratio"] = engineFixed / (bareStep + bareRays);
    state.counters["bullets"] = static_cast<double>(inFlight.size());
    if (swarm) {
        state.counters["minions"] = swarm->Alive();
        state.counters["minions_lost_per_step"] = minionsLost / n;
    }
}

void BM_BattlePhysicsStep(benchmark::State& state) {
    MeasurePhysicsStep(state, CarsSetup(state));
}
BENCHMARK(BM_BattlePhysicsStep)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

// Times the frames alone: healing the cars and topping up the swarm between them is not the
// battle's own work.
void MeasureFrame(benchmark::State& state, const BattleSetup& setup) {
    gb::test::AllocationCounter::CountBulletAllocations();
    battle::test::Battle battle(setup.bots, {}, setup.dress);
    battle::test::CirclingThumb thumb(battle.host.engine->pointer());
    std::optional<Swarm> swarm;
    if (setup.swarm) swarm.emplace(battle);
    auto frame = [&] {
        thumb.Move();
        battle.Step();
    };
    for (int i = 0; i < kWarmFrames; ++i) {
        frame();
        Heal(battle);
        if (swarm) swarm->TopUp();
    }
    const int minionsAtStart = swarm ? swarm->Alive() : 0;
    int minionsAtEnd = 0;
    long allocations = 0, minionsLost = 0;
    const auto& builds = engine::physics::PhysicsWorld::Of(*battle.host.engine).builds();
    const auto buildsBefore = builds;
    for (auto _ : state) {
        {
            gb::test::AllocationCounter counter;
            const auto start = Clock::now();
            frame();
            state.SetIterationTime(Seconds(start, Clock::now()));
            allocations += counter.count();
        }
        Heal(battle);
        if (swarm) {
            minionsAtEnd = swarm->Alive();
            minionsLost += swarm->TopUp();
        }
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    // Bodies put back into Bullet and shapes made anew: steady motion should build neither.
    state.counters["body_builds_per_frame"] = static_cast<double>(builds.bodies - buildsBefore.bodies) / n;
    state.counters["shape_builds_per_frame"] = static_cast<double>(builds.shapes - buildsBefore.shapes) / n;
    if (swarm) {
        // The swarm before the first measured frame and after the last, and what a frame costs it.
        state.counters["minions_at_start"] = minionsAtStart;
        state.counters["minions_at_end"] = minionsAtEnd;
        state.counters["minions_lost_per_frame"] = static_cast<double>(minionsLost) / n;
    }
}

void BM_BattleFrame(benchmark::State& state) {
    MeasureFrame(state, CarsSetup(state));
}
BENCHMARK(BM_BattleFrame)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// One car of each of the twelve types, the cockroach's swarm at 25 minions.
void BM_TwelveTypesPhysicsStep(benchmark::State& state) {
    MeasurePhysicsStep(state, TwelveTypesSetup());
}
BENCHMARK(BM_TwelveTypesPhysicsStep)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_TwelveTypesFrame(benchmark::State& state) {
    MeasureFrame(state, TwelveTypesSetup());
}
BENCHMARK(BM_TwelveTypesFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
