#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/attacks/SimpleAttacker.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/Entity.h"
#include "game/combat/Pushable.h"
#include "support/HeadlessEngine.h"

namespace gb::attacks::testing {

// A car as the attacks see one: a floating body on the car layer with a box collider, an
// entity and a push receiver that both belong to the car.
struct TestCar {
    engine::scene::GameObject& object;
    engine::physics::Rigidbody& body;
    combat::Entity& entity;
    combat::Pushable& pushable;
};

class AttackFixture : public ::testing::Test {
protected:
    TestCar MakeCar(const glm::vec3& position, float mass = 1) {
        auto& go = host.world().CreateGameObject("Car" + std::to_string(++cars_));
        go.SetActive(false);
        go.SetLayer(engine::physics::Layers::NameToLayer("Car"));
        go.transform().SetPosition(position);
        auto& body = go.AddComponent<engine::physics::Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(mass);
        go.AddComponent<engine::physics::BoxCollider>().SetSize({1, 1, 1});
        auto& entity = go.AddComponent<combat::Entity>();
        entity.SetOwner(&entity);
        auto& pushable = go.AddComponent<combat::Pushable>();
        pushable.SetOwner(&entity);
        go.SetActive(true);
        return {go, body, entity, pushable};
    }

    template <class L>
    L& MakeLocator(const glm::vec3& position) {
        auto& go = host.world().CreateGameObject("Locator");
        go.transform().SetPosition(position);
        return go.template AddComponent<L>();
    }

    // An attacker and a resolver on the locator's object.
    StandardAttackResolver& ArmLocator(Locator& locator, const AttackerConfiguration& configuration) {
        auto& attacker = locator.gameObject().AddComponent<SimpleAttacker>();
        attacker.ApplyConfiguration(configuration);
        auto& resolver = locator.gameObject().AddComponent<StandardAttackResolver>();
        resolver.attacker = engine::scene::Ref<Attacker>(&attacker);
        resolver.locator = engine::scene::Ref<Locator>(&locator);
        return resolver;
    }

    // Entities refuse every hit in their first six physics steps.
    void PassGrace() { host.Step(12); }

    static engine::physics::LayerMask Cars() { return {engine::physics::Layers::GetMask({"Car"})}; }

    test::HeadlessEngine host;

private:
    int cars_ = 0;
};

}  // namespace gb::attacks::testing
