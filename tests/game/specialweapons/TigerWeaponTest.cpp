/*
 * Follows the tiger's dash through speeding up, full speed and slowing down, and checks at which
 * points the car is boosted and shielded. The fixture spawns one tiger and keeps its weapon; each
 * test readies it, attacks and steps time by the weapon's own durations, so the checks move along
 * when the tuning changes. Boosts are read from the movement component, the shield from the entity
 * and the pushable.
 */
#include <gtest/gtest.h>

#include "game/cars/CharacterAnimator.h"
#include "game/combat/Pushable.h"
#include "game/movement/CharacterMovement.h"
#include "game/specialweapons/SpecialWeaponFixture.h"
#include "game/specialweapons/TigerWeapon.h"

namespace gb::specialweapons::test {
namespace {

class TigerWeaponTest : public SpecialWeaponTest {
protected:
    TigerWeaponTest() : tiger(SpawnPlayerOf("Tiger")), dash(WeaponOf<TigerWeapon>(tiger)) {}

    // True only when both flags are off. A false result can still mean one of them is off, which
    // is why the checks after a dash look at each flag separately.
    bool Immune() { return !tiger.Entity().canBeHit() && !tiger.Pushable().canBePushed(); }

    // Declared before the weapon because members are initialised in declaration order and the
    // weapon is looked up on this car.
    PlayerView& tiger;
    TigerWeapon& dash;
};

TEST_F(TigerWeaponTest, TheDashBoostsAndShieldsTheCarFromTheSpeedUpsEndToTheSlowDownsEnd) {
    auto& drive = tiger.CharacterMovement();
    Frames();
    // The increase is a fraction added to one: a maxSpeed of 10 with an increase of 0.5 would give
    // 15.
    EXPECT_FLOAT_EQ(dash.DeltaSpeed(), (1 + dash.speedPercentIncrease) * drive.maxSpeed);
    Ready(dash);
    dash.Attack();
    // The dash begins at the clip's start marker, not at Attack; 0.02 s past it is still inside
    // the speeding up.
    Seconds(tiger.CharacterAnimator().attack.StartTime() + 0.02f);
    ASSERT_TRUE(dash.IsDashing());
    EXPECT_FALSE(Immune()) << "not while speeding up";
    EXPECT_GT(drive.maxSpeedBoost, 0);

    // Now 0.02 s past the end of the speeding up, where the boost has reached its full value.
    Seconds(dash.timeIncrease);
    EXPECT_TRUE(Immune());
    EXPECT_FLOAT_EQ(drive.maxSpeedBoost, dash.DeltaSpeed());
    EXPECT_FLOAT_EQ(drive.accelerationBoost, dash.accelerationBoost);
    const int health = tiger.Entity().Health();
    Strike(tiger, combat::DamageType::Normal, 40, 20);
    EXPECT_EQ(tiger.Entity().Health(), health) << "invulnerable";

    // Allows for the two phases still to come plus 0.2 s of slack.
    ASSERT_TRUE(UntilAttackEnds(dash, dash.timeInSpeed + dash.timeDecrease + 0.2f));
    EXPECT_FALSE(dash.IsDashing());
    EXPECT_TRUE(tiger.Entity().canBeHit());
    EXPECT_TRUE(tiger.Pushable().canBePushed());
    EXPECT_FLOAT_EQ(drive.maxSpeedBoost, 0);
    EXPECT_FLOAT_EQ(drive.accelerationBoost, 0);
}

TEST_F(TigerWeaponTest, ACarRunIntoIsHurtAtMostOncePerGraceWhileTheTigerIsImmune) {
    BotView& victim = SpawnBot({0, 0, 2.6f}, 180);
    int hits = 0;
    victim.Entity().OnHit().Subscribe([&hits](const combat::Hit& hit) {
        // Hits that carry no damage are reported too and must not count.
        if (hit.damage > 0) ++hits;
    });
    Ready(dash);
    const int start = counter->steps;
    dash.Attack();
    ASSERT_TRUE(UntilAttackEnds(dash));
    const int steps = counter->steps - start;
    EXPECT_GE(hits, 1);
    // The first hit needs no wait and each further one a full grace: 100 steps with a grace of 30
    // would allow 100 / 30 + 1 = 4.
    EXPECT_LE(hits, steps / combat::Entity::kGraceSteps + 1);
    EXPECT_EQ(tiger.Entity().Health(), tiger.Entity().MaxHealth());
}

TEST_F(TigerWeaponTest, ADashCutShortByDeathLeavesNoBoostOrShield) {
    Ready(dash);
    dash.Attack();
    Seconds(tiger.CharacterAnimator().attack.StartTime() + dash.timeIncrease + 0.05f);
    ASSERT_TRUE(Immune());
    // Disabling the weapon in the middle of the dash must undo boost and shield at once, as no
    // frame is stepped before the checks.
    dash.Disable();
    EXPECT_FALSE(dash.IsDashing());
    EXPECT_TRUE(tiger.Entity().canBeHit());
    EXPECT_TRUE(tiger.Pushable().canBePushed());
    EXPECT_FLOAT_EQ(tiger.CharacterMovement().maxSpeedBoost, 0);
}

}  // namespace
}  // namespace gb::specialweapons::test
