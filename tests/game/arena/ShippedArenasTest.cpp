/*
 * Runs the shipped level configuration, areas and customisation templates through the services
 * that consume them, so a data file that no longer fits the code fails here. The fixture copies
 * the real Configs folder into its own asset directory and parses it into the level configuration
 * before the levels are built. The tests then compare that configuration with the area files and
 * the playing order, instantiate each area to measure its layout, and instantiate the
 * customisation templates. The scene test at the end stands apart: it reads the JSON directly and
 * starts no engine.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include "engine/render/MeshRenderer.h"
#include "game/arena/ArenaFixture.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/arena/PlayerSpawner.h"

namespace gb::arena::testing {
namespace {
using engine::render::MeshRenderer;

// The shipped arenas with the shipped level configuration.
class ShippedArenasTest : public ArenaTest {
protected:
    void WriteAssets() override {
        // Called without the recursive option, copy takes only the files directly inside Configs;
        // a nested folder would be left out without an error.
        std::filesystem::copy(test::HeadlessEngine::DefaultAssets() / "Configs", assets.path() / "Configs");
    }
    void Configure(levels::LevelBasedConfigs& shipped) override {
        // LevelConfigs is optional, so it has to hold a list before the loop appends to it;
        // emplace also drops any earlier content.
        shipped.LevelConfigs.emplace();
        // Files are routed by name after parsing, so a text that matches neither test below must
        // still be valid JSON although its content is ignored.
        for (const auto& [name, text] : engine::scene::Resources::LoadAllText("Configs/")) {
            auto json = engine::serial::ParseJson(text);
            if (name == "levels_order") shipped.LevelsOrder = engine::serial::FromJson<levels::StraightLevelsOrder>(json);
            // The underscore keeps the branches apart: "levels_order" has an "s" where this prefix
            // has "_", so the order file is never read as a list of levels.
            if (name.starts_with("level_"))
                for (auto& level : engine::serial::FromJson<std::vector<levels::LevelConfig>>(json))
                    shipped.LevelConfigs->push_back(level);
        }
    }

    static std::vector<std::string> ShippedAreaFiles() {
        std::vector<std::string> names;
        // The stem drops the extension, so "Area_Snow.json" would give "Area_Snow". Nothing
        // filters by type, so each extra entry in the folder counts as an area.
        for (const auto& entry : std::filesystem::directory_iterator(test::HeadlessEngine::DefaultAssets() / "Levels/Generated"))
            names.push_back(entry.path().stem().string());
        // Directory iteration has no defined order; sorting makes the result comparable with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ShippedArenasTest, TheLevelConfigurationAndTheArenasMatchExactly) {
    // The expected names are in sorted order. A new area has to be added here and in the count of
    // 4 in the text below.
    EXPECT_EQ(ShippedAreaFiles(), (std::vector<std::string>{"Area_Desert", "Area_Meadow", "Area_Snow", "Area_Volcano"}));
    // The whole text is compared, line breaks included. Only the number of levels is taken from
    // the loaded data.
    EXPECT_EQ(app->Resolve<levels::ILevelsValidator>().Validate(),
              "<color=yellow>Level configs to areas prefabs matching verification:</color>\n"
              "Amount of area prefabs loaded: 4;\n"
              "Amount of levels loaded: " +
                  std::to_string(configs->LevelConfigs->size()) + "\n");
    // Each level number builds the level the order names, in the area its configuration names.
    const auto& order = *configs->LevelsOrder;
    // Tutorial levels come first and main levels follow, so level number n is expected at index n
    // - 1: number 1 is played[0].
    std::vector<std::string> played = order.TutorialLevelsOrder;
    played.insert(played.end(), order.MainLevelsOrder.begin(), order.MainLevelsOrder.end());
    auto configuredArea = [&](const std::string& levelId) {
        for (const auto& config : *configs->LevelConfigs)
            if (config.LevelId == levelId) return config.AreaId;
        // An unknown id yields a text that shows up in the failed comparison. Both returns must
        // have the type std::string for the lambda's return type to be deduced.
        return std::string("no level ") + levelId;
    };
    for (std::int32_t number = 1; number <= 40; ++number) {
        SCOPED_TRACE(number);
        const levels::Level level = builder().BuildLevel(number);
        if (number <= std::int32_t(played.size())) {
            EXPECT_EQ(level.Config.LevelId, played[number - 1]);
        } else {  // past the list the main levels cycle
            // Past the list only membership is checked: the level must be one of the main levels,
            // but the order in which they come round is not fixed here.
            EXPECT_NE(std::find(order.MainLevelsOrder.begin(), order.MainLevelsOrder.end(), level.Config.LevelId),
                      order.MainLevelsOrder.end())
                << level.Config.LevelId;
        }
        // This one is an ASSERT because the next line dereferences the prefab.
        ASSERT_NE(level.AreaPrefab, nullptr);
        EXPECT_EQ(PrefabArea::AreaIdOf(*level.AreaPrefab), configuredArea(level.Config.LevelId));
    }
}

TEST_F(ShippedArenasTest, EveryArenaIsARoundFloorWithSpawnersFacingItsCentre) {
    // Collects one radius per arena. Equal values merge in a set, so its final size shows whether
    // all of them differ.
    std::set<float> radii;
    for (const std::string& areaId : ShippedAreaFiles()) {
        SCOPED_TRACE(areaId);
        auto& area = app->Resolve<PrefabAreaFactory>().Create(*builder().GetArea(areaId), parent->transform());
        EXPECT_EQ(area.areaId, areaId);
        auto* view = area.gameObject().GetComponent<LevelView>();
        ASSERT_NE(view, nullptr);
        radii.insert(view->LevelRadius);
        EXPECT_GE(view->LevelRadius, 10);
        EXPECT_LE(view->LevelRadius, 15);

        std::vector<engine::scene::Transform*> spawns;
        ASSERT_NE(view->PlayerSpawner(), nullptr);
        spawns.push_back(&view->PlayerSpawner()->transform());
        EXPECT_GE(view->BotSpawners().size(), 3u);
        EXPECT_LE(view->BotSpawners().size(), 5u);
        for (std::size_t i = 0; i < view->BotSpawners().size(); ++i) {
            // A spawner's botId has to equal its index in the list, so reordering the spawners in
            // an area without renumbering them fails.
            EXPECT_EQ(view->BotSpawners()[i]->botId, int(i));
            spawns.push_back(&view->BotSpawners()[i]->transform());
        }
        glm::vec3 centre = area.transform().position();
        for (auto* spawn : spawns) {
            SCOPED_TRACE(spawn->gameObject().name());
            // Height is dropped, so the distances and the facing below are measured along the
            // ground. With a radius of 12, a spawn must lie more than 6 and less than 10 from the
            // centre.
            glm::vec3 inward = centre - spawn->position();
            inward.y = 0;
            EXPECT_LT(glm::length(inward), view->LevelRadius - 2);  // a car's length from the rim at least
            EXPECT_GT(glm::length(inward), view->LevelRadius / 2);
            // A dot product above 0.99 allows about 8 degrees off the centre. A spawn exactly at
            // the centre would normalise a zero vector to NaN, which fails this comparison too.
            EXPECT_GT(glm::dot(spawn->forward(), glm::normalize(inward)), 0.99f);
        }

        // Dressed for the level, and every model there is.
        EXPECT_EQ(area.transform().Find("Location")->childCount(), 1);
        // The rim is fetched with GetChild(0) further down, so the test must stop here if the
        // arena has no child.
        ASSERT_EQ(area.transform().Find("Arena")->childCount(), 1);
        for (auto* renderer : area.gameObject().GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_NE(renderer->mesh(), nullptr) << renderer->model;
        // The rim is scaled to the arena's radius: it surrounds the floor closely.
        auto* rim = area.transform().Find("Arena")->GetChild(0)->gameObject().GetComponent<MeshRenderer>();
        ASSERT_NE(rim, nullptr);
        // The limits are compared with the radius itself, with no centre subtracted, so they suit
        // a rim centred on the origin. For a radius of 12, the largest x must lie between 12 and
        // 15 and the smallest z below -12.
        auto bounds = rim->bounds();
        EXPECT_GT(bounds.max().x, view->LevelRadius);
        EXPECT_LT(bounds.max().x, view->LevelRadius + 3);
        EXPECT_LT(bounds.min().z, -view->LevelRadius);
        // Each arena is removed, and the host stepped once, before the next one is created under
        // the same parent.
        area.gameObject().world().Destroy(area.gameObject());
        host->Step();
    }
    EXPECT_EQ(radii.size(), ShippedAreaFiles().size());  // each arena has its own size
    EXPECT_EQ(host->log.Count(engine::core::LogLevel::Error), 0u);
}

TEST_F(ShippedArenasTest, EveryBandOfTheCustomisationDressesCleanly) {
    auto& settings = app->Resolve<LevelCustomizationSettings>();
    // With an empty list the loop below would have nothing to check for that kind of band, so the
    // test stops instead of passing without a look at it.
    ASSERT_FALSE(settings.levelWaterSettings.empty());
    ASSERT_FALSE(settings.levelArenaSettings.empty());
    std::vector<std::string> templates;
    for (auto& band : settings.levelWaterSettings) templates.push_back(band.location);
    // Both kinds go into one list, so the uniqueness check at the end also fails if a water band
    // and an arena band name the same template.
    for (auto& band : settings.levelArenaSettings) templates.push_back(band.arena);
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        engine::scene::InstantiateOptions under;
        under.parent = &parent->transform();
        auto& copy = app->InstantiatePrefab(path, under);
        auto renderers = copy.GetComponentsInChildren<MeshRenderer>(true);
        EXPECT_FALSE(renderers.empty());
        for (auto* renderer : renderers) EXPECT_NE(renderer->mesh(), nullptr) << renderer->model;
    }
    // Distinct looks: no two bands of a list share a template.
    EXPECT_EQ(std::set<std::string>(templates.begin(), templates.end()).size(), templates.size());
    EXPECT_EQ(host->log.Count(engine::core::LogLevel::Error), 0u);
}

TEST(ShippedGameSceneTest, HostsTheArenaParent) {
    // If the file cannot be opened, the parser meets empty input and throws, which fails the test.
    std::ifstream file(test::HeadlessEngine::DefaultAssets() / "Scenes/Game.json");
    auto scene = nlohmann::json::parse(file);
    // Each comparison below adds 0 or 1. Objects without components and components without a type
    // fall back to empty defaults and add nothing.
    int parents = 0;
    for (auto& object : scene["objects"])
        for (auto& component : object.value("components", nlohmann::json::array()))
            parents += component.value("type", "") == "PrefabLevelParent";
    EXPECT_EQ(parents, 1);
}

}  // namespace
}  // namespace gb::arena::testing
