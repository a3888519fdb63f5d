/*
 * Checks the rules the damager pools keep: how many objects are made, when they are reused or
 * destroyed, and how misuse is reported. Bullets stand for the pools in most tests, and the last
 * one covers particles, which go back by themselves. Objects are told apart by address, so sets of
 * pointers show whether a pool reused one or made another. The tests call StartPools themselves,
 * because some need their own settings in place beforehand and one binds the shipped settings
 * instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/damagers/BindDamagerPools.h"
#include "game/damagers/DamagerFixture.h"
#include "game/damagers/DespawnParticlesPoolSettings.h"

namespace gb::damagers::testing {
namespace {

using engine::core::LogLevel;
using engine::scene::GameObject;

class PoolTest : public DamagerFixture {};

TEST_F(PoolTest, TheShippedPoolsAreFullBeforeTheFirstBattle) {
    // StartPools is not used here, so the target list has to be bound by hand before the start.
    container.Bind<IDamagerTargets>().FromInstance(&views);
    BindDamagerPools(container);
    container.Start();
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);

    auto& shippedBullets = container.Resolve<BulletPoolsSettings>();
    ASSERT_FALSE(shippedBullets.pools.empty());
    for (const auto& entry : shippedBullets.pools) {
        SCOPED_TRACE(entry.id.ToString());
        auto& pool = bulletPool().PoolOf(entry.id);
        // Counted before the spawn below takes one out.
        EXPECT_EQ(pool.NumInactive(), entry.memoryPoolSettings.initialSize);
        // The car is made for the side the entry names, so the bullet's owner and the pool's key
        // agree. The empty braces put the bullet at the origin.
        Bullet& bullet =
            bulletPool().Spawn(entry.id, From(MakeCar({0, 0, 0}, entry.id.damagerOwner == DamagerOwner::Player), {}));
        // Catches an entry whose path leads to a template of another kind, which would still spawn
        // without an error.
        EXPECT_EQ(bullet.Key(), entry.id) << "the template is of the kind its entry names";
        EXPECT_TRUE(bullet.gameObject().activeInHierarchy());
        bulletPool().Despawn(entry.id, bullet);
        EXPECT_FALSE(bullet.gameObject().activeSelf());
    }
    for (const auto& entry : container.Resolve<MinePoolsSettings>().pools)
        EXPECT_EQ(minePool().PoolOf(entry.id).NumInactive(), entry.memoryPoolSettings.initialSize)
            << entry.id.ToString();
    for (const auto& entry : container.Resolve<DespawnParticlesPoolSettings>().pools)
        EXPECT_EQ(particlePool().PoolOf(entry.id).NumInactive(), entry.memoryPoolSettings.initialSize)
            << entry.id.ToString();
}

// Each side has four bullets out at a time, from pools that start with two. The first round makes
// two more per side, and since up to five free ones are kept, later rounds need no new ones. The
// sets thus stay at four, where making new ones each round would give twelve.
TEST_F(PoolTest, PlayerAndBotPoolsOfOneKindNeverShareObjects) {
    StartPools();
    auto& player = MakeCar({0, 0, 0}, true);
    auto& bot = MakeCar({5, 0, 0}, false);
    std::set<Bullet*> playerBullets, botBullets;
    for (int round = 0; round < 3; ++round) {
        std::vector<Bullet*> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(&SpawnBullet<Bullet>(DamagerType::Simple, player, {}));
            playerBullets.insert(out.back());
            out.push_back(&SpawnBullet<Bullet>(DamagerType::Simple, bot, {}));
            botBullets.insert(out.back());
        }
        // Returned only after all eight are out, so the four of one side are surely different
        // objects. The bullet's own key leads it back to its side.
        for (Bullet* bullet : out) bulletPool().Despawn(bullet->Key(), *bullet);
    }
    for (Bullet* bullet : playerBullets) {
        EXPECT_FALSE(botBullets.contains(bullet));
        EXPECT_EQ(bullet->Key(), DamagerId::For(DamagerType::Simple, true));
    }
    EXPECT_EQ(playerBullets.size(), 4u) << "each side reuses its own four";
    EXPECT_EQ(botBullets.size(), 4u);
}

TEST_F(PoolTest, ReusesFreeObjectsAndMakesNewOnesOnlyWhenNoneIsFree) {
    StartPools();
    auto& car = MakeCar({0, 0, 0}, true);
    const DamagerId key = DamagerId::For(DamagerType::Simple, true);
    auto& pool = bulletPool().PoolOf(key);
    ASSERT_EQ(pool.NumTotal(), 2);
    std::set<Bullet*> seen;
    for (int i = 0; i < 20; ++i) {
        // The loop number serves as position, so a bullet that kept its values from the previous
        // use would fail from the second round on.
        Bullet& bullet = SpawnBullet<Bullet>(DamagerType::Simple, car, {0, 0, static_cast<float>(i)});
        EXPECT_EQ(bullet.transform().position().z, static_cast<float>(i)) << "reinitialised for every use";
        seen.insert(&bullet);
        bulletPool().Despawn(key, bullet);
    }
    EXPECT_EQ(pool.NumTotal(), 2) << "nothing new while a free one exists";
    // Two at most, as the pool holds no more; the test leaves open which free bullet is handed
    // out.
    EXPECT_LE(seen.size(), 2u);

    // None of the three is returned, so the first two use up the free bullets and the third has to
    // be made: 2 + 1 = 3.
    Bullet& a = SpawnBullet<Bullet>(DamagerType::Simple, car, {});
    Bullet& b = SpawnBullet<Bullet>(DamagerType::Simple, car, {});
    Bullet& c = SpawnBullet<Bullet>(DamagerType::Simple, car, {});
    EXPECT_EQ(pool.NumTotal(), 3) << "one more once both are out";
    EXPECT_NE(&a, &c);
    EXPECT_NE(&b, &c);
}

TEST_F(PoolTest, KeepsAtMostItsMaximumOfFreeObjects) {
    StartPools();
    auto& car = MakeCar({0, 0, 0}, true);
    const DamagerId key = DamagerId::For(DamagerType::Simple, true);
    // References rather than plain pointers, because two of the bullets are destroyed and each one
    // is asked afterwards whether it is alive.
    std::vector<engine::scene::Ref<Bullet>> out;
    for (int i = 0; i < 7; ++i) out.emplace_back(&SpawnBullet<Bullet>(DamagerType::Simple, car, {}));
    for (auto& bullet : out) bulletPool().Despawn(key, *bullet);
    // Gives the destruction a frame to take effect before the references are asked.
    host.Step();
    EXPECT_EQ(bulletPool().PoolOf(key).NumInactive(), 5);
    int destroyed = 0;
    for (auto& bullet : out) destroyed += bullet.alive() ? 0 : 1;
    // Seven came back and five is the maximum: 7 - 5 = 2.
    EXPECT_EQ(destroyed, 2) << "the two beyond the maximum are dropped, not kept hidden";
}

TEST_F(PoolTest, MisuseGivesClearErrorsAndLosesNoObject) {
    StartPools();
    auto& car = MakeCar({0, 0, 0}, true);
    const DamagerId key = DamagerId::For(DamagerType::Simple, true);
    auto& pool = bulletPool().PoolOf(key);

    // Has no car, which a bullet needs. The pool has already taken a bullet out when setting it up
    // fails, so it must put it back before the error leaves Spawn.
    DamagerReinitializingInfo carless;
    EXPECT_THROW(bulletPool().Spawn(key, carless), ArgumentError);
    EXPECT_EQ(pool.NumActive(), 0) << "a bullet that could not be set up went straight back";

    Bullet& bullet = SpawnBullet<Bullet>(DamagerType::Simple, car, {});
    bulletPool().Despawn(key, bullet);
    EXPECT_THROW(bulletPool().Despawn(key, bullet), InvalidOperationError) << "returned twice";
    // Still the two it started with; a second return that went through would list the same bullet
    // twice and could hand it to two users.
    EXPECT_EQ(pool.NumInactive(), 2);

    try {
        // A valid type that StartPools gives no pool. The message has to name the key as type and
        // owner, so that the missing entry can be found.
        bulletPool().Spawn({DamagerType::CockroachMinion, DamagerOwner::Bot}, From(car, {}));
        FAIL() << "there is no such pool";
    } catch (const KeyNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("CockroachMinion/Bot"), std::string::npos) << e.what();
    }
}

// Uses the settings alone, without a container, so the prefab names are mere labels and nothing is
// loaded.
TEST_F(PoolTest, SettingsAnswerWithTheFirstEntryOfAKey) {
    BulletPoolsSettings settings;
    const DamagerId simple = DamagerId::For(DamagerType::Simple, true);
    const DamagerId bat = DamagerId::For(DamagerType::Bat, false);
    settings.pools = {{"First", simple, Sized(1, 2)}, {"Bat", bat, Sized(3, 4)}, {"Second", simple, Sized(5, 6)}};
    EXPECT_EQ(settings.GetPoolSettings(simple).prefab, "First");
    try {
        settings.GetPoolSettings(DamagerId::For(DamagerType::Acne, true));
        FAIL() << "missing key";
    } catch (const KeyNotFoundError& e) {
        EXPECT_EQ(std::string(e.what()), "BulletPoolsSettings has no pool for Acne/Player");
    }
    // Keeps the first entry of each key and the order of the rest: First, Bat, Second becomes
    // First, Bat.
    settings.RemoveCopies();
    ASSERT_EQ(settings.pools.size(), 2u);
    EXPECT_EQ(settings.pools[0].prefab, "First");
    EXPECT_EQ(settings.pools[1].prefab, "Bat");
}

// The opposite of GetPoolSettings, which answers with the first entry: at the start the last one
// wins. The total is 3, not 1 and not 1 + 3.
TEST_F(PoolTest, ALaterEntryForAKeyReplacesTheEarlierPool) {
    const DamagerId simple = DamagerId::For(DamagerType::Simple, true);
    // Set before StartPools, so its default bullets are not added and these are the only ones in
    // the world to count.
    bullets->pools = {{"Prefabs/Bullets/SimpleBullet", simple, Sized(1, 2)},
                      {"Prefabs/Bullets/SimpleBullet", simple, Sized(3, 4)}};
    StartPools();
    EXPECT_EQ(bulletPool().PoolOf(simple).NumTotal(), 3);
    host.Step();
    int live = 0;
    // The search includes inactive bullets, since pooled ones are hidden, and skips those already
    // marked as destroyed.
    for (auto* bullet : host.world().FindObjectsOfType<Bullet>(true)) live += bullet->IsDestroyed() ? 0 : 1;
    EXPECT_EQ(live, 3) << "the replaced pool's objects are gone";
}

TEST_F(PoolTest, AMissingTemplateIsNamedWhenThePoolsStart) {
    bullets->pools = {{"Prefabs/Bullets/NoSuchBullet", DamagerId::For(DamagerType::Simple, true), Sized(1, 2)}};
    try {
        // The error has to come from the start itself, before any bullet is asked for.
        StartPools();
        FAIL() << "a pool without its template";
    } catch (const InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("Prefabs/Bullets/NoSuchBullet"), std::string::npos) << e.what();
    }
}

TEST_F(PoolTest, PooledObjectsSurviveSceneChanges) {
    StartPools();
    auto& car = MakeCar({0, 0, 0}, true);
    Bullet& bullet = SpawnBullet<Bullet>(DamagerType::Simple, car, {});
    // Asks which scene holds the bullet instead of changing scenes: objects in the persistent
    // scene are not tied to the one being played.
    EXPECT_EQ(&bullet.gameObject().scene(), &host.world().persistentScene());
}

TEST_F(PoolTest, ANothingParticleTouchesNoPoolAndAPlayedEffectGoesBack) {
    StartPools();
    // Nothing is a valid request that gives a null pointer, so callers have to check the result. A
    // real type without a pool, as below, is an error instead.
    EXPECT_EQ(particlePool().Spawn({ParticleType::Nothing}, {}), nullptr);
    for (const auto& entry : particles->pools) EXPECT_EQ(particlePool().PoolOf(entry.id).NumActive(), 0);
    EXPECT_THROW(particlePool().Spawn({ParticleType::CharacterDeath}, {}), KeyNotFoundError);

    const ParticleId hit{ParticleType::Hit};
    // glm::quat takes w first, so this is the identity: no rotation.
    DespawnParticle* effect = particlePool().Spawn(hit, {{1, 2, 3}, glm::quat(1, 0, 0, 0)});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(particlePool().PoolOf(hit).NumActive(), 1);
    // Nobody returns the effect here: it goes back by itself, which the falling active count
    // shows.
    EXPECT_TRUE(StepUntil([&] { return particlePool().PoolOf(hit).NumActive() == 0; }, 120))
        << "the effect returns once its last particle has died";
    EXPECT_FALSE(effect->gameObject().activeSelf());

    DespawnParticle* again = particlePool().Spawn(hit, {{4, 0, 0}, glm::quat(1, 0, 0, 0)});
    EXPECT_TRUE(StepUntil([&] { return particlePool().PoolOf(hit).NumActive() == 0; }, 120))
        << "and again on its next use";
    // Still the two from the start, so the second use needed no new object.
    EXPECT_EQ(particlePool().PoolOf(hit).NumTotal(), 2);
    (void)again;
}

}  // namespace
}  // namespace gb::damagers::testing
