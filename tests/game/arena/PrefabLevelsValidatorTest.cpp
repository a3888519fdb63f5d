/*
 * Compares the validator's whole report, text and order included, for small sets of levels and
 * arena templates. The fixture replaces the shipped arenas with a known set, and each test hands
 * its levels to Validate, which puts them into the shared configuration before asking for the
 * report.
 */
#include "game/arena/ArenaFixture.h"

namespace gb::arena::testing {
namespace {

const std::string kHeader = "<color=yellow>Level configs to areas prefabs matching verification:</color>\n";

// Arena templates: Area_A twice (the second a copy under another file name), Area_B, Area_Spare,
// and a template that is no arena.
class PrefabLevelsValidatorTest : public ArenaTest {
protected:
    void WriteAssets() override {
        // The shipped arenas would change the counts and add warnings, so the folder is emptied
        // first. Of the five files written below, four count as areas, because Notes has no
        // PrefabArea component.
        std::filesystem::remove_all(assets.path() / "Levels/Generated");
        // File name and area id are separate arguments, so two files can claim the same id.
        auto arena = [this](const std::string& file, const std::string& areaId) {
            WriteAsset("Levels/Generated/" + file + ".json", R"({"name": ")" + file +
                                                                 R"(", "components": [{"type": "PrefabArea", "areaId": ")" +
                                                                 areaId + R"("}]})");
        };
        arena("Area_A", "Area_A");
        arena("Area_A_Copy", "Area_A");
        arena("Area_B", "Area_B");
        arena("Area_Spare", "Area_Spare");
        WriteAsset("Levels/Generated/Notes.json", R"({"name": "Notes"})");
    }
    // Left empty because each test supplies its own levels.
    void Configure(levels::LevelBasedConfigs&) override {}

    std::string Validate(std::vector<levels::LevelConfig> levels) {
        // Must happen before validation, which reads the configuration shared with the container.
        configs->LevelConfigs = std::move(levels);
        return app->Resolve<levels::ILevelsValidator>().Validate();
    }
};

TEST_F(PrefabLevelsValidatorTest, ReportsDuplicatesMissingAreasAndUnusedTemplates) {
    // L1 matches both Area_A templates and L2 matches none, so each gets an error. L3 has exactly
    // one match and isn't mentioned. Area_Spare is the one area no level names, and that is a
    // warning, not an error.
    EXPECT_EQ(Validate({{"L1", "Area_A"}, {"L2", "Area_Missing"}, {"L3", "Area_B"}}),
              kHeader +
                  "Amount of area prefabs loaded: 4;\n"
                  "Amount of levels loaded: 3\n"
                  " <color=red>Error</color> Level config with id: <color=red>L1</color> has multiple areas id matching!\n"
                  " <color=red>Error</color> Level config with id: <color=red>L2</color> hasn't matching areas prefab "
                  "with id <color=red>Area_Missing</color>!\n"
                  " <color=yellow>Warning</color> Area prefab with id <color=yellow>Area_Spare</color> wasn't used in "
                  "current levels list.\n");
}

TEST_F(PrefabLevelsValidatorTest, EveryUnusedTemplateIsWarnedAbout) {
    // Warnings go by template and not by id: both files carrying Area_A are unused, so the same
    // line is expected twice.
    const std::string unusedA =
        " <color=yellow>Warning</color> Area prefab with id <color=yellow>Area_A</color> wasn't used in current "
        "levels list.\n";
    EXPECT_EQ(Validate({{"L1", "Area_B"}, {"L2", "Area_Spare"}}),
              kHeader + "Amount of area prefabs loaded: 4;\nAmount of levels loaded: 2\n" + unusedA + unusedA);
}

}  // namespace
}  // namespace gb::arena::testing
