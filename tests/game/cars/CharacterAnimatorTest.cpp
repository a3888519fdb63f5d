#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cars/CharacterAnimator.h"
#include "game/cars/CharacterEffectsController.h"
#include "support/HeadlessEngine.h"

namespace gb::cars {
namespace {

class CharacterAnimatorTest : public ::testing::Test {
protected:
    CharacterAnimatorTest() {
        animator.attack.length = 0.5f;
        animator.attack.markers = {{"OnStart", 0.1f}, {"OnEnd", 0.3f}};
        animator.attack.OnStart.Subscribe([this] { starts.push_back(Now()); });
        animator.attack.OnEnd.Subscribe([this] { ends.push_back(Now()); });
    }
    float Now() { return host.clock().time(); }
    void RunFor(float seconds) {
        const float end = Now() + seconds;
        while (Now() < end) host.Step();
    }

    gb::test::HeadlessEngine host;
    CharacterAnimator& animator = host.world().CreateGameObject("Animator").AddComponent<CharacterAnimator>();
    std::vector<float> starts, ends;
};

TEST_F(CharacterAnimatorTest, TheAttackCallbacksComeAtTheClipsMarkersOnGameTime) {
    host.Step();
    const float played = Now();
    ASSERT_TRUE(animator.Attack());
    EXPECT_EQ(animator.CurrentClip(), "Attack");
    RunFor(0.6f);
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    const float frame = 1.0f / 60;
    EXPECT_GE(starts[0] - played, 0.1f - 1e-4f);
    EXPECT_LT(starts[0] - played, 0.1f + frame + 1e-4f);
    EXPECT_GE(ends[0] - played, 0.3f - 1e-4f);
    EXPECT_LT(ends[0] - played, 0.3f + frame + 1e-4f);
    EXPECT_FALSE(animator.IsPlayingOneShot());
    EXPECT_EQ(animator.CurrentClip(), CharacterAnimator::kDriveClip) << "a finished attack drives on";
}

TEST_F(CharacterAnimatorTest, AClipWithoutMarkersCallsAtItsStartAndItsEnd) {
    animator.attack.markers.clear();
    host.Step();
    const float played = Now();
    animator.Attack();
    host.Step();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_LE(starts[0] - played, 1.0f / 60 + 1e-4f);
    RunFor(0.6f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - played, 0.5f, 1.0f / 60 + 1e-4f);
}

TEST_F(CharacterAnimatorTest, AttackingWhileTheAttackPlaysChangesNothing) {
    ASSERT_TRUE(animator.Attack());
    RunFor(0.2f);
    EXPECT_FALSE(animator.Attack());
    RunFor(0.6f);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(animator.Attack()) << "once it is over it plays again";
}

TEST_F(CharacterAnimatorTest, DeathCutsTheAttackShortAndDriveWaitsForTheOneShotClip) {
    animator.Attack();
    RunFor(0.2f);
    animator.Death();
    animator.Move();
    EXPECT_EQ(animator.CurrentClip(), "Death");
    RunFor(0.5f);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(ends.empty());
}

TEST_F(CharacterAnimatorTest, TheDriveLeansTheBodyTowardTheTurn) {
    auto& body = host.world().CreateGameObject("Body");
    animator.body = &body;
    animator.maxLeanAngle = 6;
    animator.Move();
    // How far the body's right side has dipped, as the sine of the roll.
    auto rightSideHeight = [&] { return (body.transform().localRotation() * glm::vec3(1, 0, 0)).y; };
    animator.leanCoef01 = 1;  // turning hard right
    host.Step();
    EXPECT_NEAR(rightSideHeight(), std::sin(glm::radians(-6.0f)), 1e-4f);
    animator.leanCoef01 = 0.5f;
    host.Step();
    EXPECT_NEAR(rightSideHeight(), 0, 1e-5f);
}

TEST_F(CharacterAnimatorTest, StopEndsEveryClipAndHidesTheAnimator) {
    animator.Attack();
    animator.Stop();
    RunFor(0.6f);
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(animator.gameObject().activeSelf());
    EXPECT_FALSE(animator.Attack());
}

class CharacterEffectsControllerTest : public ::testing::Test {
protected:
    CharacterEffectsControllerTest() {
        effects.model = &model;
        auto& sparks = host.world().CreateGameObject("Sparks").AddComponent<engine::render::ParticleSystem>();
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
    effects.SetActiveShockParticle(false);
    EXPECT_FALSE(effects.shockParticle->isEmitting());
}

}  // namespace
}  // namespace gb::cars
