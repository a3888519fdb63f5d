/*
 * Fires bullets from pooled prefabs at cars in a simulated world and checks how each flight ends.
 * A typical test makes the cars, spawns a bullet for the shooter, launches it with Fly and steps
 * the world until it stops flying. The outcome is then read from car health, the bullet's position
 * and the number of active objects in the bullet and particle pools. Pools have to be started
 * before a bullet is spawned, which SetUp does for every test. Bats are launched along a path
 * object instead of in a direction, so their tests build one first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/path/PathCreator.h"
#include "game/damagers/AcneBullet.h"
#include "game/damagers/BatBullet.h"
#include "game/damagers/DamagerFixture.h"
#include "game/damagers/RicochetBullet.h"
#include "game/damagers/SimpleBullet.h"
#include "game/damagers/SpiderBullet.h"

namespace gb::damagers::testing {
namespace {

using combat::Hit;

class BulletTest : public DamagerFixture {
protected:
    void SetUp() override { StartPools(); }

    // Pools are kept per type and side, so `player` must match the side the shooter was made with.
    // Asking for the other side would count a different pool and could give zero for the wrong
    // reason.
    int ActiveBullets(DamagerType type, bool player) {
        return bulletPool().PoolOf(DamagerId::For(type, player)).NumActive();
    }
    int ActiveHits() { return particlePool().PoolOf({ParticleType::Hit}).NumActive(); }

    // The number of hits each car's entity has taken so far, kept up to date.
    std::shared_ptr<std::vector<int>> CountHits(const std::vector<cars::CharacterView*>& cars) {
        // Each subscription captures the shared pointer by value, so the counters stay alive as
        // long as a handler can still run, even after the caller drops its copy. The vector gets
        // its full size here because handlers index into it by car.
        auto counts = std::make_shared<std::vector<int>>(cars.size(), 0);
        for (std::size_t i = 0; i < cars.size(); ++i)
            cars[i]->Entity().OnHit().Subscribe([counts, i](const Hit&) { ++(*counts)[i]; });
        return counts;
    }
};

TEST_F(BulletTest, PassesThroughItsOwnCarAndStopsOnTheFirstEnemy) {
    auto& shooter = MakeCar({0, 0, 0}, true);
    auto& first = MakeCar({0, 0, 6});
    auto& second = MakeCar({0, 0, 10});
    PassGrace();
    // The bullet starts 0.2 behind the shooter's centre and has to cross its own car first. With
    // 25 damage, the first enemy goes from 100 to 75, and the second stays at 100 because the
    // bullet never gets that far.
    auto& bullet = SpawnBullet<SimpleBullet>(DamagerType::Simple, shooter, {0, 0, -0.2f}, 25);
    int stops = 0;
    bullet.OnStop().Subscribe([&](Bullet& stopped) {
        ++stops;
        EXPECT_EQ(&stopped, &bullet);
    });
    bullet.Fly({0, 0, 1});

    ASSERT_TRUE(StepUntil([&] { return !bullet.IsFlying(); }));
    EXPECT_EQ(shooter.Entity().Health(), 100);
    EXPECT_EQ(first.Entity().Health(), 75);
    EXPECT_EQ(second.Entity().Health(), 100);
    EXPECT_LT(bullet.transform().position().z, 5.5f) << "it stopped in front of the first enemy";
    EXPECT_EQ(stops, 1);
    // The bullet can still be read after it stops because the pool deactivates it and keeps the
    // object.
    EXPECT_EQ(ActiveBullets(DamagerType::Simple, true), 0) << "back in its pool";
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(ActiveHits(), 1) << "with its impact effect";
}

TEST_F(BulletTest, AnEnemyThatRefusesTheHitStillStopsIt) {
    auto& shooter = MakeCar({0, 0, 0}, false);
    auto& immune = MakeCar({0, 0, 5});
    // The hit is refused in two places, by the entity for the damage type and by the pushable
    // part. Health therefore cannot show the contact. The position does: stopping before z 4.5,
    // ahead of the car's centre at 5, means the car blocked the bullet.
    immune.Entity().immuneTo = combat::DamageType::Normal;
    immune.Pushable().MakeInvulnerable();
    PassGrace();
    auto& bullet = SpawnBullet<SimpleBullet>(DamagerType::Simple, shooter, {0, 0, 1});
    bullet.Fly({0, 0, 1});
    ASSERT_TRUE(StepUntil([&] { return !bullet.IsFlying(); }));
    EXPECT_LT(bullet.transform().position().z, 4.5f);
    EXPECT_EQ(immune.Entity().Health(), 100);
}

TEST_F(BulletTest, RunsOutOfTimeAndStillLeavesItsImpact) {
    auto& shooter = MakeCar({0, 0, 0}, true);
    auto& bullet = SpawnBullet<SimpleBullet>(DamagerType::Simple, shooter, {0, 0, 1});
    // Nothing stands along +X, so only the lifetime can end this flight.
    bullet.Fly({1, 0, 0});
    EXPECT_NEAR(bullet.transform().forward().x, 1, 1e-6) << "it faces where it flies";
    ASSERT_TRUE(StepUntil([&] { return !bullet.IsFlying(); }));
    // The tolerance is just over one 0.02 step, because the lifetime can only be noticed as passed
    // on a step boundary.
    EXPECT_NEAR(bullet.FlightTime(), bullet.maxLifeTime, 0.021f);
    // No move in the last step: lifetime / step - 1 steps of travel.
    EXPECT_NEAR(bullet.transform().position().x, bullet.speed * (bullet.maxLifeTime - 0.02f), bullet.speed * 0.021f);
    EXPECT_EQ(ActiveHits(), 1);
    EXPECT_EQ(ActiveBullets(DamagerType::Simple, true), 0);
}

TEST_F(BulletTest, TheAttackerCarriesTheBulletsVelocityAndTheCarsValues) {
    auto& shooter = MakeCar({0, 0, 0}, false);
    // Spawned straight from the pool, because the debuff and impact have to be in the info before
    // the bullet is initialised from it.
    DamagerReinitializingInfo info = From(shooter, {0, 0, 1}, 30);
    info.DamageDebuf01 = 0.8f;
    info.Impact = 3;
    auto& bullet = bulletPool().Spawn(DamagerId::For(DamagerType::Simple, false), info);
    bullet.Fly({0, 0, 1});
    host.Step(3);
    auto configuration = bullet.attacker->Configuration();
    EXPECT_EQ(configuration.damage, 30);
    EXPECT_FLOAT_EQ(configuration.damageDebuf01, 0.8f);
    EXPECT_FLOAT_EQ(configuration.impact, 3);
    EXPECT_EQ(configuration.owner, &shooter.Entity());
    EXPECT_EQ(configuration.damageType, bullet.damageType);
    // The bullet flies along +Z, so its whole speed shows up in the z component.
    EXPECT_NEAR(configuration.velocity.z, bullet.speed, 1e-3);
    EXPECT_EQ(bullet.owner(), &shooter);
}

TEST_F(BulletTest, AHomingBulletTurnsOnlyTowardAnotherCarWithinItsRadius) {
    struct Case {
        float enemyX;
        bool hits;
    };
    // Both cases run in the same world. From the bullet's start at z 1, the near enemy is about
    // 5.4 away and the far one about 9.4, so the homing radius must separate the two.
    for (Case c : {Case{2, true}, Case{8, false}}) {
        SCOPED_TRACE("enemy " + std::to_string(c.enemyX) + " to the side");
        auto& shooter = MakeCar({0, 0, 0}, true);
        auto& enemy = MakeCar({c.enemyX, 0, 6});
        PassGrace();
        auto& bullet = SpawnBullet<SpiderBullet>(DamagerType::Spider, shooter, {0, 0, 1});
        ASSERT_TRUE(bullet.isHoming);
        bullet.Fly({0, 0, 1});
        host.Step(2);
        EXPECT_LT(bullet.transform().localScale().x, 1) << "it grows in as it leaves";
        ASSERT_TRUE(StepUntil([&] { return !bullet.IsFlying(); }));
        EXPECT_EQ(enemy.Entity().Health() < 100, c.hits);
        if (!c.hits) {
            EXPECT_NEAR(bullet.transform().position().x, 0, 1e-3) << "straight on, untouched by the far car";
        }
        // The first case's cars are switched off and dropped from the shared list, or they could
        // be hit or homed on in the second case.
        shooter.gameObject().SetActive(false);
        enemy.gameObject().SetActive(false);
        views.cars.clear();
    }
}

// Neighbouring cars are 7 apart, while the first and last are about 9.9 apart, so the chain has to
// go through the middle car. From there both outer cars are equally near and the second bounce may
// go to either. That is why the total is checked instead of one hit per car.
TEST_F(BulletTest, ARicochetChainEndsAfterNumberOfRicochetsBounces) {
    auto& shooter = MakeCar({0, 0, 0}, true);
    // Each bounce has a clear line to its next car; the last car is out of reach of the first hit.
    std::vector<cars::CharacterView*> enemies = {&MakeCar({0, 0, 6}), &MakeCar({7, 0, 6}), &MakeCar({7, 0, 13})};
    auto hits = CountHits(enemies);
    PassGrace();
    auto& bullet = SpawnBullet<RicochetBullet>(DamagerType::Ricochet, shooter, {0, 0, 1});
    ASSERT_EQ(bullet.numberOfRicochets, 2);
    bullet.Fly({0, 0, 1});

    // Waits for the pool to empty instead of for the first bullet to stop, since a bounce carries
    // on in a newly released bullet.
    ASSERT_TRUE(StepUntil([&] { return ActiveBullets(DamagerType::Ricochet, true) == 0; }));
    int total = 0;
    for (int count : *hits) total += count;
    EXPECT_EQ(total, 3) << "the first hit and two bounces";
    EXPECT_EQ(shooter.Entity().Health(), 100) << "never bounced toward its own car";
    EXPECT_GE((*hits)[1], 1) << "the first bounce can only reach the middle car";
}

// The dead car and the crate are each 4 from the target, closer than the 7 a bounce covers in the
// chain test. Distance therefore cannot be the reason that no bounce follows.
TEST_F(BulletTest, NoBounceWhenOnlyDeadOrNonKillableReceiversAreNear) {
    auto& shooter = MakeCar({0, 0, 0}, true);
    auto& target = MakeCar({0, 0, 6});
    auto& dead = MakeCar({4, 0, 6});
    auto& crate = host.world().CreateGameObject("Crate");  // pushed around, but has no health
    // The layer, collider and pushable part make the crate look like a car to a search for
    // receivers, but it has no entity that could be hurt.
    crate.SetLayer(engine::physics::Layers::NameToLayer("Car"));
    crate.transform().SetPosition({-4, 0, 6});
    crate.AddComponent<engine::physics::Rigidbody>().SetUseGravity(false);
    crate.AddComponent<engine::physics::BoxCollider>();
    crate.AddComponent<combat::Pushable>();
    PassGrace();
    Hit lethal;
    // Far above the 100 health a car starts with, so one hit kills it.
    lethal.damage = 1000;
    lethal.damageType = combat::DamageType::Normal;
    dead.Entity().TakeHit(lethal);
    ASSERT_TRUE(dead.IsDead());

    auto& bullet = SpawnBullet<RicochetBullet>(DamagerType::Ricochet, shooter, {0, 0, 1});
    bullet.Fly({0, 0, 1});
    ASSERT_TRUE(StepUntil([&] { return !bullet.IsFlying(); }));
    EXPECT_LT(target.Entity().Health(), 100);
    EXPECT_EQ(ActiveBullets(DamagerType::Ricochet, true), 0) << "no new bullet was released";
}

class BatBulletTest : public BulletTest {
protected:
    // Out along +Z and back to the start, two units to the side at the far end.
    engine::path::PathCreator& MakePath(const glm::vec3& at) {
        // The path belongs to its game object in the world, so the returned reference is dead once
        // that object is destroyed.
        auto& go = host.world().CreateGameObject("BatPath");
        go.transform().SetPosition(at);
        auto& path = go.AddComponent<engine::path::PathCreator>();
        path.SetPoints({{0, 0, 0}, {0, 0, 4}, {2, 0, 8}, {2, 0, 10}, {2, 0, 12}, {0, 0, 14}, {0, 0, 0}}, false);
        return path;
    }
};

TEST_F(BatBulletTest, FollowsItsPathUprightAndDisappearsAtItsEnd) {
    auto& shooter = MakeCar({0, 0, 0}, true);
    auto& path = MakePath({0, 0, 0});
    auto& bat = SpawnBullet<BatBullet>(DamagerType::Bat, shooter, {0, 0, 0});
    int stops = 0;
    bat.OnStop().Subscribe([&](Bullet&) { ++stops; });
    bat.Fly(path);
    host.Step(20);
    ASSERT_TRUE(bat.IsFlying());
    // The expected position and direction are derived from the distance actually travelled, so the
    // checks hold whatever the bat's speed is.
    const float distance = bat.distanceTravelled();
    EXPECT_GT(distance, 0);
    glm::vec3 expected = path.GetPointAtDistance(distance);
    EXPECT_NEAR(glm::distance(bat.transform().position(), expected), 0, 1e-4);
    EXPECT_NEAR(bat.transform().up().y, 1, 1e-3) << "the bat flies upright";
    glm::vec3 along = path.GetDirectionAtDistance(distance);
    EXPECT_NEAR(glm::dot(bat.transform().forward(), along), 1, 1e-3) << "facing along the path";

    ASSERT_TRUE(StepUntil([&] { return !bat.IsFlying(); }));
    EXPECT_EQ(stops, 1);
    EXPECT_LE(bat.distanceTravelled(), path.length());
    // The bat stops less than one step of travel short of the end, `speed * 0.02`, with 1e-3 for
    // rounding, and never reports more than the path's length.
    EXPECT_GT(bat.distanceTravelled(), path.length() - bat.speed * 0.02f - 1e-3f);
    EXPECT_EQ(ActiveBullets(DamagerType::Bat, true), 0);
    EXPECT_EQ(ActiveHits(), 0) << "reaching the end leaves no impact effect";
}

TEST_F(BatBulletTest, StopsOnAnEnemyOnItsWay) {
    auto& shooter = MakeCar({0, 0, 0}, true);
    // This is one of the path's own points, at its sideways offset of 2, so a bat flying straight
    // ahead would not pass through it.
    auto& enemy = MakeCar({2, 0, 10});
    PassGrace();
    auto& bat = SpawnBullet<BatBullet>(DamagerType::Bat, shooter, {0, 0, 0});
    bat.Fly(MakePath({0, 0, 0}));
    ASSERT_TRUE(StepUntil([&] { return !bat.IsFlying(); }));
    EXPECT_LT(enemy.Entity().Health(), 100);
    EXPECT_EQ(ActiveHits(), 1);
}

TEST_F(BatBulletTest, ABatWhosePathIsGoneDisappears) {
    auto& shooter = MakeCar({0, 0, 0}, true);
    auto& path = MakePath({0, 0, 0});
    auto& bat = SpawnBullet<BatBullet>(DamagerType::Bat, shooter, {0, 0, 0});
    bat.Fly(path);
    host.Step(5);
    // The path goes away in mid-flight, and `path` must not be used after this. The limit of 10
    // below demands a prompt end instead of a flight that runs its course.
    host.world().Destroy(path.gameObject());
    EXPECT_TRUE(StepUntil([&] { return !bat.IsFlying(); }, 10));
    EXPECT_EQ(ActiveBullets(DamagerType::Bat, true), 0);
}

}  // namespace
}  // namespace gb::damagers::testing
