/*
 * Drives single cars through their behaviour machine and checks when they move, attack and go back
 * to driving. Each test spawns a car from its template, starts it, and steps frames while it reads
 * state names, shots and weapon times. Player attacks come from a scripted finger, bot attacks
 * from another car placed ahead. Attack timing is measured from the weapon's last attack time
 * against the markers of the attack clip.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/World.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterAnimator.h"
#include "game/carstates/WaitAttackEndRule.h"
#include "game/damagers/Bullet.h"
#include "game/movement/CharacterMovement.h"
#include "game/movement/PlayerInputProvider.h"
#include "game/weapons/RangedWeapon.h"

namespace gb::cars::test {
namespace {

class CarBehaviourTest : public CarTest {
protected:
    int FlyingBullets() {
        int flying = 0;
        for (auto* bullet : host.world().FindObjectsOfType<damagers::Bullet>())
            if (bullet->IsFlying()) ++flying;
        return flying;
    }
    // A tap: the finger goes down and comes up again a few frames later.
    void Tap() {
        // Takes three frames in all: two with the finger down and one after its release.
        finger.Press({540, 960});
        Frames(2);
        finger.Release();
        Frames();
    }
};

TEST_F(CarBehaviourTest, NothingMovesBeforeStartBehaviourThenBothMachinesStart) {
    BotView& bot = SpawnBot();
    Frames(10);
    EXPECT_EQ(bot.StateMachine().state(), nullptr);
    EXPECT_EQ(bot.EffectStateMachine().state(), nullptr);
    EXPECT_FALSE(bot.CharacterMovement().CanMove());

    bot.StartBehaviour();
    // Starting enters the first state of both machines at once; the change from Idle to Move needs
    // a frame.
    EXPECT_EQ(BehaviourOf(bot), "Idle");
    EXPECT_EQ(EffectOf(bot), "NoEffect");
    EXPECT_TRUE(bot.CharacterMovement().CanMove());
    Frames();
    EXPECT_EQ(BehaviourOf(bot), "Move");
    EXPECT_EQ(bot.CharacterAnimator().CurrentClip(), CharacterAnimator::kDriveClip);
}

TEST_F(CarBehaviourTest, APlayersReleaseFiresOneVolleyAtTheClipsStartMarkerAndTheCarDrivesOnAtItsEnd) {
    PlayerView& player = SpawnPlayer();
    player.StartBehaviour();
    Seconds(player.Weapon()->timeBetweenAttacks + 0.1f);  // the cooldown counts from time 0
    // The path names objects inside the car template, so renaming one of them there breaks this
    // lookup.
    auto& rule = *player.transform()
                      .Find("StateMachine/Rules/AttackEnded")
                      ->gameObject()
                      .GetComponent<carstates::WaitAttackEndRule>();
    EXPECT_FALSE(rule.IsValid()) << "no attack has ended yet";

    const auto& clip = player.CharacterAnimator().attack;
    Tap();
    ASSERT_EQ(BehaviourOf(player), "Attack");
    // Both markers are measured from this time. The margin of 0.02 seconds around them is a little
    // more than one frame.
    const float attacked = player.Weapon()->LastAttackTime();
    EXPECT_FALSE(rule.IsValid());
    while (Now() < attacked + clip.StartTime() - 0.02f) Frames();
    EXPECT_EQ(FlyingBullets(), 0);
    Frames(3);
    EXPECT_EQ(FlyingBullets(), 1);
    EXPECT_FALSE(rule.IsValid()) << "started, not yet ended";
    while (Now() < attacked + clip.EndTime() + 0.02f) Frames();
    EXPECT_TRUE(rule.IsValid());
    Frames();
    EXPECT_EQ(BehaviourOf(player), "Move");
}

TEST_F(CarBehaviourTest, ABotAttacksWhenACarComesIntoItsSensorAndItsWeaponAllows) {
    BotView& bot = SpawnBot({0, 0, 0}, 0);
    // The cast is unchecked and relies on the bot template carrying a ranged weapon.
    auto& weapon = static_cast<weapons::RangedWeapon&>(*bot.Weapon());
    bot.StartBehaviour();
    // Waits past the cooldown, so that zero shots come from the empty surroundings and not from a
    // weapon that is not ready.
    Seconds(weapon.timeBetweenAttacks + 0.5f);
    EXPECT_EQ(weapon.Shots(), 0) << "nobody near";
    // Right ahead of the bot; not started, so it stands still.
    const glm::vec3 ahead = bot.transform().position() + bot.transform().forward() * 7.0f;
    SpawnBot({ahead.x, 0, ahead.z}, 0);
    Seconds(0.5f);
    EXPECT_GE(weapon.Shots(), 1);
}

TEST_F(CarBehaviourTest, AnAttackAskedForWhileTheClipStillPlaysIsRefusedAndTheCarDoesNotHang) {
    PlayerView& player = SpawnPlayer();
    auto& clip = player.CharacterAnimator().attack;
    // Both markers pass long before the clip ends, and there is no cooldown, so the weapon alone
    // would allow a new attack while the clip still plays.
    clip.markers = {{"OnStart", 0.05f}, {"OnEnd", 0.1f}};
    clip.length = 0.6f;
    player.Weapon()->timeBetweenAttacks = 0;
    player.StartBehaviour();
    Frames(2);

    // Shared counts, not locals: the weapon may still end its attack while the fixture tears the game down,
    // after this body has returned.
    auto starts = std::make_shared<int>(0), ends = std::make_shared<int>(0);
    player.Weapon()->OnAttackStart.Subscribe([starts] { ++*starts; });
    player.Weapon()->OnAttackEnd.Subscribe([ends] { ++*ends; });
    float inAttackSince = -1, longestAttack = 0;
    // A round lasts 11 frames, about 0.18 seconds, against a clip of 0.6, so several taps fall
    // into a playing clip.
    for (int i = 0; i < 12; ++i) {
        Tap();
        for (int frame = 0; frame < 8; ++frame) {
            if (BehaviourOf(player) == "Attack") {
                // A value of -1 means the car is not in the attack state; each new stay is timed
                // from its first frame.
                if (inAttackSince < 0) inAttackSince = Now();
                longestAttack = std::max(longestAttack, Now() - inAttackSince);
            } else {
                inAttackSince = -1;
            }
            Frames();
        }
    }
    EXPECT_GE(*starts, 2);
    // At most the latest attack may still be open; a larger gap would mean that a started attack
    // never ended.
    EXPECT_LE(*starts - *ends, 1);
    EXPECT_LT(longestAttack, clip.length);
}

TEST_F(CarBehaviourTest, TheCameraAnchorFollowsThePlayerButNeverTurns) {
    PlayerView& player = SpawnPlayer({3, 0, 4}, 90);
    Frames();
    EXPECT_NEAR(glm::length(player.CameraAnchor().position() - player.transform().position()), 0, 1.5f);
    const glm::quat r = player.CameraAnchor().rotation();
    // A quaternion and its negative are the same rotation, so w near 1 or -1 means unturned. An
    // anchor turned with the car's 90 degrees would have about 0.71.
    EXPECT_NEAR(std::abs(r.w), 1, 1e-5f);
}

}  // namespace
}  // namespace gb::cars::test
