#pragma once
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/ScriptedFinger.h"
#include "engine/path/RegisterPathComponents.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/arenabounds/CreaturesToHoldInBounds.h"
#include "game/attacks/RegisterAttackComponents.h"
#include "game/bots/RegisterBotComponents.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/cars/RegisterCarComponents.h"
#include "game/carstates/RegisterCarStateComponents.h"
#include "game/combat/Character.h"
#include "game/combat/Entity.h"
#include "game/combat/EntityProvider.h"
#include "game/combat/Player.h"
#include "game/combat/Pushable.h"
#include "game/combat/RegisterCombatComponents.h"
#include "game/damagers/BindDamagerPools.h"
#include "game/damagers/RegisterDamagerComponents.h"
#include "game/input/InputInstaller.h"
#include "game/minions/BindMinionPool.h"
#include "game/minions/RegisterMinionComponents.h"
#include "game/movement/RegisterMovementComponents.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelRestarting.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/specialweapons/RegisterSpecialWeaponComponents.h"
#include "game/statemachine/RegisterStateMachineComponents.h"
#include "game/statemachine/StateMachine.h"
#include "game/tools/RegisterToolsComponents.h"
#include "game/weapons/RegisterWeaponComponents.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::cars::test {

using engine::scene::GameObject;

// Counts physics steps, so that a test can let an entity's hit grace pass.
class StepCounter : public engine::scene::Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// The arena the bots steer within: a level view of a fixed radius.
class ArenaOfRadius : public arena::ILevelViewProvider {
public:
    void FindLevelView() override {}
    arena::LevelView* Level() const override { return level.get(); }
    engine::scene::Ref<arena::LevelView> level;
};

// A headless arena with real physics, a floor, the real input module driven by a scripted
// finger, the real pools, entity registry and car views provider, and the shipped car
// templates instantiated through the container as the spawners do.
class CarTest : public ::testing::Test {
protected:
    CarTest() {
        RegisterComponents();
        host.world().SetActiveScene(arenaScene);
        container.Bind<engine::di::SignalBus>().AsSingle();
        auto& bus = container.Resolve<engine::di::SignalBus>();
        bus.DeclareSignal<flow::LevelCompleting>();
        bus.DeclareSignal<flow::LevelFailing>();
        bus.DeclareSignal<flow::LevelRestarting>();
        container.BindInterfacesAndSelfTo<combat::EntityProvider>().AsSingle();
        container.BindInterfacesAndSelfTo<spawning::CharacterViewsProvider>().AsSingle();
        container.Bind<arena::ILevelViewProvider>().FromInstance(&arenaView);
        damagers::BindDamagerPools(container);
        container.Bind<arena::CreaturesToHoldInBounds>().AsSingle();
        minions::BindMinionPool(container);
        container.Inject(input);
        input.InstallBindings();
        container.Start();

        arenaView.level = &host.world().CreateGameObject("Arena").AddComponent<arena::LevelView>();
        arenaView.level->LevelRadius = 60;
        GameObject& floor = host.world().CreateGameObject("Floor");
        floor.SetLayer(engine::physics::Layers::NameToLayer("Ground"));
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::physics::BoxCollider>().SetSize({300, 1, 300});
        counter = &host.world().CreateGameObject("Steps").AddComponent<StepCounter>();
    }

    ~CarTest() override { host.engine.reset(); }

    static void RegisterComponents() {
        engine::render::RegisterRenderComponents();
        engine::physics::RegisterPhysicsComponents();
        engine::path::RegisterPathComponents();
        tools::RegisterToolsComponents();
        combat::RegisterCombatComponents();
        statemachine::RegisterStateMachineComponents();
        attacks::RegisterAttackComponents();
        damagers::RegisterDamagerComponents();
        movement::RegisterMovementComponents();
        bots::RegisterBotComponents();
        RegisterCarComponents();
        weapons::RegisterWeaponComponents();
        specialweapons::RegisterSpecialWeaponComponents();
        minions::RegisterMinionComponents();
        carstates::RegisterCarStateComponents();
    }

    // A car from its template, standing at `position` facing `yaw` degrees, bound to its
    // battle record and placed in the views provider; not started.
    template <class View>
    View& Spawn(const std::string& prefab, std::shared_ptr<const combat::Character> record, glm::vec3 position,
                float yaw) {
        engine::scene::InstantiateOptions options;
        options.position = position;
        options.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
        GameObject& car = container.InstantiatePrefab(prefab, options);
        View* view = car.GetComponent<View>();
        if (!view) throw std::runtime_error(prefab + " has no view");
        view->Init(std::move(record));
        views().Add(*view);
        return *view;
    }
    PlayerView& SpawnPlayer(glm::vec3 position = glm::vec3(0), float yaw = 0) {
        return Spawn<PlayerView>("Prefabs/Cars/PlayerCar", std::make_shared<combat::Player>("Driver"), position, yaw);
    }
    BotView& SpawnBot(glm::vec3 position = glm::vec3(0), float yaw = 0) {
        return Spawn<BotView>("Prefabs/Cars/BotCar", std::make_shared<combat::Character>(++botIds, "Bot"), position,
                              yaw);
    }

    spawning::CharacterViewsProvider& views() { return container.Resolve<spawning::CharacterViewsProvider>(); }
    float Now() { return host.clock().time(); }
    void Frames(int n = 1) { host.Step(n); }
    // Runs frames until `seconds` more of game time have passed.
    void Seconds(float seconds) {
        const float end = Now() + seconds;
        while (Now() < end) host.Step();
    }
    // Runs frames until `n` more physics steps have happened.
    void PhysicsSteps(int n) {
        const int target = counter->steps + n;
        while (counter->steps < target) host.Step();
    }
    // Lets every entity leave the grace that follows a damaging hit (and its first steps).
    void PassGrace() { PhysicsSteps(combat::Entity::kGraceSteps); }

    // A hit from nobody, applied as an attack applies it: both receivers of the car are
    // asked, and take it only when they accept it.
    static combat::Hit Strike(CharacterView& car, combat::DamageType type, int damage = 10, float impact = 0,
                              glm::vec3 direction = {1, 0, 0}) {
        combat::Hit hit;
        hit.damage = damage;
        hit.damageType = type;
        hit.impact = impact;
        hit.direction = direction;
        hit.hitPoint = car.transform().position();
        for (combat::IHittable* receiver :
             {static_cast<combat::IHittable*>(&car.Entity()), static_cast<combat::IHittable*>(&car.Pushable())}) {
            const bool accepts = receiver->CanTakeHit(hit);
            if (receiver->CanInteract(hit) && accepts) receiver->TakeHit(hit);
        }
        return hit;
    }
    static void Kill(CharacterView& car, combat::DamageType type = combat::DamageType::Normal) {
        Strike(car, type, car.Entity().Health());
    }

    // The object name of a machine's current state ("" before it starts).
    static std::string StateOf(statemachine::StateMachine& machine) {
        auto* state = machine.state();
        return state ? state->gameObject().name() : std::string();
    }
    static std::string EffectOf(CharacterView& car) { return StateOf(car.EffectStateMachine()); }
    static std::string BehaviourOf(CharacterView& car) { return StateOf(car.StateMachine()); }

    // Ground speed of the car's body.
    static float GroundSpeed(CharacterView& car) {
        glm::vec3 v = car.Rigidbody().velocity();
        return glm::length(glm::vec2(v.x, v.z));
    }

    ArenaOfRadius arenaView;
    input::InputInstaller input;
    gb::test::HeadlessEngine host;
    // The engine goes first (see the destructor), so that every object is gone before the services it uses.
    gb::test::EngineContainer container{host};
    engine::scene::Scene& arenaScene = host.world().CreateScene("Arena");
    engine::input::ScriptedFinger finger{host.engine->pointer()};
    StepCounter* counter = nullptr;
    int botIds = 0;
};

}  // namespace gb::cars::test
