/*
 * Checks a pool that hands out bullets, takes them back and drops those it doesn't keep. The
 * fixture's hooks count the bullets made, mark a bullet as flying while it is out and record the
 * ids of dropped ones. The tests compare these records with the pool's own counts of active,
 * inactive and total items.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/di/MemoryPool.h"

namespace gb::engine::di {
namespace {

struct Bullet {
    int id = 0;
    bool flying = false;
};

// A pool of bullets whose hooks write what happens to which bullet.
class MemoryPoolTest : public ::testing::Test {
protected:
    // Two of the hooks write into the fixture, and the pool still calls one of them from its
    // destructor, so a pool must not outlive the fixture. The tests keep their pools as locals.
    MemoryPool<Bullet>::Hooks Hooks() {
        return {
            .create = [this] { return std::make_shared<Bullet>(Bullet{++made}); },
            .onSpawned = [](Bullet& b) { b.flying = true; },
            .onDespawned = [](Bullet& b) { b.flying = false; },
            .onDropped = [this](Bullet& b) { dropped.push_back(b.id); },
        };
    }
    // Raised before it is used as an id, so ids start at 1 and the value equals the number of
    // bullets made.
    int made = 0;
    std::vector<int> dropped;
};

TEST_F(MemoryPoolTest, GrowthPolicies) {
    struct Case {
        PoolSettings::Growth growth;
        int initial;
        // Doubling from 0 goes 1, 2, 4, then the fourth spawn takes the spare item, and the fifth
        // grows the pool to 8. Starting with 3, the first three spawns need no growth and the
        // fourth makes it 6.
        std::vector<int> totals;  // after each of five spawns
    } cases[] = {
        {PoolSettings::Growth::OneAtATime, 0, {1, 2, 3, 4, 5}},
        {PoolSettings::Growth::OneAtATime, 2, {2, 2, 3, 4, 5}},
        {PoolSettings::Growth::Double, 0, {1, 2, 4, 4, 8}},
        {PoolSettings::Growth::Double, 3, {3, 3, 3, 6, 6}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.growth) + " from " + std::to_string(c.initial));
        // The fixture lives through all rows, so without this the comparison with the pool's total
        // would fail from the second row on.
        made = 0;
        MemoryPool<Bullet> pool({.initialSize = c.initial, .growth = c.growth}, Hooks());
        EXPECT_EQ(pool.NumInactive(), c.initial);
        std::vector<int> totals;
        for (int i = 0; i < 5; ++i) {
            Bullet& b = pool.Spawn();
            EXPECT_TRUE(b.flying);
            totals.push_back(pool.NumTotal());
        }
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(pool.NumActive(), 5);
        EXPECT_EQ(made, pool.NumTotal());
    }
}

TEST_F(MemoryPoolTest, ReturnedItemsAreReusedAndItemsBeyondTheMaximumAreDropped) {
    // The maximum limits the inactive items the pool keeps, not how many can be out: two spawns
    // succeed with a maximum of 1.
    MemoryPool<Bullet> pool({.initialSize = 0, .maxSize = 1}, Hooks());
    Bullet& a = pool.Spawn();
    Bullet& b = pool.Spawn();
    // Copied now, because b no longer refers to a living bullet once the pool has dropped it.
    int bId = b.id;
    pool.Despawn(a);
    EXPECT_FALSE(a.flying);
    pool.Despawn(b);  // one inactive item is kept: b is dropped
    EXPECT_EQ(dropped, std::vector<int>{bId});
    EXPECT_EQ(pool.NumInactive(), 1);
    EXPECT_EQ(pool.NumActive(), 0);
    EXPECT_EQ(&pool.Spawn(), &a);  // reused, not made
    EXPECT_EQ(made, 2);
}

TEST_F(MemoryPoolTest, MisuseIsAnError) {
    MemoryPool<Bullet> fixed({.initialSize = 2, .growth = PoolSettings::Growth::Disabled}, Hooks());
    Bullet& a = fixed.Spawn();
    fixed.Spawn();
    try {
        // Both items are out and the pool may not grow.
        fixed.Spawn();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Pool of Bullet exceeded its fixed size of 2");
    }
    fixed.Despawn(a);
    try {
        fixed.Despawn(a);
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Tried to return an item to the pool of Bullet that is not out of it");
    }
    // Never came from this pool, so it is refused like an item returned twice, and the total below
    // stays at 2.
    Bullet stranger;
    EXPECT_THROW(fixed.Despawn(stranger), InvalidOperationError);
    EXPECT_EQ(fixed.NumTotal(), 2);
    // Without a create hook the pool couldn't make an item, so the constructor refuses it.
    EXPECT_THROW(MemoryPool<Bullet>({}, {}), ArgumentError);
}

TEST_F(MemoryPoolTest, ClearingDropsEverything) {
    {
        MemoryPool<Bullet> pool({.initialSize = 1}, Hooks());
        pool.Spawn();
        // Neither bullet is returned, so the destructor must also drop items that are still out.
        pool.Spawn();
    }  // the destructor clears
    EXPECT_EQ(dropped.size(), 2u);
}

}  // namespace
}  // namespace gb::engine::di
