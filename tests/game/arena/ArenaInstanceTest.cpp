/*
 * Checks how long an arena lives under the level parent: it is reused while unused and still
 * fitting, and replaced after a fight, for another area or on demand. Each test prepares levels
 * through the fixture and keeps a Ref to the arena, which can still be asked whether its object is
 * alive after destruction. The level view is checked too, as it has to follow the current arena.
 */
#include "game/arena/ArenaFixture.h"
#include "game/arena/LevelView.h"

namespace gb::arena::testing {
namespace {
using engine::scene::Ref;

using ArenaInstanceTest = ArenaTest;

TEST_F(ArenaInstanceTest, APreparedArenaIsKeptUntilItHostsAFight) {
    Prepare(5);
    Ref<PrefabArea> first = parent->AreaInstance();
    ASSERT_TRUE(first.alive());
    EXPECT_EQ(first->areaId, "Area_Desert");
    EXPECT_EQ(first->transform().parent(), &parent->transform());

    // The same area and no fight in between, so the very same object is kept.
    Prepare(5);
    EXPECT_EQ(parent->AreaInstance(), first.get());
    EXPECT_EQ(ArenasInScene(), 1);

    Play();
    EXPECT_TRUE(parent->IsAreaInstanceUsed());
    Prepare(5);
    // The area is still the right one; having been played in is enough to replace the arena.
    EXPECT_FALSE(first.alive());
    ASSERT_NE(parent->AreaInstance(), nullptr);
    EXPECT_EQ(parent->AreaInstance()->areaId, "Area_Desert");
    EXPECT_FALSE(parent->IsAreaInstanceUsed());
    EXPECT_EQ(ArenasInScene(), 1);
}

TEST_F(ArenaInstanceTest, TheNextLevelOnTheSameAreaGetsAFreshArenaAfterAWin) {
    // Levels 3 and 4 are Meadow_2 and Meadow_3, both on Area_Meadow, so a change of area can't
    // explain the new arena.
    Prepare(3);
    Ref<PrefabArea> played = parent->AreaInstance();
    Play();
    Win();
    Prepare(4);
    EXPECT_FALSE(played.alive());
    ASSERT_NE(parent->AreaInstance(), nullptr);
    EXPECT_EQ(parent->AreaInstance()->areaId, "Area_Meadow");
    EXPECT_EQ(ArenasInScene(), 1);
}

TEST_F(ArenaInstanceTest, AnotherAreaReplacesAnUnusedArena) {
    Prepare(4);
    Ref<PrefabArea> meadow = parent->AreaInstance();
    Prepare(5);
    EXPECT_FALSE(meadow.alive());
    EXPECT_EQ(parent->AreaInstance()->areaId, "Area_Desert");
    EXPECT_EQ(ArenasInScene(), 1);
}

TEST_F(ArenaInstanceTest, ForceRecreateLevelRebuildsEveryTime) {
    // With this flag even an unused arena of the right area is rebuilt, unlike in the first test.
    parent->forceRecreateLevel = true;
    Prepare(5);
    Ref<PrefabArea> first = parent->AreaInstance();
    Prepare(5);
    EXPECT_FALSE(first.alive());
    EXPECT_NE(parent->AreaInstance(), nullptr);
    EXPECT_EQ(ArenasInScene(), 1);
}

TEST_F(ArenaInstanceTest, TryCleanUpRemovesTheArenaAndTheNextLevelBuildsAgain) {
    parent->TryCleanUp();  // nothing to remove
    Prepare(2);
    Ref<PrefabArea> arena = parent->AreaInstance();
    parent->TryCleanUp();
    // The parent lets go at once, while the object itself is gone only after the step below.
    EXPECT_EQ(parent->AreaInstance(), nullptr);
    host->Step();
    EXPECT_FALSE(arena.alive());
    EXPECT_EQ(ArenasInScene(), 0);

    Prepare(2);
    EXPECT_NE(parent->AreaInstance(), nullptr);
    EXPECT_EQ(ArenasInScene(), 1);
}

TEST_F(ArenaInstanceTest, ALevelShownInTheFrameOfACleanUpGetsAnArenaThatStays) {
    Prepare(2);
    parent->TryCleanUp();
    // The pending destruction must take the old arena only, and the parent must not adopt the
    // arena that is about to vanish.
    parent->SetLevel(levelProvider().CurrentLevel());  // the removed arena is still in the scene
    host->Step();
    ASSERT_NE(parent->AreaInstance(), nullptr);
    EXPECT_EQ(ArenasInScene(), 1);
}

TEST_F(ArenaInstanceTest, AnArenaThatCannotBeBuiltLeavesTheCurrentOneInPlace) {
    Prepare(5);
    Ref<PrefabArea> current = parent->AreaInstance();
    // A level built by value, so spoiling its prefab affects neither the provider nor the
    // builder's templates.
    levels::Level broken = builder().BuildLevel(6);
    broken.AreaPrefab = std::make_shared<engine::scene::Template>(
        engine::scene::Template{"Levels/Generated/Bare", nlohmann::json::parse(R"({"name": "Bare"})")});

    // The template loads but has no PrefabArea component; a null prefab below is a different
    // error. In both cases the current arena may be given up only once its replacement exists.
    EXPECT_THROW(parent->SetLevel(broken), InvalidOperationError);
    broken.AreaPrefab = nullptr;
    EXPECT_THROW(parent->SetLevel(broken), ArgumentError);
    host->Step();
    EXPECT_EQ(parent->AreaInstance(), current.get());
    EXPECT_TRUE(current.alive());
    EXPECT_EQ(ArenasInScene(), 1);
    // The object made from the bare template must not stay behind in the scene.
    EXPECT_EQ(game->Find("Bare"), nullptr);
}

TEST_F(ArenaInstanceTest, TheLevelViewIsTheCurrentArenasOwn) {
    auto& views = app->Resolve<ILevelViewProvider>();
    // SetUp creates the parent but prepares no level, so there is no arena to search yet.
    EXPECT_THROW(views.FindLevelView(), InvalidOperationError);
    EXPECT_EQ(views.Level(), nullptr);

    Prepare(7);
    ASSERT_NE(views.Level(), nullptr);
    // The view sits on the arena's root object, so comparing the objects proves it isn't a view
    // from another arena.
    EXPECT_EQ(&views.Level()->gameObject(), &parent->AreaInstance()->gameObject());
    EXPECT_EQ(views.Level()->LevelRadius, 14);

    parent->TryCleanUp();
    host->Step();
    EXPECT_EQ(views.Level(), nullptr);
    EXPECT_THROW(views.FindLevelView(), InvalidOperationError);
}

}  // namespace
}  // namespace gb::arena::testing
