/*
 * Hits a driving bot with different kinds of damage and follows its effect machine through stuns,
 * slowdowns, webs, pushes and deaths. A strike goes to the car's receivers, a wait steps frames
 * until the named effect state is reached, and the checks then look at movement, weapon and
 * visuals. Durations are mostly read from the states in the car template, so tuning them there
 * keeps the tests valid. A damaging hit is followed by a grace time, which a test lets pass before
 * it strikes again and expects the hit to count.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterEffectsController.h"
#include "game/carstates/LightningDamageState.h"
#include "game/carstates/SlowdownDamageState.h"
#include "game/carstates/WaitPushEndRule.h"
#include "game/movement/CharacterMovement.h"
#include "game/weapons/Weapon.h"

namespace gb::cars::test {
namespace {

using combat::DamageType;

// A started bot car up to full speed, alone in the arena.
class CarEffectsTest : public CarTest {
protected:
    // The base fixture has built the arena by the time the car is spawned here. The second of
    // driving brings the car up to speed, and the grace after spawning is passed so that a test's
    // first hit counts.
    CarEffectsTest() : car(SpawnBot()) {
        car.StartBehaviour();
        Seconds(1);
        PassGrace();
    }

    template <class T>
    T& Component(const std::string& path) {
        // Looks the component up by its object path below the car. A wrong path throws with the
        // path in the message, which is easier to trace than a null pointer.
        auto* object = car.transform().Find(path);
        T* found = object ? object->gameObject().GetComponent<T>() : nullptr;
        if (!found) throw std::runtime_error("nothing at " + path);
        return *found;
    }
    // Frames until the effect machine is in `state`, at most `seconds` of game time.
    bool WaitForEffect(const std::string& state, float seconds = 5) {
        // Returns without stepping when the car is already in the state. The state is read again
        // after the loop, so one reached in the last frame still counts.
        const float end = Now() + seconds;
        while (EffectOf(car) != state && Now() < end) Frames();
        return EffectOf(car) == state;
    }

    BotView& car;
};

TEST_F(CarEffectsTest, LightningFreezesDriveAndWeaponForFreezeTimeThenTheCarDrivesOn) {
    const float topSpeed = car.CharacterMovement().MaxSpeed();
    // The later loss of speed means something only if the car was really driving before the hit.
    ASSERT_GT(GroundSpeed(car), topSpeed * 0.9f);
    const float freezeTime = Component<carstates::LightningDamageState>("EffectStateMachine/Lightning").freezeTime;

    Strike(car, DamageType::Lightning);
    ASSERT_TRUE(WaitForEffect("Lightning", 0.1f));
    const float entered = Now();
    // Entering the effect consumes the mark that the hit left, so the same hit cannot start the
    // effect twice.
    EXPECT_EQ(car.AffectedBy(), DamageType::None);
    EXPECT_FALSE(car.CharacterMovement().CanMove());
    EXPECT_TRUE(car.Weapon()->IsLocked());
    EXPECT_FALSE(car.Weapon()->CanAttack());
    EXPECT_TRUE(car.CharacterEffectsController().IsShaking());
    EXPECT_TRUE(car.CharacterEffectsController().shockParticle->isPlaying());
    Frames(3);
    EXPECT_LT(GroundSpeed(car), 0.5f) << "its own drive is gone at once";

    // A push received meanwhile still moves it.
    PassGrace();
    const glm::vec3 before = car.transform().position();
    // No damage, just an impact along x, so any shift in x comes from the push and not from the
    // frozen drive.
    Strike(car, DamageType::Normal, 0, 6, {1, 0, 0});
    Frames(10);
    EXPECT_GT(car.transform().position().x - before.x, 0.5f);
    EXPECT_FALSE(car.CharacterMovement().CanMove());

    while (Now() < entered + freezeTime - 0.05f) Frames();
    EXPECT_EQ(EffectOf(car), "Lightning");
    ASSERT_TRUE(WaitForEffect("NoEffect", 0.1f));
    // Leaving the stun has to undo everything that entering it did: drive, weapon lock, shaking
    // and particles.
    EXPECT_TRUE(car.CharacterMovement().CanMove());
    EXPECT_FALSE(car.Weapon()->IsLocked());
    EXPECT_FALSE(car.CharacterEffectsController().IsShaking());
    EXPECT_FALSE(car.CharacterEffectsController().shockParticle->isEmitting());
    Seconds(1);
    EXPECT_GT(GroundSpeed(car), topSpeed * 0.9f);
}

TEST_F(CarEffectsTest, ACarTakenOutOfTheBattleDuringAStunStaysStill) {
    Strike(car, DamageType::Lightning);
    ASSERT_TRUE(WaitForEffect("Lightning", 0.1f));
    car.Deactivate();  // the level ends
    ASSERT_TRUE(WaitForEffect("NoEffect"));
    // The end of a stun normally gives movement back; for a car that was deactivated meanwhile it
    // must not.
    EXPECT_FALSE(car.CharacterMovement().CanMove());
    Seconds(0.5f);
    EXPECT_LT(GroundSpeed(car), 0.01f);
}

TEST_F(CarEffectsTest, SlowdownsNeverStackAndTheBaseTopSpeedComesBack) {
    auto& movement = car.CharacterMovement();
    const float base = movement.MaxSpeed();
    auto& slowdown = Component<carstates::SlowdownDamageState>("EffectStateMachine/Slowdown");

    Strike(car, DamageType::SlowDown);
    ASSERT_TRUE(WaitForEffect("Slowdown", 0.1f));
    // The coefficient applies to the base speed. With a base of 10 and a coefficient of 0.5 the
    // limit is 5, and a stacked second hit would give 2.5.
    EXPECT_FLOAT_EQ(movement.MaxSpeed(), base * slowdown.slowdownCoef);
    PassGrace();
    Strike(car, DamageType::SlowDown);  // while slowed
    float slowest = movement.MaxSpeed();
    // Three durations leave room for the first slowdown and a second one that follows it, with
    // time to spare for the return to the base speed.
    const float end = Now() + 3 * slowdown.SlowdownDuration();
    while (Now() < end) {
        Frames();
        slowest = std::min(slowest, movement.MaxSpeed());
    }
    EXPECT_FLOAT_EQ(slowest, base * slowdown.slowdownCoef);
    EXPECT_EQ(EffectOf(car), "NoEffect");
    EXPECT_FLOAT_EQ(movement.MaxSpeed(), base);
}

TEST_F(CarEffectsTest, SlowdownLastsItsDuration) {
    const float duration = Component<carstates::SlowdownDamageState>("EffectStateMachine/Slowdown").SlowdownDuration();
    Strike(car, DamageType::SlowDown);
    ASSERT_TRUE(WaitForEffect("Slowdown", 0.1f));
    const float entered = Now();
    ASSERT_TRUE(WaitForEffect("NoEffect", duration + 0.1f));
    // The time runs from the frame in which the state was first seen, so the tolerance of 0.05
    // allows about three frames.
    EXPECT_NEAR(Now() - entered, duration, 0.05f);
}

TEST_F(CarEffectsTest, AWebHoldsTheCarInTheWebStateForItsDelay) {
    Strike(car, DamageType::Web);
    ASSERT_TRUE(WaitForEffect("Web", 0.1f));
    EXPECT_EQ(car.AffectedBy(), DamageType::None);
    const float entered = Now();
    ASSERT_TRUE(WaitForEffect("NoEffect"));
    // The delay is written out here and not read from the template, so changing the web's delay
    // there means changing this number too.
    EXPECT_NEAR(Now() - entered, 1.5f, 0.05f);
}

TEST_F(CarEffectsTest, ThePushStateEndsOnceTheLatestPushHasAged) {
    const float time = Component<carstates::WaitPushEndRule>("EffectStateMachine/Rules/PushOver").time;
    Strike(car, DamageType::Collision, 0, 5);
    ASSERT_TRUE(WaitForEffect("Push", 0.1f));
    // The second push comes halfway through the wait. Counted from the first push, the state would
    // end half a wait after the second one, and the check below would find it gone.
    Seconds(time / 2);
    const float lastPush = Now();
    Strike(car, DamageType::Collision, 0, 5);  // a second push while pushed: the wait restarts
    while (Now() < lastPush + time - 0.05f) Frames();
    EXPECT_EQ(EffectOf(car), "Push");
    ASSERT_TRUE(WaitForEffect("NoEffect", 0.1f));
}

TEST_F(CarEffectsTest, AHitOfTwoKindsMatchesNeitherKindsEffect) {
    // The kinds are flags, and an effect asks for exactly its own kind. The combined mark matches
    // none of them and stays set on the car.
    const DamageType both = DamageType::Lightning | DamageType::Explosion;
    Strike(car, both);
    Frames(30);
    EXPECT_EQ(EffectOf(car), "NoEffect");
    EXPECT_EQ(car.AffectedBy(), both);
    EXPECT_TRUE(car.CharacterMovement().CanMove());
}

TEST_F(CarEffectsTest, TheSameKindAgainDuringItsEffectFiresOnceTheEffectIsOver) {
    Strike(car, DamageType::Web);
    ASSERT_TRUE(WaitForEffect("Web", 0.1f));
    PassGrace();
    Strike(car, DamageType::Web);
    // Nothing consumes the new mark during the effect, so it waits and starts the web again once
    // the first one is over.
    EXPECT_EQ(car.AffectedBy(), DamageType::Web) << "left set while the car is in that effect";
    ASSERT_TRUE(WaitForEffect("NoEffect"));
    ASSERT_TRUE(WaitForEffect("Web", 0.1f));
}

// One row of the death table: the name shown for the test, the killing kind and the effect state
// expected after it.
struct LethalCase {
    const char* name;
    DamageType kind;
    const char* death;
};

// Joins the started car with a table row, so each row gets a fresh arena and car.
class LethalHitTest : public CarEffectsTest, public ::testing::WithParamInterface<LethalCase> {};

TEST_P(LethalHitTest, TheKillingKindPicksTheDeath) {
    Kill(car, GetParam().kind);
    ASSERT_TRUE(car.IsDead());
    Frames();
    EXPECT_EQ(EffectOf(car), GetParam().death);
    EXPECT_EQ(car.AffectedBy(), DamageType::None);
    // Half a second more would reveal a transition leading out of the death state.
    Frames(30);
    EXPECT_EQ(EffectOf(car), GetParam().death) << "a death is the effect machine's last state";
}

// A lethal web hit makes both the web death's rule and the web effect's rule valid: the web
// death comes first among the transitions, so it wins.
INSTANTIATE_TEST_SUITE_P(Kinds, LethalHitTest,
                         ::testing::Values(LethalCase{"Web", DamageType::Web, "WebDeath"},
                                           LethalCase{"Explosion", DamageType::Explosion, "ExplosionDeath"},
                                           LethalCase{"Normal", DamageType::Normal, "NormalDeath"},
                                           LethalCase{"Lightning", DamageType::Lightning, "NormalDeath"},
                                           LethalCase{"LightningAndExplosion",
                                                      DamageType::Lightning | DamageType::Explosion, "NormalDeath"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarEffectsTest, DeathTakesTheCarOutOfTheBattleWhileTheEffectMachineRunsOn) {
    Kill(car);
    Frames();
    EXPECT_EQ(BehaviourOf(car), "Dead");
    // The machine's object is switched off but it keeps its last state, which is why the name Dead
    // can still be read from it a second later.
    EXPECT_FALSE(car.StateMachine().gameObject().activeInHierarchy()) << "the behaviour machine stopped";
    EXPECT_TRUE(car.EffectStateMachine().gameObject().activeInHierarchy());
    EXPECT_TRUE(car.IsDeactivated());
    EXPECT_TRUE(car.Rigidbody().isKinematic());
    EXPECT_FALSE(car.Colliders().activeSelf());
    EXPECT_FALSE(car.CharacterMovement().CanMove());
    EXPECT_FALSE(car.Weapon()->gameObject().activeSelf()) << "the weapon hides with its car";
    // The car was at full speed when it died, so staying within a centimetre shows that the body
    // really stopped.
    const glm::vec3 wreck = car.transform().position();
    Seconds(1);
    EXPECT_LT(glm::length(car.transform().position() - wreck), 0.01f);
    EXPECT_EQ(BehaviourOf(car), "Dead");
}

TEST_F(CarEffectsTest, ALethalHitDuringAStunGivesMovementBackBeforeTheDeathStopsItForGood) {
    Strike(car, DamageType::Lightning);
    ASSERT_TRUE(WaitForEffect("Lightning", 0.1f));
    // The lightning hit did damage, so its grace has to pass before the lethal hit is accepted.
    PassGrace();
    Kill(car);
    ASSERT_TRUE(WaitForEffect("NormalDeath", 0.1f));
    // The unlocked weapon and the ended shaking show that the stun was left properly; movement
    // stays off because the death comes after it.
    EXPECT_FALSE(car.Weapon()->IsLocked());
    EXPECT_FALSE(car.CharacterEffectsController().IsShaking());
    EXPECT_FALSE(car.CharacterMovement().CanMove());
    EXPECT_TRUE(car.Rigidbody().isKinematic());
}

}  // namespace
}  // namespace gb::cars::test
