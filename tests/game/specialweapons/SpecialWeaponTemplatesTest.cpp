/*
 * Checks the weapons as the car prefabs set them up: the right class on player and bot cars, an
 * error line and a refusal to attack when a part is missing, and no errors when a car is destroyed
 * in mid-attack. The log is the common witness for these. Cars come from the fixture's spawn
 * helpers, or are instantiated by hand where a part must be removed before activation or the car
 * must stay off the field. The last test covers the timed particle player by itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/ParticleSystem.h"
#include "game/specialweapons/FrogWeapon.h"
#include "game/specialweapons/ParticlesPlayer.h"
#include "game/specialweapons/PoppyWeapon.h"
#include "game/specialweapons/RhinoWeapons.h"
#include "game/specialweapons/SirenWeapon.h"
#include "game/specialweapons/SpecialWeaponFixture.h"
#include "game/specialweapons/TigerWeapon.h"
#include "game/specialweapons/TurtleWeapon.h"

namespace gb::specialweapons::test {
namespace {

using SpecialWeaponTemplatesTest = SpecialWeaponTest;

TEST_F(SpecialWeaponTemplatesTest, EveryTypeCarriesItsOwnWeaponOnItsPlayerAndBotCars) {
    const struct {
        const char* type;
        const char* weapon;
    } expected[] = {{"Frog", "FrogWeapon"},     {"Poppy", "PoppyWeapon"},  {"Siren", "SirenWeapon"},
                    {"Tiger", "TigerWeapon"},   {"Rino", "RhinoWeapons"},  {"Cowboy", "CowboyWeapon"},
                    {"Turtle", "TurtleWeapon"}, {"Monkey", "MonkeyWeapon"}};
    // Eight types, 4 apart, fill x from -14 to 14, with players at z = -6 and bots at z = 6. The
    // corners are about 15.2 from the centre, inside the arena's radius of 20.
    float x = -14;
    for (const auto& e : expected) {
        // One player car per battle: the others are made but not fielded.
        engine::scene::InstantiateOptions options;
        options.position = {x, 0, -6};
        auto& player =
            *container.InstantiatePrefab(std::string("Prefabs/Cars/") + e.type + "/" + e.type + "PlayerCar", options)
                 .GetComponent<PlayerView>();
        player.Init(std::make_shared<combat::Player>("Driver"));
        // The bot is spawned while this list is built, once per type, before the loop body runs.
        // The casts give both pointers the one type that the list needs.
        for (CharacterView* car :
             {static_cast<CharacterView*>(&player), static_cast<CharacterView*>(&SpawnBotOf(e.type, {x, 0, 6}))}) {
            ASSERT_NE(car->Weapon(), nullptr) << e.type;
            EXPECT_EQ(DynamicTypeName(*car->Weapon()), e.weapon) << e.type;
        }
        x += 4;
    }
    // Leaves time for errors that appear in later frames, not just while the cars are made.
    Seconds(1);
    EXPECT_EQ(host.log.Texts(engine::core::LogLevel::Error).size(), 0u);
}

struct MissingPartCase {
    const char* type;
    std::function<void(engine::scene::GameObject&)> takeAway;  // empties the part on the car before it wakes
    const char* error;                                         // the error line
};

// W is deduced from the member pointer as the class that declares the member, which can be a base
// of the weapon named in the table. The returned function keeps just that pointer, so the table
// can be built before any car exists.
template <class W, class Part>
std::function<void(engine::scene::GameObject&)> Empty(Part W::*part) {
    return [part](engine::scene::GameObject& car) { car.GetComponentInChildren<W>(true)->*part = nullptr; };
}

class MissingPartTest : public SpecialWeaponTemplatesTest, public ::testing::WithParamInterface<MissingPartCase> {};

TEST_P(MissingPartTest, AWeaponMissingAPartSaysSoWhenTheCarIsMadeAndTheCarStillDrives) {
    const auto& param = GetParam();
    engine::scene::InstantiateOptions options;
    // The part has to go before the car activates, because the weapon reports what is missing
    // while the car is being made.
    options.beforeActivate = param.takeAway;
    auto& car =
        *container
             .InstantiatePrefab(std::string("Prefabs/Cars/") + param.type + "/" + param.type + "PlayerCar", options)
             .GetComponent<PlayerView>();
    car.Init(std::make_shared<combat::Player>("Driver"));
    views().Add(car);
    // No frame has been run yet, so the line must come from making the car and not from a first
    // attack.
    EXPECT_TRUE(host.log.Contains(param.error)) << param.error;

    car.StartBehaviour();
    Seconds(2);
    ASSERT_NE(car.Weapon(), nullptr);
    EXPECT_FALSE(car.Weapon()->CanAttack());
    // Called although CanAttack is false: the attack must do nothing, and the car must still be in
    // its Move behaviour afterwards.
    car.Weapon()->Attack();
    Frames(30);
    EXPECT_EQ(BehaviourOf(car), "Move") << "the car drives on";
}

// The index in the name keeps the two siren cases apart, as Siren5 and Siren6; test names within a
// suite must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingPartTest,
    ::testing::Values(
        MissingPartCase{"Frog", Empty(&FrogWeapon::tongueSmr),
                        "FrogWeapon of 'FrogPlayerCar' has no tongueSmr with a blend shape; it cannot attack"},
        MissingPartCase{"Poppy", Empty(&PoppyWeapon::handsAnimator),
                        "PoppyWeapon of 'PoppyPlayerCar' has no handsAnimator; it cannot attack"},
        MissingPartCase{"Tiger", Empty(&TigerWeapon::attackResolver),
                        "TigerWeapon of 'TigerPlayerCar' has no attackResolver; it cannot attack"},
        MissingPartCase{"Rino", Empty(&RhinoWeapons::attacker),
                        "RhinoWeapons of 'RinoPlayerCar' has no attacker; it cannot attack"},
        MissingPartCase{"Turtle", Empty(&TurtleWeapon::viewBullet),
                        "TurtleWeapon of 'TurtlePlayerCar' has no viewBullet; it cannot attack"},
        MissingPartCase{"Siren", Empty(&SirenWeapon::attackResolver),
                        "SirenWeapon of 'SirenPlayerCar' has no attackResolver; it cannot attack"},
        // A period of zero would strike on every frame.
        MissingPartCase{
            "Siren",
            [](engine::scene::GameObject& car) { car.GetComponentInChildren<SirenWeapon>(true)->attackPeriod = 0; },
            "SirenWeapon of 'SirenPlayerCar' has no positive attackPeriod; it cannot attack"}),
    [](const auto& info) { return std::string(info.param.type) + std::to_string(info.index); });

class MidAttackTest : public SpecialWeaponTemplatesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MidAttackTest, ACarDestroyedInTheMiddleOfAnAttackGoesQuietly) {
    PlayerView& car = SpawnPlayerOf(GetParam());
    // A target close ahead, facing the car, so that the attack has something to work on when the
    // car goes.
    SpawnBot({0, 0, 4}, 180);
    auto& weapon = *car.Weapon();
    Ready(weapon);
    AttackInFrame(weapon);
    Seconds(0.5f);  // past the attack clip's start marker: the tongue out, the tiger immune, a mine in the air
    host.world().Destroy(car.gameObject());
    // Thirty more frames give whatever the attack left running a chance to touch the destroyed car
    // and log an error.
    Frames(30);
    EXPECT_EQ(host.log.Texts(engine::core::LogLevel::Error).size(), 0u);
}

// The siren and the cowboy cannot be listed here: their CanAttack stays false, so the loop in
// Ready would not end.
INSTANTIATE_TEST_SUITE_P(Types, MidAttackTest, ::testing::Values("Frog", "Poppy", "Tiger", "Rino", "Turtle", "Monkey"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SpecialWeaponTemplatesTest, TheParticlesPlayerPlaysForItsDurationOnly) {
    auto& object = host.world().CreateGameObject("Sparks");
    auto& particles = object.AddComponent<engine::render::ParticleSystem>();
    // With playOnAwake off and looping on, the particles neither start nor run out by themselves,
    // so the changes seen below come from the player.
    particles.playOnAwake = false;
    particles.looping = true;
    auto& player = object.AddComponent<ParticlesPlayer>();
    player.particles = &particles;
    player.duration = 0.5f;
    player.PlayParticles();
    EXPECT_TRUE(particles.isEmitting());
    Seconds(0.4f);
    EXPECT_TRUE(particles.isEmitting());
    // 0.4 and 0.2 seconds make 0.6, just past the duration of 0.5.
    Seconds(0.2f);
    EXPECT_FALSE(particles.isEmitting());

    player.PlayParticles();
    player.Stop();
    EXPECT_FALSE(particles.isEmitting());
    // Waits past the duration of the stopped run, to show that its timer does not start the
    // particles again.
    Seconds(0.6f);
    EXPECT_FALSE(particles.isEmitting());
}

}  // namespace
}  // namespace gb::specialweapons::test
