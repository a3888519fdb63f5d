#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "game/combat/Entity.h"
#include "game/combat/EntityProvider.h"
#include "game/combat/Hit.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelRestarting.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::combat::testing {

// Counts the physics steps the engine runs.
class StepCounter : public engine::scene::Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// An entity that counts how often it dies.
class CountingEntity : public Entity {
public:
    int deaths = 0;

protected:
    void Die(const Hit& hit) override {
        ++deaths;
        Entity::Die(hit);
    }
};

// What an attack does with a receiver: asks both questions, hits only on two yeses, and learns
// whether the receiver interacted.
inline bool Apply(IHittable& receiver, const Hit& hit) {
    const bool canTake = receiver.CanTakeHit(hit);
    const bool interacts = receiver.CanInteract(hit);
    if (canTake && interacts) receiver.TakeHit(hit);
    return interacts;
}

inline Hit Damage(int damage, DamageType type = DamageType::Normal, const IHittable* owner = nullptr) {
    Hit hit;
    hit.damage = damage;
    hit.damageType = type;
    hit.owner = owner;
    return hit;
}

// A headless arena whose container provides the signal bus and the entity registry.
class CombatTest : public ::testing::Test {
protected:
    CombatTest() {
        container.Bind<engine::di::SignalBus>().AsSingle();
        bus().DeclareSignal<flow::LevelCompleting>();
        bus().DeclareSignal<flow::LevelFailing>();
        bus().DeclareSignal<flow::LevelRestarting>();
        container.BindInterfacesAndSelfTo<EntityProvider>().AsSingle();
        container.Start();
        host.world().SetActiveScene(arena);
    }

    engine::di::SignalBus& bus() { return container.Resolve<engine::di::SignalBus>(); }
    EntityProvider& provider() { return container.Resolve<EntityProvider>(); }

    // An injected entity on a new object, its own owner like a car's, created (woken) after
    // `setup` has run.
    template <class T = Entity, class Setup>
    T& MakeEntity(const std::string& name, Setup setup) {
        auto& object = host.world().CreateGameObject(name);
        object.SetActive(false);
        T& entity = object.AddComponent<T>();
        entity.SetOwner(&entity);
        setup(entity);
        container.InjectGameObject(object);
        object.SetActive(true);
        return entity;
    }
    template <class T = Entity>
    T& MakeEntity(const std::string& name) {
        return MakeEntity<T>(name, [](T&) {});
    }

    // Frames until `steps` more physics steps have run.
    void RunPhysicsSteps(int steps) {
        const int target = counter.steps + steps;
        while (counter.steps < target) host.Step();
    }
    // Lets entities created so far leave their start-up grace.
    void PassGrace() { RunPhysicsSteps(Entity::kGraceSteps); }

    gb::test::HeadlessEngine host;
    engine::scene::Scene& arena = host.world().CreateScene("Arena");
    gb::test::EngineContainer container{host};
    StepCounter& counter = host.world().CreateGameObject("Steps", &arena).AddComponent<StepCounter>();
};

}  // namespace gb::combat::testing
