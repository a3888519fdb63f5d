#pragma once
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/ScriptedFinger.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/arenabounds/CreaturesToHoldInBounds.h"
#include "game/cars/CharacterAfterDeathColliders.h"
#include "game/cars/CharacterAnimator.h"
#include "game/cars/CharacterCameraAnchor.h"
#include "game/cars/CharacterEffectsController.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/combat/EntityProvider.h"
#include "game/combat/Pushable.h"
#include "game/input/InputInstaller.h"
#include "game/input/Joystick.h"
#include "game/movement/CharacterMovement.h"
#include "game/signals/LevelCompleting.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/statemachine/StateMachine.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::driving::test {

using engine::scene::GameObject;

// Counts physics steps, so that a test can wait for exactly one.
class StepCounter : public engine::scene::Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// The arena the bots and the bounds know of: a level view of a given radius.
class ArenaOfRadius : public arena::ILevelViewProvider {
public:
    void FindLevelView() override {}
    arena::LevelView* Level() const override { return level.get(); }
    engine::scene::Ref<arena::LevelView> level;
};

// A headless battle ground: real physics (without gravity unless a test turns it on), the
// real input module driven by a scripted finger, the real car views provider, and cars
// built in code with every part a car view looks for.
class ArenaFixture : public ::testing::Test {
protected:
    ArenaFixture() {
        container.Bind<engine::di::SignalBus>().AsSingle();
        container.BindInterfacesAndSelfTo<combat::EntityProvider>().AsSingle();
        container.BindInterfacesAndSelfTo<spawning::CharacterViewsProvider>().AsSingle();
        container.Bind<arena::CreaturesToHoldInBounds>().AsSingle();
        container.Bind<arena::ILevelViewProvider>().FromInstance(&arenaView);
        container.Resolve<engine::di::SignalBus>().DeclareSignal<flow::LevelCompleting>();
        container.Inject(input);
        input.InstallBindings();
        container.Start();
        // Without a joystick view the knob would have no room to move.
        container.Resolve<input::Joystick>().Size = 100;
        counter = &world().CreateGameObject("Steps").AddComponent<StepCounter>();
        SetArenaRadius(20);
    }

    engine::scene::World& world() { return headless.world(); }
    spawning::CharacterViewsProvider& views() { return container.Resolve<spawning::CharacterViewsProvider>(); }

    void Frames(int n = 1) { headless.Step(n); }
    // Runs frames until `n` more physics steps have happened.
    void PhysicsSteps(int n = 1) {
        int target = counter->steps + n;
        while (counter->steps < target) headless.Step();
    }

    void SetArenaRadius(float radius) {
        if (!arenaView.level) arenaView.level = &world().CreateGameObject("Arena").AddComponent<arena::LevelView>();
        arenaView.level->LevelRadius = radius;
    }

    // An inactive object; a test adds components, then Activate() injects and wakes them.
    GameObject& Inactive(const std::string& name, glm::vec3 position = glm::vec3(0)) {
        GameObject& object = world().CreateGameObject(name);
        object.SetActive(false);
        object.transform().SetPosition(position);
        return object;
    }
    GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = world().CreateGameObject(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    void Activate(GameObject& object) {
        container.InjectGameObject(object);
        object.SetActive(true);
    }

    // A floating, upright body heading along +Z.
    engine::physics::Rigidbody& AddBody(GameObject& object) {
        auto& body = object.AddComponent<engine::physics::Rigidbody>();
        body.SetUseGravity(false);
        body.SetConstraints({.freezeRotationX = true, .freezeRotationZ = true});
        return body;
    }
    // The body and drive of a car, ready to start.
    template <class Movement = movement::CharacterMovement>
    Movement& AddDrive(GameObject& car) {
        auto& body = AddBody(car);
        car.AddComponent<engine::physics::BoxCollider>().SetSize({1, 0.5f, 2});
        auto& movement = car.AddComponent<Movement>();
        movement.rb = &body;
        return movement;
    }

    // A whole car as its views know it: entity, push receiver, drive, view, state machines,
    // animator, effects and colliders; no weapon. Not yet placed in the views provider.
    template <class View, class Movement = movement::CharacterMovement>
    View& MakeCar(const std::string& name, glm::vec3 position = glm::vec3(0)) {
        GameObject& car = Inactive(name, position);
        auto& body = AddBody(car);
        car.AddComponent<combat::Entity>();
        car.AddComponent<combat::Pushable>();
        auto& movement = car.AddComponent<Movement>();
        movement.rb = &body;
        auto& view = car.AddComponent<View>();
        Child(car, "StateMachine").AddComponent<statemachine::StateMachine>();
        Child(car, "EffectStateMachine").AddComponent<statemachine::StateMachine>();
        GameObject& model = Child(car, "Model");
        movement.animator = &model.AddComponent<cars::CharacterAnimator>();
        model.AddComponent<cars::CharacterEffectsController>();
        Child(car, "CameraAnchor").AddComponent<cars::CharacterCameraAnchor>();
        GameObject& colliders = Child(car, "Colliders");
        colliders.AddComponent<cars::CharacterAfterDeathColliders>();
        colliders.AddComponent<engine::physics::BoxCollider>().SetSize({1, 0.5f, 2});
        Activate(car);
        return view;
    }
    // A car placed in the battle, as its spawner would.
    template <class View>
    View& PlaceCar(const std::string& name, glm::vec3 position = glm::vec3(0)) {
        View& view = MakeCar<View>(name, position);
        views().Add(view);
        return view;
    }

    // A lethal hit, taken whatever the entity's grace.
    static void Kill(cars::CharacterView& car) {
        combat::Hit lethal;
        lethal.damage = car.Entity().Health();
        car.Entity().TakeHit(lethal);
    }

    gb::test::HeadlessEngine headless;
    ArenaOfRadius arenaView;
    input::InputInstaller input;
    // Destroyed before the engine, so that the input module can still unhook from its pointer;
    // the cars outlive the services then, as they may when the application quits.
    gb::test::EngineContainer container{headless};
    engine::input::ScriptedFinger finger{headless.engine->pointer()};
    StepCounter* counter = nullptr;
};

}  // namespace gb::driving::test
