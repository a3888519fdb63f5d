#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/arenabounds/RoundBounds.h"
#include "game/cars/CarFixture.h"
#include "game/weapons/Weapon.h"

namespace gb::specialweapons::test {

using cars::BotView;
using cars::CharacterView;
using cars::PlayerView;

// Calls its weapon's Attack in the next update.
class AttackDriver : public engine::scene::Behaviour {
public:
    weapons::Weapon* weapon = nullptr;
    void Update() override {
        if (weapon) weapon->Attack();
        weapon = nullptr;
    }
};

// The cars' arena of the car tests with the arena's round edge (radius 20 round the origin),
// and the special weapons' cars at hand: a player of one type and plain bots as targets.
class SpecialWeaponTest : public cars::test::CarTest {
protected:
    SpecialWeaponTest() {
        engine::scene::ComponentRegistry::Register<arena::RoundBounds>();
        bounds = &container.InstantiateComponentOnNewGameObject<arena::RoundBounds>("Bounds");
        bounds->radius = 20;
    }

    // The player's car of a type ("Frog" spawns Prefabs/Cars/Frog/FrogPlayerCar).
    PlayerView& SpawnPlayerOf(const std::string& type, glm::vec3 position = glm::vec3(0), float yaw = 0) {
        return Spawn<PlayerView>("Prefabs/Cars/" + type + "/" + type + "PlayerCar",
                                 std::make_shared<combat::Player>("Driver"), position, yaw);
    }
    BotView& SpawnBotOf(const std::string& type, glm::vec3 position = glm::vec3(0), float yaw = 0) {
        return Spawn<BotView>("Prefabs/Cars/" + type + "/" + type + "BotCar",
                              std::make_shared<combat::Character>(++botIds, "Bot"), position, yaw);
    }

    template <class W>
    static W& WeaponOf(CharacterView& car) {
        auto* weapon = dynamic_cast<W*>(car.Weapon());
        if (!weapon) throw std::runtime_error("the car has another weapon");
        return *weapon;
    }

    // Lets the cooldown run out and the entities' first steps pass.
    void Ready(weapons::Weapon& weapon) {
        PassGrace();
        while (!weapon.CanAttack()) Frames();
    }

    // Attacks from inside a frame's update, as the car's behaviour machine does, and runs that frame.
    void AttackInFrame(weapons::Weapon& weapon) {
        auto& driver = host.world().CreateGameObject("AttackDriver").AddComponent<AttackDriver>();
        driver.weapon = &weapon;
        Frames();
        host.world().Destroy(driver.gameObject());
    }

    // Runs frames until the weapon's attack ends (at most `seconds` of game time); true if it did.
    bool UntilAttackEnds(weapons::Weapon& weapon, float seconds = 5) {
        bool ended = false;
        const auto token = weapon.OnAttackEnd.Subscribe([&ended] { ended = true; });
        const float end = Now() + seconds;
        while (!ended && Now() < end) Frames();
        weapon.OnAttackEnd.Unsubscribe(token);
        return ended;
    }

    static int Lost(CharacterView& car) { return car.Entity().MaxHealth() - car.Entity().Health(); }

    arena::RoundBounds* bounds = nullptr;
};

}  // namespace gb::specialweapons::test
