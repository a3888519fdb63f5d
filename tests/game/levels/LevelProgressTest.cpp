// The player's level progress and name, kept in the save by the real save pipeline across restarts.
#include <gtest/gtest.h>

#include <filesystem>

#include "LevelsTest.h"
#include "engine/core/Error.h"

namespace gb::levels::test {
namespace {

using nlohmann::json;

// A restart is a second Start on the same fixture: both applications use the same data folder, so
// the second loads what the first one wrote.
class LevelProgressTest : public LevelsTest {
protected:
    // The cast is to a reference, so a different class behind ILevelProvider throws std::bad_cast
    // at once instead of giving a null to trip over later.
    static LevelProvider& Levels(gb::test::SavesApp& app) {
        return dynamic_cast<LevelProvider&>(app.Get<ILevelProvider>());
    }
    // Looks only for the file and not its content, which is enough to show whether anything was
    // written.
    bool SaveWritten() const { return std::filesystem::exists(host.data / "save.dat"); }
};

TEST_F(LevelProgressTest, AFreshInstallStartsAtLevelOneWithThePlayerNamedYou) {
    auto app = Start();
    auto& levels = Levels(*app);

    EXPECT_EQ(levels.CurrentLevelNumber(), 1);
    EXPECT_EQ(levels.CurrentLevel().LevelNumber, 1);
    EXPECT_EQ(levels.CurrentLevel().Config.LevelId, "t1");
    EXPECT_TRUE(levels.CurrentLevel().Config.IsTutorial);
    EXPECT_EQ(app->Get<IUserDataProvider>().Name(), "YOU");
    // Starting up alone must not write a save; the file comes only with a real change.
    EXPECT_FALSE(SaveWritten());
}

TEST_F(LevelProgressTest, EveryWonLevelAdvancesTheSavedLevelOnceAndARestartContinuesThere) {
    {
        // The inner scope destroys the first application before the second starts, so level 3 can
        // only reach the second through the file.
        auto app = Start();
        auto& levels = Levels(*app);
        levels.MoveToNext();
        levels.MoveToNext();
        EXPECT_EQ(levels.CurrentLevelNumber(), 3);
        WriteRequestedSave(*app);
        // The whole block is compared, so an extra field in the saved level would fail here too.
        EXPECT_EQ(StoredBlock("LevelSave"), (json{{"Level", 3}}));
    }
    auto app = Start();
    auto& levels = Levels(*app);

    EXPECT_EQ(levels.CurrentLevelNumber(), 3);
    EXPECT_EQ(levels.CurrentLevel().Config.LevelId, "a");
    EXPECT_FALSE(levels.CurrentLevel().Config.IsTutorial);
    // Start-up builds the saved level alone. A list of {1, 3} would mean the default level was
    // built before the save was read.
    EXPECT_EQ(app->Get<TestLevelBuilder>().built, (std::vector<std::int32_t>{3}));
}

TEST_F(LevelProgressTest, MovingToTheNextLevelBuildsItSetsItAndSavesIt) {
    auto app = Start();
    auto& levels = Levels(*app);
    auto& builder = app->Get<TestLevelBuilder>();
    // Puts the player past the lists and empties the record, so only the build made by MoveToNext
    // is counted below.
    levels.MoveTo(7);
    WriteRequestedSave(*app);
    builder.built.clear();

    levels.MoveToNext();

    EXPECT_EQ(builder.built, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(levels.CurrentLevelNumber(), 8);
    EXPECT_EQ(levels.CurrentLevel().LevelNumber, 8);
    // Levels 7, 8 and 9 are b, c and d, the cycle from main level 2, so level 8 is c.
    EXPECT_EQ(levels.CurrentLevel().Config.LevelId, "c");
    WriteRequestedSave(*app);
    EXPECT_EQ(StoredBlock("LevelSave"), (json{{"Level", 8}}));
    // Another request builds a new level and changes nothing.
    EXPECT_EQ(levels.GetLevelByNumber(2).Config.LevelId, "t2");
    EXPECT_EQ(levels.CurrentLevelNumber(), 8);
}

TEST_F(LevelProgressTest, ALevelThatCannotBeBuiltLeavesTheProgressAsItWas) {
    LevelData data = ExampleLevels();
    // The ghost is the second main level, so it is level 4, and it has no entry among the
    // configurations.
    data.order.MainLevelsOrder = {"a", "ghost"};
    auto app = Start(data);
    auto& levels = Levels(*app);

    struct Case {
        int level;
        std::string message;
    };
    // The two cases fail at different steps of the build: level 4 gets its id from the order and
    // fails in the configuration lookup, level 0 is refused by the order itself.
    for (const auto& c : {Case{4, "Cannot find config for ghost"}, Case{0, "Level numbers start at 1, not 0"}}) {
        try {
            levels.MoveTo(c.level);
            ADD_FAILURE() << "moved to level " << c.level;
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        // Number and level must both be the old ones, so the build has to succeed before either is
        // changed.
        EXPECT_EQ(levels.CurrentLevelNumber(), 1);
        EXPECT_EQ(levels.CurrentLevel().Config.LevelId, "t1");
    }
    // A refused move must not ask for a save either: after a frame and a flush there is still no
    // file.
    WriteRequestedSave(*app);
    EXPECT_FALSE(SaveWritten());
}

TEST_F(LevelProgressTest, ASavedLevelTheConfigurationLostKeepsItsNumberAndTheRestOfTheSave) {
    {
        auto app = Start();
        Levels(*app).MoveTo(5);
        app->Get<IUserDataProvider>().TrySetName("Ada");
        WriteRequestedSave(*app);
    }
    LevelData data = ExampleLevels();
    data.levels = ConfigsFor({"t1", "t2", "a", "b"});  // level 5 ("c") is gone
    auto app = Start(data);
    auto& levels = Levels(*app);

    // The failure is logged and does not stop start-up, which Start checks before it returns the
    // application.
    EXPECT_TRUE(host.log.Contains("The saved level 5 cannot be built: KeyNotFoundError: Cannot find config for c"));
    EXPECT_EQ(levels.CurrentLevelNumber(), 5);
    // The number stays readable, but there is no level to hand out, so asking for it throws.
    EXPECT_THROW(levels.CurrentLevel(), InvalidOperationError);
    EXPECT_EQ(app->Get<IUserDataProvider>().Name(), "Ada");  // loaded after the level provider

    // Changing the name forces a new file to be written. Its level block must still say 5, not the
    // default 1 or the last level that can be built.
    app->Get<IUserDataProvider>().TrySetName("Bo");
    WriteRequestedSave(*app);
    EXPECT_EQ(StoredBlock("LevelSave"), (json{{"Level", 5}}));
}

TEST_F(LevelProgressTest, ANewNameIsLoggedSavedAndKeptAcrossARestart) {
    {
        auto app = Start();
        auto& user = app->Get<IUserDataProvider>();
        // The current name and an empty one are both refused, and a refusal must not request a
        // save.
        EXPECT_FALSE(user.TrySetName("YOU"));
        EXPECT_FALSE(user.TrySetName(""));
        WriteRequestedSave(*app);
        EXPECT_FALSE(SaveWritten());

        EXPECT_TRUE(user.TrySetName("Ada"));
        EXPECT_EQ(user.Name(), "Ada");
        EXPECT_TRUE(host.log.Contains("Name changed to: <color=yellow>Ada</color>"));
        WriteRequestedSave(*app);
        EXPECT_EQ(StoredBlock("User"), (json{{"Name", "Ada"}}));
    }
    auto app = Start();
    EXPECT_EQ(app->Get<UserDataProvider>().Name(), "Ada");
    // The name just loaded counts as the current one, so setting it again is no change.
    EXPECT_FALSE(app->Get<UserDataProvider>().TrySetName("Ada"));
}

}  // namespace
}  // namespace gb::levels::test
