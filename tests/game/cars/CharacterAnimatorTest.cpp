/*
 * Tests when a car's attack and death report their start and end, and what the animator shows
 * meanwhile. The first fixtures build an animator in code, step a headless engine frame by frame
 * and store the game time of each callback, so a test calls Attack, runs on and compares offsets
 * with the marker times. The effects controller gets the same treatment for shaking and shock
 * particles. The last group spawns the shipped car and goes through its weapon, so there the
 * clip's own markers decide when a bullet leaves and when the attack ends.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cars/CarFixture.h"
#include "game/cars/CharacterAnimator.h"
#include "game/cars/CharacterEffectsController.h"
#include "game/cars/TurtleCharacterAnimator.h"
#include "game/damagers/Bullet.h"
#include "game/weapons/RangedWeapon.h"
#include "support/HeadlessEngine.h"

namespace gb::cars {
namespace {

// An animator made in code: its attack is timing only (0.5 s, markers at 0.1 and 0.3).
class CharacterAnimatorTest : public ::testing::Test {
protected:
    CharacterAnimatorTest() {
        animator.attack.length = 0.5f;
        animator.attack.markers = {{"OnStart", 0.1f}, {"OnEnd", 0.3f}};
        animator.attack.OnStart.Subscribe([this] { starts.push_back(Now()); });
        animator.attack.OnEnd.Subscribe([this] { ends.push_back(Now()); });
    }
    float Now() { return host.clock().time(); }
    // Steps whole frames, so it can overshoot by up to one frame. The time is game time: at half
    // speed the same span takes twice as many steps, and at a time scale of zero the loop would
    // not end.
    void RunFor(float seconds) {
        const float end = Now() + seconds;
        while (Now() < end) host.Step();
    }

    // Must stay declared before the animator, whose initialiser creates its object in this host's
    // world.
    gb::test::HeadlessEngine host;
    CharacterAnimator& animator = host.world().CreateGameObject("Animator").AddComponent<CharacterAnimator>();
    std::vector<float> starts, ends;
};

class AttackTimingTest : public CharacterAnimatorTest, public ::testing::WithParamInterface<float> {};

TEST_P(AttackTimingTest, TheAttackCallbacksComeAtTheClipsMarkersOnGameTime) {
    host.clock().SetTimeScale(GetParam());
    host.Step();
    // Read in the same frame as the Attack call, so the offsets below count from the moment of the
    // attack.
    const float played = Now();
    ASSERT_TRUE(animator.Attack());
    EXPECT_EQ(animator.CurrentClip(), "Attack");
    // Longer than the 0.5 s attack, so both markers and the return to driving fall inside the run.
    RunFor(0.6f);
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    // Game time covered by one step: 1/60 s at normal speed, 1/120 s at half speed. A marker is
    // noticed on the first frame at or after it, so at half speed the start must fall between 0.1
    // and about 0.1083 s. The extra 1e-4 absorbs float rounding.
    const float frame = GetParam() / 60;
    EXPECT_GE(starts[0] - played, 0.1f - 1e-4f);
    EXPECT_LT(starts[0] - played, 0.1f + frame + 1e-4f);
    EXPECT_GE(ends[0] - played, 0.3f - 1e-4f);
    EXPECT_LT(ends[0] - played, 0.3f + frame + 1e-4f);
    EXPECT_FALSE(animator.IsPlayingOneShot());
    EXPECT_EQ(animator.CurrentClip(), CharacterAnimator::kDriveClip) << "a finished attack drives on";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AttackTimingTest, ::testing::Values(1.0f, 0.5f),
                         [](const auto& info) { return info.param == 1.0f ? "Normal" : "Half"; });

TEST_F(CharacterAnimatorTest, AClipWithoutMarkersCallsAtOnceAndAtItsEnd) {
    animator.attack.markers.clear();
    host.Step();
    const float played = Now();
    animator.Attack();
    // Checked before another step is made, so the callback has to come from inside Attack.
    ASSERT_EQ(starts.size(), 1u) << "at once";
    EXPECT_FLOAT_EQ(starts[0], played);
    RunFor(0.6f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - played, 0.5f, 1.0f / 60 + 1e-4f);
}

TEST_F(CharacterAnimatorTest, AttackingWhileTheAttackPlaysChangesNothing) {
    ASSERT_TRUE(animator.Attack());
    // Stops between the markers at 0.1 and 0.3. Had the second Attack restarted the clip, OnStart
    // would be raised again and the count below would be two.
    RunFor(0.2f);
    EXPECT_FALSE(animator.Attack());
    RunFor(0.6f);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(animator.Attack()) << "once it is over it plays again";
}

TEST_F(CharacterAnimatorTest, DeathCutsTheAttackShortKeepsItsClipAndDriveWaitsForIt) {
    int deathEnds = 0;
    animator.death.OnEnd.Subscribe([&] { ++deathEnds; });
    animator.Attack();
    // At 0.2 s the start has been reported but the end at 0.3 has not. Death drops that pending
    // end, which is why ends stays empty although the run goes well past it.
    RunFor(0.2f);
    animator.Death();
    // Asking to drive during the death must not replace its clip.
    animator.Move();
    EXPECT_EQ(animator.CurrentClip(), "Death");
    RunFor(1.2f);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(deathEnds, 1);
    // A second call neither replays the clip nor raises OnEnd again, and the animator stays on the
    // death clip after it has ended.
    animator.Death();
    RunFor(1.2f);
    EXPECT_EQ(deathEnds, 1) << "a death is played once";
    EXPECT_EQ(animator.CurrentClip(), "Death");
}

TEST_F(CharacterAnimatorTest, StopEndsEveryClipAndHidesTheAnimator) {
    animator.Attack();
    // Comes before the first marker at 0.1 s, so neither callback may arrive during the run that
    // follows. A stopped animator also refuses new attacks.
    animator.Stop();
    RunFor(0.6f);
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(animator.gameObject().activeSelf());
    EXPECT_EQ(animator.CurrentClip(), "");
    EXPECT_FALSE(animator.Attack());
}

// The turtle's treads scroll while it drives and stop when it attacks; its attack needs no clip.
TEST(TurtleCharacterAnimatorTest, AttackFiresAtOnceAndStopsTheTreadsThatDrivingRuns) {
    gb::test::HeadlessEngine host;
    auto& object = host.world().CreateGameObject("Animator");
    auto& tread = host.world().CreateGameObject("Tread").AddComponent<engine::render::MeshRenderer>();
    // Kept inactive while the component is added and its fields are set, so that the treads and
    // speed are in place when it is activated.
    object.SetActive(false);
    auto& turtle = object.AddComponent<TurtleCharacterAnimator>();
    turtle.meshRenderers = {&tread};
    turtle.wheelsSpeed = 0.3f;
    int starts = 0;
    turtle.attack.OnStart.Subscribe([&] { ++starts; });
    // A non-zero start value makes the zero after the first step prove that the animator resets
    // the offset, not that it was never set.
    tread.material.SetVector(TurtleCharacterAnimator::kTimeOffset, glm::vec4(1, 1, 0, 0));
    object.SetActive(true);
    host.Step();
    EXPECT_EQ(tread.material.GetVector(TurtleCharacterAnimator::kTimeOffset), glm::vec4(0));
    turtle.Move();
    // The wheel speed goes into y with its sign turned: 0.3 gives -0.3.
    EXPECT_EQ(tread.material.GetVector(TurtleCharacterAnimator::kTimeOffset), glm::vec4(0, -0.3f, 0, 0));
    EXPECT_TRUE(turtle.Attack());
    EXPECT_EQ(starts, 1) << "without waiting for a marker";
    EXPECT_EQ(tread.material.GetVector(TurtleCharacterAnimator::kTimeOffset), glm::vec4(0));
}

class CharacterEffectsControllerTest : public ::testing::Test {
protected:
    CharacterEffectsControllerTest() {
        effects.model = &model;
        auto& sparks = host.world().CreateGameObject("Sparks").AddComponent<engine::render::ParticleSystem>();
        // Keeps the particles from starting by themselves, so playing can only come from the
        // controller.
        sparks.playOnAwake = false;
        effects.shockParticle = &sparks;
    }

    gb::test::HeadlessEngine host;
    engine::scene::GameObject& model = host.world().CreateGameObject("Model");
    CharacterEffectsController& effects =
        host.world().CreateGameObject("Effects").AddComponent<CharacterEffectsController>();
};

TEST_F(CharacterEffectsControllerTest, ShakingGoesOnUntilItIsTurnedOffAndThenTheModelIsStraight) {
    effects.SetShaking(true);
    float largest = 0;
    // The swing passes through small angles, so the largest one over 150 frames (2.5 s) is kept
    // instead of judging a single frame.
    for (int frame = 0; frame < 150; ++frame) {
        host.Step();
        largest = std::max(largest, std::abs(glm::angle(model.transform().localRotation())));
    }
    EXPECT_TRUE(effects.IsShaking()) << "endless";
    EXPECT_GT(glm::degrees(largest), 1);
    effects.SetShaking(false);
    host.Step(5);
    EXPECT_FALSE(effects.IsShaking());
    EXPECT_NEAR(glm::angle(model.transform().localRotation()), 0, 1e-5f);
}

TEST_F(CharacterEffectsControllerTest, TheShockParticlesPlayAndStop) {
    effects.SetActiveShockParticle(true);
    EXPECT_TRUE(effects.shockParticle->isPlaying());
    // The check after this asks only whether emission has stopped, and makes no claim about
    // particles already out.
    effects.SetActiveShockParticle(false);
    EXPECT_FALSE(effects.shockParticle->isEmitting());
}

}  // namespace

namespace test {
namespace {

// The shipped car template with its shipped clips.
class CarAnimationTest : public CarTest {
protected:
    int FlyingBullets() {
        int flying = 0;
        for (auto* bullet : host.world().FindObjectsOfType<damagers::Bullet>())
            if (bullet->IsFlying()) ++flying;
        return flying;
    }
    static engine::scene::Transform& Body(CharacterView& car) { return *car.transform().Find("Model/Body"); }
    // Roll of the body in its parent's space, in degrees; a lean to the left is positive.
    static float Roll(CharacterView& car) { return glm::degrees(glm::roll(Body(car).localRotation())); }
};

TEST_F(CarAnimationTest, TheAttackClipsOnStartMarkerReleasesTheWeaponAndItsOnEndMarkerEndsTheAttack) {
    PlayerView& player = SpawnPlayer();
    // The cast is unchecked, so it relies on the player template carrying a RangedWeapon.
    auto& gun = static_cast<weapons::RangedWeapon&>(*player.Weapon());
    const auto& attack = player.CharacterAnimator().attack;
    ASSERT_TRUE(attack.clip);
    EXPECT_EQ(attack.clip->path, "Animations/CarAttack");
    EXPECT_FLOAT_EQ(attack.StartTime(), attack.clip->FindMarker("OnStart")->time) << "the timing is the clip's";
    EXPECT_FLOAT_EQ(attack.EndTime(), attack.clip->FindMarker("OnEnd")->time);
    int ends = 0;
    float endedAt = -1;
    const auto token = gun.OnAttackEnd.Subscribe([&] { ++ends, endedAt = Now(); });
    // Lets the cooldown run out first, so that Attack is not refused.
    Seconds(gun.timeBetweenAttacks + 0.1f);

    gun.Attack();
    const float attacked = Now();
    // Taken before any frame of the clip has played. The loop below stops at the first frame
    // within 0.02 s of the marker; as a frame is about 0.0167 s, it ends at least 0.003 s early
    // and cannot step onto the marker.
    const glm::vec3 rest = Body(player).localPosition();
    while (Now() < attacked + attack.StartTime() - 0.02f) Frames();
    EXPECT_EQ(FlyingBullets(), 0) << "not before the marker";
    EXPECT_NE(Body(player).localPosition(), rest) << "the clip moves the body";
    // Three frames are 0.05 s, enough to cross the marker from at most 0.02 s before it.
    Frames(3);
    EXPECT_EQ(FlyingBullets(), 1);
    EXPECT_EQ(ends, 0);
    Seconds(attack.length);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(endedAt - attacked, attack.EndTime(), 1.0f / 60 + 1e-4f);
    EXPECT_EQ(player.CharacterAnimator().CurrentClip(), CharacterAnimator::kDriveClip);
    gun.OnAttackEnd.Unsubscribe(token);  // the weapon ends its attack again when the arena goes
}

TEST_F(CarAnimationTest, RetimingTheAttackInCodeMovesTheRelease) {
    PlayerView& player = SpawnPlayer();
    auto& gun = static_cast<weapons::RangedWeapon&>(*player.Weapon());
    auto& attack = player.CharacterAnimator().attack;
    // Marker times set in code take precedence over those of the shipped clip. The checks at 0.25
    // s and 0.35 s lie on either side of the new start at 0.3.
    attack.markers = {{"OnStart", 0.3f}, {"OnEnd", 0.4f}};
    Seconds(gun.timeBetweenAttacks + 0.1f);
    gun.Attack();
    Seconds(0.25f);
    EXPECT_EQ(FlyingBullets(), 0);
    Seconds(0.1f);
    EXPECT_EQ(FlyingBullets(), 1);
}

TEST_F(CarAnimationTest, TheLeanDrivesTheMixerOfDriveClips) {
    PlayerView& player = SpawnPlayer();
    CharacterAnimator& animator = player.CharacterAnimator();
    ASSERT_EQ(animator.drive.clips.size(), 3u);
    animator.Move();
    struct Case {
        float lean;
        float roll;  // of the shipped clips: 6° to the left at 0, level at 0.5, 6° to the right at 1
    };
    // Values between two clips are blended: 0.75 lies halfway from level (0.5) to 6° right (1),
    // which gives 3° right, or -3.
    for (Case c : {Case{1, -6}, Case{0.75f, -3}, Case{0.5f, 0}, Case{0, 6}}) {
        animator.leanCoef01 = c.lean;
        Frames(2);
        EXPECT_NEAR(Roll(player), c.roll, 0.05f) << "lean " << c.lean;
    }
}

TEST_F(CarAnimationTest, TheDeathClipDissolvesTheBodyAndEndsAtItsMarker) {
    PlayerView& player = SpawnPlayer();
    CharacterAnimator& animator = player.CharacterAnimator();
    int ends = 0;
    animator.death.OnEnd.Subscribe([&] { ++ends; });
    auto& shell = *Body(player).gameObject().GetComponent<engine::render::MeshRenderer>();
    animator.Death();
    // Stops 0.05 s short of the end marker; the 0.1 s run further down then goes 0.05 s past it.
    Seconds(animator.death.EndTime() - 0.05f);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(shell.material.GetFloat("Dissolve"), 0);
    Seconds(0.1f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace test
}  // namespace gb::cars
