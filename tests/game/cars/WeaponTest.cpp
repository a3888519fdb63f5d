/*
 * Tests the rules shared by weapons on spawned cars: when an attack is allowed, what a bullet
 * carries from its shooter, and what the shooter's death cuts off. Each test waits out the
 * cooldown, attacks, and steps to a chosen side of the clip's start marker, since the bullet
 * leaves at that marker and not at the call. Killing the car before it must prevent the shot;
 * killing it after it must leave the bullet flying.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterAnimator.h"
#include "game/damagers/Bullet.h"
#include "game/weapons/RangedWeapon.h"

namespace gb::cars::test {
namespace {

class WeaponTest : public CarTest {
protected:
    std::vector<damagers::Bullet*> FlyingBullets() {
        std::vector<damagers::Bullet*> flying;
        for (auto* bullet : host.world().FindObjectsOfType<damagers::Bullet>())
            if (bullet->IsFlying()) flying.push_back(bullet);
        return flying;
    }
    // Valid only for cars whose weapon is a RangedWeapon, as the cast is not checked.
    static weapons::RangedWeapon& GunOf(CharacterView& car) {
        return static_cast<weapons::RangedWeapon&>(*car.Weapon());
    }
};

TEST_F(WeaponTest, TheCooldownEndsStrictlyAfterTimeBetweenAttacks) {
    PlayerView& player = SpawnPlayer();
    auto& weapon = *player.Weapon();
    Seconds(10);
    ASSERT_TRUE(weapon.CanAttack());
    weapon.Attack();
    const float attackedAt = weapon.LastAttackTime();
    // The attack time is that of the call itself, not of the later start marker.
    EXPECT_EQ(attackedAt, Now());
    EXPECT_FALSE(weapon.CanAttack());
    Frames(60);
    // The cooldown is set to exactly the time since the attack, so this frame is its end.
    weapon.timeBetweenAttacks = Now() - attackedAt;
    // Guards the premise: after float rounding the sum must still equal the current time exactly,
    // or the next check would not test the boundary.
    ASSERT_EQ(attackedAt + weapon.timeBetweenAttacks, Now());
    EXPECT_FALSE(weapon.CanAttack()) << "not at the end exactly";
    Frames();
    EXPECT_TRUE(weapon.CanAttack());
}

TEST_F(WeaponTest, ALockedWeaponCannotAttackWhateverItsCooldown) {
    PlayerView& player = SpawnPlayer();
    auto& weapon = *player.Weapon();
    // A second beyond the cooldown, so the lock alone decides the answers below. No frame passes
    // between Unlock and the last check, so unlocking has to take effect at once.
    Seconds(weapon.timeBetweenAttacks + 1);
    weapon.Lock();
    EXPECT_FALSE(weapon.CanAttack());
    weapon.Unlock();
    EXPECT_TRUE(weapon.CanAttack());
}

struct ShooterCase {
    const char* name;
    bool botShoots;
    // The share of damage taken away, from 0 to 1: at 0.8 a bullet of 30 does 30 * (1 - 0.8) = 6,
    // and at 0 it does the full 30.
    float damageDebuf01;
    int healthLost;  // of the weapon's 30 damage
    damagers::DamagerOwner side;
};

class BulletDamageTest : public WeaponTest, public ::testing::WithParamInterface<ShooterCase> {};

TEST_P(BulletDamageTest, TheBulletCarriesTheShootersDamageDebuff) {
    // The two cars face each other, 7 apart; neither is started, so neither moves.
    CharacterView* shooter = nullptr;
    // Pointers to the common base, because the two branches give the roles to different view
    // types.
    CharacterView* target = nullptr;
    if (GetParam().botShoots) {
        shooter = &SpawnBot({0, 0, 0}, 0);
        target = &SpawnPlayer({0, 0, 7}, 180);
    } else {
        shooter = &SpawnPlayer({0, 0, 0}, 0);
        target = &SpawnBot({0, 0, 7}, 180);
    }
    auto& gun = GunOf(*shooter);
    // The health losses in the cases are worked out from 30, so the test stops here if the
    // template's damage changes.
    ASSERT_EQ(gun.damage, 30);
    EXPECT_FLOAT_EQ(gun.DamageDebuf01(), GetParam().damageDebuf01);
    Seconds(gun.timeBetweenAttacks + 0.1f);
    gun.Attack();
    // Just past the marker: the bullet is out but has not yet crossed the 7 units, so what it
    // carries can be read before it hits.
    Seconds(shooter->CharacterAnimator().attack.StartTime() + 0.02f);
    auto bullets = FlyingBullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->Key().damagerOwner, GetParam().side);
    EXPECT_FLOAT_EQ(bullets[0]->AttackerConfiguration().damageDebuf01, GetParam().damageDebuf01);
    Seconds(1);
    EXPECT_EQ(target->Entity().Health(), target->Entity().MaxHealth() - GetParam().healthLost);
}

INSTANTIATE_TEST_SUITE_P(Shooters, BulletDamageTest,
                         ::testing::Values(ShooterCase{"Bot", true, 0.8f, 6, damagers::DamagerOwner::Bot},
                                           ShooterCase{"Player", false, 0.0f, 30, damagers::DamagerOwner::Player}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponTest, WhenTheCarDiesMidAttackTheWeaponHidesAndFiresNothingMore) {
    PlayerView& player = SpawnPlayer();
    auto& gun = GunOf(player);
    int ends = 0;
    gun.OnAttackEnd.Subscribe([&] { ++ends; });
    Seconds(gun.timeBetweenAttacks + 0.1f);
    gun.Attack();
    Frames();
    Kill(player);  // before the clip's start marker
    EXPECT_FALSE(gun.gameObject().activeSelf());
    // At least one, since a weapon may report the end again when it is hidden or taken down.
    EXPECT_GE(ends, 1) << "the attack under way ended";
    // Runs past the whole clip, so a start marker still pending would have fired by now.
    Seconds(player.CharacterAnimator().attack.length + 0.2f);
    EXPECT_EQ(gun.Shots(), 0);
    EXPECT_TRUE(FlyingBullets().empty());
}

TEST_F(WeaponTest, BulletsAlreadyInFlightFlyOnWhenTheirCarDies) {
    PlayerView& player = SpawnPlayer();
    auto& gun = GunOf(player);
    Seconds(gun.timeBetweenAttacks + 0.1f);
    gun.Attack();
    Seconds(player.CharacterAnimator().attack.StartTime() + 0.02f);
    auto bullets = FlyingBullets();
    ASSERT_EQ(bullets.size(), 1u);
    // A copy of the position, not a reference, so it keeps the place the bullet had when the car
    // died.
    const glm::vec3 at = bullets[0]->transform().position();
    Kill(player);
    Frames(5);
    EXPECT_TRUE(bullets[0]->IsFlying());
    // More than one unit in five frames (1/12 s) means over 12 units per second, so a bullet that
    // merely drifted or stopped would fail.
    EXPECT_GT(bullets[0]->transform().position().z, at.z + 1);
}

}  // namespace
}  // namespace gb::cars::test
