/*
 * Covers the choice of backdrop and ring by level number, first on the settings alone and then on
 * a real arena. Levels repeat with a period one longer than the last band's end, and the first
 * band whose end reaches the remainder is taken. The arena tests write the same three bands to the
 * assets folder, create an arena for a level and read which children its roots hold afterwards.
 */
#include "game/arena/ArenaFixture.h"
#include "game/arena/LevelViewCustomizer.h"

namespace gb::arena::testing {
namespace {

// Bands ending at 0, 10 and 20: a period of 21 levels.
LevelCustomizationSettings ThreeBands() {
    return engine::serial::FromJson<LevelCustomizationSettings>(nlohmann::json::parse(R"({
        "levelWaterSettings": [
            {"levelNumber": 0, "levelLocationType": "FirstLocation", "location": "Levels/Locations/Backdrop0"},
            {"levelNumber": 10, "levelLocationType": "SecondLocation", "location": "Levels/Locations/Backdrop10"},
            {"levelNumber": 20, "levelLocationType": "ThirdLocation", "location": "Levels/Locations/Backdrop20"}],
        "levelArenaSettings": [
            {"levelNumber": 0, "levelArenaType": "FirstArena", "arena": "Levels/Arenas/Ring0"},
            {"levelNumber": 10, "levelArenaType": "SecondArena", "arena": "Levels/Arenas/Ring10"},
            {"levelNumber": 20, "levelArenaType": "ThirdArena", "arena": "Levels/Arenas/Ring20"}]})"));
}

struct BandCase {
    std::int32_t level;
    // The levelNumber of the expected band, which is the last level that band covers.
    std::int32_t bandEnd;
};

class LevelBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(LevelBandTest, PicksTheFirstBandReachingTheLevelWithinThePeriod) {
    LevelCustomizationSettings settings = ThreeBands();
    // Water and arena lists have the same ends here, so one expected value serves both lookups.
    EXPECT_EQ(settings.GetWaterSettingBy(GetParam().level).levelNumber, GetParam().bandEnd);
    EXPECT_EQ(settings.GetArenaSettingBy(GetParam().level).levelNumber, GetParam().bandEnd);
}

// The cases sit on the edges of the bands. 10 still belongs to the band ending at 10, while 11
// moves on to 20; 41 mod 21 = 20 is the last level of a period, and 42 mod 21 = 0 starts the next.
// Band 0 therefore covers just one level per period.
INSTANTIATE_TEST_SUITE_P(ThreeBands, LevelBandTest,
                         ::testing::Values(BandCase{25, 10},  // 25 mod 21 = 4
                                           BandCase{21, 0}, BandCase{42, 0}, BandCase{1, 10}, BandCase{10, 10},
                                           BandCase{11, 20}, BandCase{20, 20}, BandCase{41, 20}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(LevelCustomizationSettingsTest, ListsWithoutAUsableBandAreErrors) {
    // Default settings have empty lists, and each lookup names its own list in the error.
    LevelCustomizationSettings settings;
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { settings.GetWaterSettingBy(3); }),
              "LevelCustomizationSettings has no levelWaterSettings");
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { settings.GetArenaSettingBy(3); }),
              "LevelCustomizationSettings has no levelArenaSettings");

    // With a single band ending at -1 the period would be -1 + 1 = 0, and no remainder can be
    // taken by that, so the lookup has to throw first.
    settings.levelArenaSettings.push_back({-1, LevelArenaType::FirstArena, "Levels/Arenas/Ring0", ""});
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { settings.GetArenaSettingBy(3); }),  // a period of 0
              "LevelCustomizationSettings needs a levelNumber of 0 or more in levelArenaSettings");
}

// An arena whose backdrop and model roots hold placeholders, dressed from the three bands.
class ArenaDressingTest : public ArenaTest {
protected:
    void WriteAssets() override {
        // Replaces the shipped settings before the engine starts, so the container's settings are
        // these bands after a round trip through JSON.
        WriteAsset("Settings/LevelCustomizationSettings.json", engine::serial::ToJson(ThreeBands()).dump());
        // Each template is named after its file, so a child's name tells which band was used.
        for (const char* band : {"0", "10", "20"}) {
            WriteAsset(std::string("Levels/Locations/Backdrop") + band + ".json",
                       std::string(R"({"name": "Backdrop)") + band + R"("})");
            WriteAsset(std::string("Levels/Arenas/Ring") + band + ".json", std::string(R"({"name": "Ring)") + band + R"("})");
        }
        // The customizer finds its roots by the names given here. OldRock sits one level deeper to
        // show that whole subtrees are removed.
        WriteAsset("Levels/Generated/Area_Dressed.json", R"({"name": "Area_Dressed",
            "components": [{"type": "PrefabArea", "areaId": "Area_Dressed"},
                           {"type": "LevelViewCustomizer", "locationRoot": "Location", "arenaRoot": "Arena"}],
            "children": [
                {"name": "Location", "children": [{"name": "OldBackdrop", "children": [{"name": "OldRock"}]}]},
                {"name": "Arena", "children": [{"name": "OldRing"}]}]})");
    }

    // The names of the root's children once the frame's destruction is done.
    std::vector<std::string> DressingAt(std::int32_t levelNumber, const char* root) {
        // The level is set before the arena is created, since the dressing follows the provider's
        // current level. Creation goes through the factory and not the level parent, so each call
        // adds another arena and none is reused.
        levelProvider().MoveTo(levelNumber);
        auto& area = app->Resolve<PrefabAreaFactory>().Create(*builder().GetArea("Area_Dressed"), parent->transform());
        // Replaced placeholders remain among the children until the frame ends, so the names are
        // read after a step.
        host->Step();
        std::vector<std::string> names;
        for (auto* child : area.transform().Find(root)->children()) names.push_back(child->gameObject().name());
        return names;
    }
};

TEST_F(ArenaDressingTest, ReplacesWhatTheRootsHeldWithTheLevelsBand) {
    // 25 mod 21 = 4 falls in the band ending at 10, while 21 mod 21 = 0 below falls in the band
    // ending at 0.
    EXPECT_EQ(DressingAt(25, "Location"), std::vector<std::string>{"Backdrop10"});
    EXPECT_EQ(DressingAt(25, "Arena"), std::vector<std::string>{"Ring10"});
    EXPECT_EQ(DressingAt(21, "Location"), std::vector<std::string>{"Backdrop0"});
    // Searches the scene with all three arenas in it, so a placeholder left in one of them would
    // be found.
    EXPECT_EQ(game->Find("OldRock"), nullptr);
    EXPECT_EQ(game->Find("OldRing"), nullptr);
    EXPECT_EQ(host->log.Count(engine::core::LogLevel::Error), 0u);
}

TEST_F(ArenaDressingTest, AMissingBackdropLeavesTheRootAsItWas) {
    // Removed before the template is first needed. Level 4 is in the band ending at 10, so exactly
    // this file is asked for.
    std::filesystem::remove(assets.path() / "Levels/Locations/Backdrop10.json");
    EXPECT_EQ(DressingAt(4, "Location"), std::vector<std::string>{"OldBackdrop"});
    // The failure is logged and not thrown, so the arena is still created and keeps its old
    // backdrop.
    EXPECT_TRUE(host->log.ContainsPart("Template Levels/Locations/Backdrop10 wasn't found"));
}

}  // namespace
}  // namespace gb::arena::testing
