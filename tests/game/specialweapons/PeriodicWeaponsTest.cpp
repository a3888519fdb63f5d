/*
 * Covers weapons that strike on their own clock while CanAttack stays false: the siren's aura and
 * the cowboy's saw, along with the component that turns a blade. The tests compare the Strikes()
 * counter and the target's lost health before and after a stretch of game time. Where a target has
 * to stay in reach, impact is set to zero first.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/cars/CharacterAnimator.h"
#include "game/specialweapons/CowboyWeapon.h"
#include "game/specialweapons/SawRotator.h"
#include "game/specialweapons/SirenWeapon.h"
#include "game/specialweapons/SpecialWeaponFixture.h"

namespace gb::specialweapons::test {
namespace {

using PeriodicWeaponsTest = SpecialWeaponTest;

TEST_F(PeriodicWeaponsTest, TheSirensAuraStrikesAtOnceAndThenOncePerPeriod) {
    PlayerView& siren = SpawnPlayerOf("Siren");
    auto& aura = WeaponOf<SirenWeapon>(siren);
    Frames();
    EXPECT_EQ(aura.Strikes(), 1) << "the first strike comes on the first frame";
    const float started = Now();
    const struct {
        float after;  // seconds after the first strike
        int strikes;
    } checks[] = {{aura.attackPeriod * 0.9f, 1}, {aura.attackPeriod * 1.1f, 2}, {aura.attackPeriod * 3.1f, 4}};
    for (const auto& check : checks) {
        // Each wait is counted from the first strike, so rounding to whole frames does not add up.
        // With a period P the waits are about 0.9P, 0.2P and 2P; by 3.1P the strikes at 0, P, 2P
        // and 3P make four.
        Seconds(started + check.after - Now());
        EXPECT_EQ(aura.Strikes(), check.strikes) << check.after;
    }
}

TEST_F(PeriodicWeaponsTest, TheAuraHurtsTheCarsAroundOnEveryPulseAndTheSirenNeverAttacks) {
    // Beside the siren, out of its bumper's reach, and past their first steps when it comes.
    BotView& near = SpawnBot({3, 0, 0});
    BotView& far = SpawnBot({9, 0, 0});
    PassGrace();
    PlayerView& siren = SpawnPlayerOf("Siren");
    auto& aura = WeaponOf<SirenWeapon>(siren);
    aura.impact = 0;  // no push, so that the car stays in the aura
    siren.StartBehaviour();
    // Baselines, since the aura may already have struck by now; what follows counts differences.
    const int strikes = aura.Strikes();
    const int lost = Lost(near);
    bool attacked = false;
    while (aura.Strikes() < strikes + 3) {
        Frames();
        attacked = attacked || siren.CharacterAnimator().CurrentClip() == "Attack";
    }
    EXPECT_EQ(Lost(near) - lost, 3 * aura.damage);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_FALSE(aura.CanAttack());
    EXPECT_FALSE(attacked) << "the behaviour machine never attacks with the aura";
}

TEST_F(PeriodicWeaponsTest, TheSawCutsWhatTouchesItOncePerPeriod) {
    // Touching the saw, out of the bumper's reach.
    BotView& victim = SpawnBot({0, 0, 3.75f}, 180);
    PassGrace();
    PlayerView& cowboy = SpawnPlayerOf("Cowboy");
    auto& saw = WeaponOf<CowboyWeapon>(cowboy);
    saw.impact = 0;  // no push, so that the car stays on the blade
    // Waiting for a fresh strike puts the start of the count on a period's edge. The next 3.5
    // periods then hold exactly three strikes, with half a period to spare on both sides.
    int strikes = saw.Strikes();
    while (saw.Strikes() == strikes) Frames();
    strikes = saw.Strikes();
    const int lost = Lost(victim);
    Seconds(saw.timeBetweenAttacks * 3.5f);
    EXPECT_EQ(saw.Strikes() - strikes, 3);
    EXPECT_EQ(Lost(victim) - lost, 3 * saw.damage);
    EXPECT_FALSE(saw.CanAttack());
    ASSERT_NE(saw.impactFx.get(), nullptr);
    EXPECT_TRUE(saw.impactFx->isEmitting()) << "sparks while it cuts";

    victim.transform().SetPosition({0, 0, 12});
    // Two periods, so that the saw comes round again and finds nothing to cut.
    Seconds(saw.timeBetweenAttacks * 2);
    EXPECT_FALSE(saw.impactFx->isEmitting()) << "and none once nothing is there";
}

TEST_F(PeriodicWeaponsTest, TheSawRotatorTurnsAtItsAngularVelocity) {
    auto& blade = host.world().CreateGameObject("Blade").AddComponent<SawRotator>();
    blade.angularVelocity = 90;
    PhysicsSteps(50);  // one second
    const glm::vec3 turned = blade.transform().localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1, 1e-2) << "a quarter turn about up";
    // Near a quarter turn z changes almost in step with the angle, while x barely moves: 0.05 here
    // allows about 2.9 degrees, more than the 1.8 of one physics step.
    EXPECT_NEAR(turned.z, 0, 0.05f);
}

}  // namespace
}  // namespace gb::specialweapons::test
