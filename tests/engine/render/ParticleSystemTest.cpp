/*
 * Runs particle systems and a trail in a headless engine and checks them after an exact number of
 * frames. Each Step is one frame of 1/60 s, so the expected counts and times follow from the
 * settings by arithmetic. Systems are configured while their object is inactive and start to play
 * when it is activated. The tests then follow emission, stopping, the stop actions, the particle
 * cap, time scaling and simulation space.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::render {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system on an inactive object, so its settings are in place before it plays.
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setup) {
        // The order matters: the component is added and set up while the object is inactive, and
        // SetActive(true) then starts it with the final settings. The returned reference belongs
        // to the world and is valid only while the object exists.
        auto& object = host.world().CreateGameObject("Sparks");
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        setup(system);
        object.SetActive(true);
        return system;
    }

    test::HeadlessEngine host;
};

TEST_F(ParticleSystemTest, EmitsItsBurstsAndItsRate) {
    auto& system = Make([](ParticleSystem& s) {
        s.rateOverTime = 30;
        s.bursts = {{0, 12}, {0.5f, 5}};
        // Longer than the whole test, so no particle dies and the live count equals the number
        // emitted.
        s.startLifetime = 10;
        s.duration = 1;
    });
    EXPECT_TRUE(system.isPlaying());
    host.Step();
    EXPECT_EQ(system.particleCount(), 12) << "the burst at 0 and half a particle of rate";
    host.Step(30);  // just past 0.5 s
    // After 31 frames, 0.517 s, the rate of 30 a second has given about 15 particles, on top of
    // bursts of 12 and 5. That makes 32; the tolerance of 1 covers the fraction of a particle
    // still pending.
    EXPECT_NEAR(system.particleCount(), 12 + 15 + 5, 1);
    host.Step(30);  // past one cycle, so the next cycle's burst at 0 came too
    // After 61 frames, 1.017 s, the rate has given about 30. With the bursts of the first cycle,
    // 12 and 5, and the 12 that open the second, the total is 59.
    EXPECT_NEAR(system.particleCount(), 12 + 30 + 5 + 12, 1);
}

TEST_F(ParticleSystemTest, AOneShotSystemStopsOnceItsLastParticleDied) {
    int stopped = 0;
    float stoppedAt = -1;
    auto& system = Make([&](ParticleSystem& s) {
        s.looping = false;
        s.duration = 0.5f;
        s.rateOverTime = 0;
        s.bursts = {{0, 8}};
        s.startLifetime = 1;
        s.AddStoppedListener([&] {
            ++stopped;
            stoppedAt = host.clock().time();
        });
    });
    // 31 frames are 0.517 s, just past the duration of 0.5 s but well short of the particles' life
    // of 1 s. Emitting has ended while playing has not.
    host.Step(31);
    EXPECT_FALSE(system.isEmitting()) << "one cycle only";
    EXPECT_TRUE(system.isPlaying()) << "its particles still live";
    EXPECT_EQ(stopped, 0);
    // 71 frames in all, about 1.18 s, so the particles born in the first frame have passed their 1
    // s of life.
    host.Step(40);
    EXPECT_EQ(stopped, 1);
    EXPECT_NEAR(stoppedAt, 1 + 1.f / 60, 1.5f / 60) << "the particles were born in the first frame and live 1 s";
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.IsAlive());
    host.Step(60);
    EXPECT_EQ(stopped, 1) << "said once";
}

TEST_F(ParticleSystemTest, StoppingClearsOrLetsParticlesFinish) {
    int stopped = 0;
    auto& system = Make([&](ParticleSystem& s) {
        s.rateOverTime = 60;
        s.startLifetime = 0.5f;
        s.AddStoppedListener([&] { ++stopped; });
    });
    host.Step(10);
    ASSERT_GT(system.particleCount(), 0);
    system.Stop();
    EXPECT_EQ(stopped, 0) << "particles live on";
    // The count is taken right after Stop. It may only stay or fall from here, since particles can
    // expire but none may be added.
    int left = system.particleCount();
    host.Step();
    EXPECT_LE(system.particleCount(), left) << "no new ones";
    // The youngest particles live 0.5 s, or 30 frames, so 41 frames after Stop the system is empty
    // and reports that it stopped.
    host.Step(40);
    EXPECT_EQ(stopped, 1);

    system.Play();
    host.Step(10);
    system.Stop(ParticleStopBehavior::StopEmittingAndClear);
    // Checked without a Step in between: clearing leaves no particles, so the listener is called
    // within Stop itself. The count of 2 also shows that a system can be played again and reports
    // each stop.
    EXPECT_EQ(stopped, 2) << "nothing left to wait for";
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopActionsActOnTheObject) {
    auto& disabled = Make([](ParticleSystem& s) {
        s.looping = false;
        s.duration = 0.1f;
        s.bursts = {{0, 3}};
        s.startLifetime = 0.1f;
        s.stopAction = ParticleStopAction::Disable;
    });
    auto& destroyed = Make([](ParticleSystem& s) {
        s.looping = false;
        s.duration = 0.1f;
        s.bursts = {{0, 3}};
        s.startLifetime = 0.1f;
        s.stopAction = ParticleStopAction::Destroy;
    });
    // A plain reference would dangle once the object is destroyed, so a Ref is taken beforehand
    // and asked whether its target still lives.
    scene::Ref<scene::GameObject> gone(&destroyed.gameObject());
    // A duration of 0.1 s plus a lifetime of 0.1 s ends after about 12 frames; 20 leave some room.
    host.Step(20);
    EXPECT_FALSE(disabled.gameObject().activeSelf());
    EXPECT_FALSE(gone.alive());
}

TEST_F(ParticleSystemTest, HonoursTheCapGravityAndTimeScale) {
    auto& system = Make([](ParticleSystem& s) {
        s.rateOverTime = 0;
        s.bursts = {{0, 500}};
        s.maxParticles = 50;
        s.startSpeed = 0;
        s.startLifetime = 100;
        s.gravityModifier = 1;
        s.shape = ParticleShape::Point;
        s.simulationSpace = SimulationSpace::World;
    });
    host.Step();
    EXPECT_EQ(system.particleCount(), 50);
    host.Step(59);
    // With no start speed and a point shape, gravity alone moves the particle. Falling for 1 s
    // gives 0.5 * 9.81 * 1 = 4.905 units down, and the tolerance of 0.3 allows for moving in
    // discrete frames.
    EXPECT_NEAR(system.particles()[0].position.y, -0.5f * 9.81f * 1.f, 0.3f) << "one second of falling";

    host.clock().SetTimeScale(0);
    float y = system.particles()[0].position.y;
    host.Step(10);
    EXPECT_EQ(system.particles()[0].position.y, y) << "game time stopped";
    system.useUnscaledTime = true;
    host.Step(10);
    EXPECT_LT(system.particles()[0].position.y, y) << "unscaled systems keep going";
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectAndWorldOnesStay) {
    auto& local = Make([](ParticleSystem& s) {
        s.rateOverTime = 0;
        s.bursts = {{0, 1}};
        s.startSpeed = 0;
        s.startLifetime = 10;
        s.shape = ParticleShape::Point;
    });
    auto& world = Make([](ParticleSystem& s) {
        s.rateOverTime = 0;
        s.bursts = {{0, 1}};
        s.startSpeed = 0;
        s.startLifetime = 10;
        s.shape = ParticleShape::Point;
        s.simulationSpace = SimulationSpace::World;
    });
    host.Step();
    // Both objects move after the step and no further step follows, so bounds() has to use the
    // current transform. The local particle is carried along to x = 5, while the world one stays
    // near 0, where it was born.
    local.transform().SetPosition({5, 0, 0});
    world.transform().SetPosition({5, 0, 0});
    EXPECT_NEAR(local.bounds().center.x, 5, 0.3f);
    EXPECT_NEAR(world.bounds().center.x, 0, 0.3f);
}

TEST(TrailRenderer, DropsPointsByDistanceAndAgesThemOut) {
    test::HeadlessEngine host;
    auto& object = host.world().CreateGameObject("Car");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 1;
    host.Step();
    ASSERT_EQ(trail.points().size(), 1u);
    object.transform().SetPosition({0.5f, 0, 0});
    host.Step();
    EXPECT_EQ(trail.points().size(), 1u) << "closer than the minimum distance";
    for (int i = 1; i <= 5; ++i) {
        object.transform().SetPosition({0.5f + i, 0, 0});
        host.Step();
    }
    // Points lie at x = 0, 1.5, 2.5, 3.5, 4.5 and 5.5. The first move of the loop is measured from
    // the point at 0, and later ones are exactly 1 apart, so the minimum distance itself is
    // enough. Only 7 frames have passed, so none has aged out yet.
    EXPECT_EQ(trail.points().size(), 6u);
    auto ribbon = trail.Ribbon(host.clock().time());
    EXPECT_EQ(ribbon.back().first, object.transform().position()) << "the ribbon ends at the object";
    EXPECT_GT(ribbon.front().second, ribbon.back().second) << "the tail is older";
    EXPECT_LE(ribbon.front().second, 1.f);

    trail.emitting = false;
    // 40 frames are 0.67 s, longer than the trail's 0.5 s. Points keep ageing while emission is
    // off, and no new one replaces them.
    host.Step(40);
    EXPECT_TRUE(trail.points().empty()) << "older than the trail's time";
    trail.emitting = true;
    host.Step();
    trail.Clear();
    EXPECT_TRUE(trail.points().empty());
}

}  // namespace
}  // namespace gb::engine::render
