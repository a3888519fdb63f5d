/*
 * Tests the step from a level number to a level: the order gives the id, the configuration gives
 * the area id, and the builder loads that area's template. Also covers area ids that lead nowhere
 * or aren't plain names, and the builder's habit of keeping templates it has loaded.
 */
#include "game/arena/ArenaFixture.h"

namespace gb::arena::testing {
namespace {

using LevelBuildingTest = ArenaTest;

TEST_F(LevelBuildingTest, BuildsTheOrderedLevelWithItsArenaAndTheOrdersTutorialFlag) {
    levels::Level tutorial = builder().BuildLevel(1);
    EXPECT_EQ(tutorial.LevelNumber, 1);
    EXPECT_EQ(tutorial.Config.LevelId, "Tutorial_1");
    EXPECT_TRUE(tutorial.Config.IsTutorial);  // configured false: the order decides
    ASSERT_NE(tutorial.AreaPrefab, nullptr);
    EXPECT_EQ(PrefabArea::AreaIdOf(*tutorial.AreaPrefab), "Area_Meadow");

    levels::Level main = builder().BuildLevel(2);
    EXPECT_EQ(main.Config.LevelId, "Meadow_1");
    EXPECT_FALSE(main.Config.IsTutorial);  // configured true
    // The same pointer, not an equal copy: levels on one area share its template.
    EXPECT_EQ(main.AreaPrefab, tutorial.AreaPrefab);

    levels::Level desert = builder().BuildLevel(5);
    EXPECT_EQ(PrefabArea::AreaIdOf(*desert.AreaPrefab), "Area_Desert");
}

TEST_F(LevelBuildingTest, AMissingAreaIsReportedByItsId) {
    // The list counts from 0 and levels from 1, so index 5 belongs to level 6. The edit comes
    // after SetUp and still takes effect, because the area id is looked up when the level is
    // built.
    configs->LevelConfigs->at(5).AreaId = "Area_Nowhere";  // Snow_1, level 6
    EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { builder().BuildLevel(6); }), "Area with id Area_Nowhere wasn't found");
    // The other levels still build, each in its own area.
    EXPECT_EQ(PrefabArea::AreaIdOf(*builder().BuildLevel(5).AreaPrefab), "Area_Desert");
}

// Area ids come from remote configuration: one that is not a plain name must not reach a file,
// even one that exists and is a valid arena.
class UnsafeAreaIdTest : public ArenaTest, public ::testing::WithParamInterface<std::string> {
protected:
    // These files make the check meaningful: joined to the folder and extension, the id "a/b"
    // would name Levels/Generated/a/b.json and "." would name ..json. Both exist and hold a
    // PrefabArea, so a missing file can't be what rejects them.
    void WriteAssets() override {
        const char* arena = R"({"name": "Outside", "components": [{"type": "PrefabArea", "areaId": "Outside"}]})";
        WriteAsset("Scenes/Game.json", arena);
        WriteAsset("Levels/Generated/a/b.json", arena);
        WriteAsset("Levels/Generated/.json", arena);
        WriteAsset("Levels/Generated/..json", arena);
    }
};

TEST_P(UnsafeAreaIdTest, IsNotFound) {
    const std::string& areaId = GetParam();
    // A refused id gives the same error as an unknown area, and nothing is logged as an error on
    // the way.
    EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { builder().GetArea(areaId); }), "Area with id " + areaId + " wasn't found");
    EXPECT_EQ(host->log.Count(engine::core::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheAreasFolder, UnsafeAreaIdTest,
                         ::testing::Values("../Scenes/Game", "a/b", "..", ".", "", "/Levels/Generated/Area_Meadow",
                                           "Area_Meadow/", "..\\Scenes\\Game"));

TEST_F(LevelBuildingTest, AnAreaIsLoadedOnceForTheApplicationsRun) {
    auto first = builder().GetArea("Area_Snow");
    // With the file deleted and the resource cache emptied, only the builder's own store can still
    // supply the template. BuildLevel has to go through that same store.
    std::filesystem::remove(assets.path() / "Levels/Generated/Area_Snow.json");
    engine::scene::Resources::ClearCache();

    EXPECT_EQ(builder().GetArea("Area_Snow"), first);
    EXPECT_EQ(builder().BuildLevel(6).AreaPrefab, first);
}

}  // namespace
}  // namespace gb::arena::testing
