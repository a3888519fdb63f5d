/*
 * Checks that pooled objects are reused, in two ways. The first test plays a fight and compares
 * each pool's size before and after, along with the most objects it had out at once. The second
 * fires single bullets through warmed pools and counts memory allocations while they fly and their
 * effects play out. Both need their baseline taken before the measured part starts: the pool sizes
 * in one, a few warming shots in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/Battle.h"
#include "game/battle/CirclingThumb.h"
#include "game/battle/FightRecorder.h"
#include "game/cars/PlayerView.h"
#include "game/damagers/Bullet.h"
#include "game/damagers/BulletPool.h"
#include "game/damagers/BulletPoolsSettings.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/damagers/DespawnParticlesPoolSettings.h"
#include "game/damagers/Mine.h"
#include "game/damagers/MinePool.h"
#include "game/damagers/MinePoolsSettings.h"
#include "game/minions/Minion.h"
#include "game/minions/MinionPool.h"
#include "support/AllocationCounter.h"

namespace gb::battle::test {
namespace {
using gb::test::AllocationCounter;

// How one pool fared over a fight.
struct PoolWatch {
    std::string name;
    // Both ask the live pool on each call, while the two numbers below are what the test
    // remembers.
    std::function<int()> made, out;
    int madeBefore = 0;
    int mostOut = 0;
};

// Every pool of one family, as it stands now.
template <class Pools>
void Watch(Pools& family, std::vector<PoolWatch>& watches) {
    // The family's settings name its pools, so a pool added there is watched without a change
    // here.
    for (const auto& entry : family.PoolSettings().pools) {
        auto& pool = family.PoolOf(entry.id);
        watches.push_back({entry.id.ToString(), [&pool] { return pool.NumTotal(); },
                           [&pool] { return pool.NumActive(); }, pool.NumTotal(), 0});
    }
}

class PoolDisciplineTest : public ::testing::Test {
protected:
    // Call this before the fight: the totals recorded here are the baseline against which growth
    // is judged.
    static std::vector<PoolWatch> WatchPools(Battle& battle) {
        std::vector<PoolWatch> watches;
        Watch(battle.app().Resolve<damagers::BulletPool>(), watches);
        Watch(battle.app().Resolve<damagers::MinePool>(), watches);
        Watch(battle.app().Resolve<damagers::DespawnParticlePool>(), watches);
        Watch(battle.app().Resolve<minions::MinionPool>(), watches);
        return watches;
    }
    static const PoolWatch& Named(const std::vector<PoolWatch>& watches, const std::string& name) {
        for (const PoolWatch& watch : watches)
            if (watch.name == name) return watch;
        // Throwing makes a renamed or missing pool fail the test instead of passing unnoticed.
        throw std::runtime_error("no pool " + name);
    }
};

TEST_F(PoolDisciplineTest, AFightMakesNoPooledObjectWhileItsPoolHasAFreeOne) {
    Battle battle{4};
    std::vector<PoolWatch> pools = WatchPools(battle);
    FightRecorder recorder{battle.cars()};
    CirclingThumb thumb{battle.host.engine->pointer()};

    // Through the first death and its effect.
    const float end = battle.Now() + 60;
    float diedAt = -1;
    // Runs two more seconds after the first death so that its effect gets played: a death at 12 s
    // ends the loop at about 14 s. The overall limit still cuts this short for a late death.
    while (battle.Now() < end && (diedAt < 0 || battle.Now() < diedAt + 2)) {
        thumb.Move();
        battle.Step();
        if (diedAt < 0 && !recorder.deaths.empty()) diedAt = battle.Now();
        // Sampled once after each step, so an object taken and returned within the same step is
        // not seen.
        for (PoolWatch& pool : pools) pool.mostOut = std::max(pool.mostOut, pool.out());
    }

    ASSERT_GE(diedAt, 0) << "the fight never got as far as a death";
    for (const PoolWatch& pool : pools) {
        SCOPED_TRACE(pool.name);
        // Strictly less, so at least one object stayed free at every sample: with 10 made, 9 out
        // passes and 10 out fails. Only then does an unchanged total show that the pool reused
        // what it had.
        EXPECT_LT(pool.mostOut, pool.madeBefore) << "the pool ran dry, so making more was right";
        EXPECT_EQ(pool.made(), pool.madeBefore);
    }
    // Which bullets fly depends on the cars' types; both sides shoot some.
    for (const std::string side : {"/Player", "/Bot"})
        EXPECT_TRUE(std::any_of(pools.begin(), pools.end(),
                                [&](const PoolWatch& pool) { return pool.name.ends_with(side) && pool.mostOut > 0; }))
            << "no damager of the " << side.substr(1) << " side was used";
    for (const char* used : {"Hit", "CharacterDeath"})
        EXPECT_GT(Named(pools, used).mostOut, 0) << used << " was never used";
}

// A bullet taken from its pool, flown out of everyone's reach until its time is up, and
// returned with its impact effect, which plays out and goes back to its own pool: the path
// every shot takes, once the pools are warm.
TEST_F(PoolDisciplineTest, TakingFlyingAndReturningPooledObjectsAllocatesNothing) {
    // No bots, so no other car shoots or draws on the pools during the count.
    Battle battle{0};
    auto& bullets = battle.app().Resolve<damagers::BulletPool>();
    auto& particles = battle.app().Resolve<damagers::DespawnParticlePool>();
    const auto key = damagers::DamagerId::For(damagers::DamagerType::Simple, true);
    damagers::DamagerReinitializingInfo info;
    info.CharacterView = &battle.player();
    info.Position = {0, 5, 0};  // above the arena: nothing to strike
    info.Damage = 30;
    auto shot = [&] {
        damagers::Bullet& bullet = bullets.Spawn(key, info);
        bullet.Fly({1, 0, 0});
        while (bullet.IsFlying()) battle.Step();
        while (particles.PoolOf({damagers::ParticleType::Hit}).NumActive() > 0) battle.Step();
    };
    // The first shots may create objects or grow buffers; doing that here keeps it out of the
    // count.
    for (int i = 0; i < 3; ++i) shot();  // warm
    long idle = 0;
    {
        // Measures 60 frames without a shot. The number is only printed on failure, to tell
        // allocations of the frames themselves from those of the shots, and the block ends this
        // counter before the real one starts.
        AllocationCounter frames;
        battle.Step(60);
        idle = frames.count();
    }

    // The count covers every frame stepped inside the shots, not just the spawn and return calls.
    AllocationCounter allocations;
    for (int i = 0; i < 5; ++i) shot();

    EXPECT_EQ(allocations.count(), 0) << "a second of frames with nothing flying allocates " << idle << " times";
}

}  // namespace
}  // namespace gb::battle::test
