/*
 * Brings up a headless engine with bullet, mine and particle pools, so that a test can spawn a
 * damager from a car and step frames until something happens. A test may fill the settings lists
 * first, then calls StartPools, which adds defaults, binds everything and starts the container;
 * the pool accessors come after that. MakeCar builds a car and adds it to the same target list the
 * container hands out. The spawn helpers turn a car into a pool key and the start values of a
 * damager.
 */
#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/World.h"
#include "game/attacks/RegisterAttackComponents.h"
#include "game/cars/BotView.h"
#include "game/cars/CharacterView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Character.h"
#include "game/combat/Entity.h"
#include "game/combat/Pushable.h"
#include "game/combat/RegisterCombatComponents.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/damagers/IDamagerTargets.h"
#include "game/damagers/Mine.h"
#include "game/damagers/MinePool.h"
#include "game/damagers/MinePoolsSettings.h"
#include "game/damagers/RegisterDamagerComponents.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::damagers::testing {

// The cars of a test battle, for the homing bullets.
class TestCharacterViews : public IDamagerTargets {
public:
    // Borrowed pointers: the components belong to the game objects in the world. MakeCar appends
    // each car it builds, player or bot.
    std::vector<cars::CharacterView*> cars;

    // The list is built anew on each call, so a car that has died since the last call is left out
    // without being removed from `cars`.
    TargetList AliveTargets() const override {
        TargetList alive;
        for (auto* car : cars)
            if (!car->IsDead()) alive.push_back(car);
        return alive;
    }
};

// The shipped bullet, mine and particle templates in small pools, with a few cars to shoot at.
class DamagerFixture : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the engine exists before the component
    // types are registered. GoogleTest makes a new fixture for each test, so these calls repeat
    // within one process.
    DamagerFixture() {
        engine::physics::RegisterPhysicsComponents();
        engine::render::RegisterRenderComponents();
        combat::RegisterCombatComponents();
        attacks::RegisterAttackComponents();
        RegisterDamagerComponents();
    }

    // `initial` objects exist as soon as the pool starts. `max` limits the free objects kept, not
    // those in use: with Sized(2, 5) seven bullets can be out at once, and five of them stay after
    // their return.
    static engine::di::PoolSettings Sized(int initial, int max) {
        engine::di::PoolSettings settings;
        settings.initialSize = initial;
        settings.maxSize = max;
        return settings;
    }

    // Two of each bullet and mine per side and a few of each effect, unless a test sets its own.
    void StartPools() {
        // Each list is checked on its own, so a test that sets only the bullets still gets the
        // default mines and particles. A kind serves both as part of the template path and as the
        // enumerator name: "Simple" gives Prefabs/Bullets/SimpleBullet and DamagerType::Simple.
        // Five kinds for two sides make ten pools.
        if (bullets->pools.empty())
            for (const char* kind : {"Simple", "Spider", "Acne", "Ricochet", "Bat"})
                for (DamagerOwner owner : {DamagerOwner::Player, DamagerOwner::Bot})
                    bullets->pools.push_back({std::string("Prefabs/Bullets/") + kind + "Bullet",
                                              {*EnumFromString<DamagerType>(kind), owner},
                                              Sized(2, 5)});
        // Here the kind is the whole template name, so no suffix is added as it is for bullets.
        if (mines->pools.empty())
            for (const char* kind : {"TurtleMine", "BananaMine"})
                for (DamagerOwner owner : {DamagerOwner::Player, DamagerOwner::Bot})
                    mines->pools.push_back({std::string("Prefabs/Mines/") + kind,
                                            {*EnumFromString<DamagerType>(kind), owner},
                                            Sized(1, 3)});
        // Effects have no side: their key is the type alone, so player and bot damagers draw from
        // the same pools.
        if (particles->pools.empty())
            for (const char* kind : {"Hit", "Mine"})
                particles->pools.push_back(
                    {std::string("Prefabs/Particles/") + kind, {*EnumFromString<ParticleType>(kind)}, Sized(2, 4)});
        // The target list is bound by address and the settings as shared pointers, so a list
        // filled before this call is what the pools read.
        container.Bind<IDamagerTargets>().FromInstance(&views);
        container.Bind<BulletPoolsSettings>().FromInstance(bullets);
        container.Bind<MinePoolsSettings>().FromInstance(mines);
        container.Bind<DespawnParticlesPoolSettings>().FromInstance(particles);
        container.BindInterfacesAndSelfTo<DespawnParticlePool>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<BulletPool>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<MinePool>().AsSingle().NonLazy();
        // The pools are bound non-lazy, so they are built during the start and not at first use. A
        // template that can't be found therefore makes StartPools itself throw.
        container.Start();
    }

    BulletPool& bulletPool() { return container.Resolve<BulletPool>(); }
    MinePool& minePool() { return container.Resolve<MinePool>(); }
    DespawnParticlePool& particlePool() { return container.Resolve<DespawnParticlePool>(); }

    // A car: a floating body with a unit box on the car layer, its entity, push receiver and view.
    cars::CharacterView& MakeCar(const glm::vec3& position, bool isPlayer = false) {
        // The counter is raised here and reused below as the character's id, so name and id agree.
        // Both sides share it: a player made first is "Player1" with id 1, and a bot after it is
        // "Bot2" with id 2.
        auto& go = host.world().CreateGameObject((isPlayer ? "Player" : "Bot") + std::to_string(++carCount_));
        // The object stays inactive until its view has a Character, so the car goes live only when
        // it is complete.
        go.SetActive(false);
        go.SetLayer(engine::physics::Layers::NameToLayer("Car"));
        go.transform().SetPosition(position);
        // Nothing holds the car up, so with gravity it would fall away from the position the test
        // gave it.
        go.AddComponent<engine::physics::Rigidbody>().SetUseGravity(false);
        go.AddComponent<engine::physics::BoxCollider>();
        go.AddComponent<combat::Entity>();
        go.AddComponent<combat::Pushable>();
        auto& view = go.AddComponent<cars::CharacterView>();
        view.Init(std::make_shared<combat::Character>(carCount_, go.name(), isPlayer));
        go.SetActive(true);
        views.cars.push_back(&view);
        return view;
    }

    // The info keeps a pointer to the car, so the car has to outlive its use. Fields not set here
    // keep their defaults.
    DamagerReinitializingInfo From(cars::CharacterView& car, const glm::vec3& position, int damage = 10) {
        DamagerReinitializingInfo info;
        info.Position = position;
        info.CharacterView = &car;
        info.Damage = damage;
        return info;
    }

    // The car's side completes the key, so the same type comes from different pools for a player
    // and a bot. The reference cast throws std::bad_cast if the pool's template is not a T.
    template <class T>
    T& SpawnBullet(DamagerType type, cars::CharacterView& car, const glm::vec3& position, int damage = 10) {
        auto& bullet = bulletPool().Spawn(DamagerId::For(type, car.IsPlayer()), From(car, position, damage));
        return dynamic_cast<T&>(bullet);
    }

    // Steps frames until `done` holds, at most `frames`; true when it came to hold.
    template <class F>
    bool StepUntil(F done, int frames = 300) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step, so a change in the final frame still counts.
        for (int i = 0; i < frames && !done(); ++i) host.Step();
        return done();
    }

    // Entities refuse every hit in their first six physics steps.
    void PassGrace() { host.Step(12); }

    test::HeadlessEngine host;
    // Declared before the container, which holds its address, so it is destroyed after it.
    TestCharacterViews views;
    std::shared_ptr<BulletPoolsSettings> bullets = std::make_shared<BulletPoolsSettings>();
    std::shared_ptr<MinePoolsSettings> mines = std::make_shared<MinePoolsSettings>();
    std::shared_ptr<DespawnParticlesPoolSettings> particles = std::make_shared<DespawnParticlesPoolSettings>();
    gb::test::EngineContainer container{host};  // after the engine: torn down first

private:
    int carCount_ = 0;
};

}  // namespace gb::damagers::testing
