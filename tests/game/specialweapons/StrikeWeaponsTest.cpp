/*
 * Runs two close-range weapons through whole attacks and checks who is hurt, how often the weapon
 * struck and what state it is left in. The tests share one path: spawn a car, bring the weapon to
 * readiness with Ready, call Attack, step until UntilAttackEnds reports the end, then compare
 * counters and lost health. The stomp is one parameterised test over victim positions, while the
 * swing is a small template hung under a player car.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"
#include "game/cars/CharacterAnimator.h"
#include "game/specialweapons/MeleeWeapon.h"
#include "game/specialweapons/RhinoWeapons.h"
#include "game/specialweapons/SpecialWeaponFixture.h"

namespace gb::specialweapons::test {
namespace {

using StrikeWeaponsTest = SpecialWeaponTest;

struct StompCase {
    const char* name;
    glm::vec3 position;
    bool hit;
};

class RhinoStompTest : public StrikeWeaponsTest, public ::testing::WithParamInterface<StompCase> {};

// The exact loss carries the "once": a second hit in the same attack would cost the car twice the
// damage.
TEST_P(RhinoStompTest, TheStompHitsInsideItsCircleOnlyAndOncePerAttack) {
    PlayerView& rhino = SpawnPlayerOf("Rino");
    auto& stomp = WeaponOf<RhinoWeapons>(rhino);
    BotView& car = SpawnBot(GetParam().position, 90);
    Ready(stomp);
    stomp.Attack();
    ASSERT_TRUE(UntilAttackEnds(stomp));
    EXPECT_EQ(stomp.Stomps(), 1);
    EXPECT_EQ(Lost(car), GetParam().hit ? stomp.damage : 0);
    // Steps on by the ring's animation time before its scale is read.
    Seconds(stomp.animationTime);
    EXPECT_NEAR(stomp.viewCircle->transform().localScale().x, 1, 1e-4) << "the ring has sprung out";
}

// Measured from the origin, the hits lie 3 and 3.5 units away and the misses 5 and about 11.3, so
// the cases pin the edge of the reach only to somewhere between 3.5 and 5.
INSTANTIATE_TEST_SUITE_P(Cases, RhinoStompTest,
                         ::testing::Values(StompCase{"Beside", {-3, 0, 0}, true},
                                           StompCase{"Behind", {0, 0, -3.5f}, true},
                                           StompCase{"BeyondTheCircle", {-5, 0, 0}, false},
                                           StompCase{"FarAway", {8, 0, 8}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A swing in front of the car, on a player car whose gun is taken off.
class MeleeWeaponTest : public StrikeWeaponsTest {
protected:
    MeleeWeaponTest() {
        engine::scene::Template swing{"Test/Melee", nlohmann::json::parse(R"({
            "name": "Melee",
            "transform": { "position": [0, 0, 1.6] },
            "components": [
              { "type": "MeleeWeapon", "timeBetweenAttacks": 0.5, "damage": 15, "attackResolver": "" },
              { "type": "SimpleAttacker" },
              { "type": "SphereLocator", "mask": ["Car"], "radius": 0.6 },
              { "type": "StandardAttackResolver", "attacker": "", "locator": "" } ] })")};
        engine::scene::InstantiateOptions options;
        options.parent = &car.transform();
        melee = container.InstantiatePrefab(swing, options).GetComponent<MeleeWeapon>();
    }

    // Member initialisers run before the constructor's body, so the car already exists when the
    // swing is parented to it.
    PlayerView& car = SpawnPlayer();
    MeleeWeapon* melee = nullptr;
};

TEST_F(MeleeWeaponTest, TheSwingStopsAtTheFirstFrameItReachesSomeone) {
    BotView& victim = SpawnBot({0, 0, 3.3f}, 180);
    Ready(*melee);
    melee->Attack();
    ASSERT_TRUE(UntilAttackEnds(*melee));
    EXPECT_EQ(melee->Strikes(), 1);
    // A lower bound: the number of strikes is pinned above, the loss is only required to cover one
    // of them.
    EXPECT_GE(Lost(victim), melee->damage);
}

TEST_F(MeleeWeaponTest, AnEmptySwingStrikesEveryFrameUntilTheClipsEnd) {
    Ready(*melee);
    melee->Attack();
    ASSERT_TRUE(UntilAttackEnds(*melee));
    const auto& clip = car.CharacterAnimator().attack;
    const float swing = clip.EndTime() - clip.StartTime();
    // One strike a frame at 60 frames a second: a swing of 0.5 s would give about 30. The margin
    // of 2 takes up the rounding of the clip's start and end to whole frames.
    EXPECT_NEAR(melee->Strikes(), swing * 60, 2);
    const int strikes = melee->Strikes();
    Frames(10);
    EXPECT_EQ(melee->Strikes(), strikes) << "the end marker stopped it";
}

}  // namespace
}  // namespace gb::specialweapons::test
