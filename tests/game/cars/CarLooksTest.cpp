/*
 * Loads the car templates named in the car settings and checks them as a set: each carries its
 * expected type in the expected order, and the player and bot car of one type look the same while
 * no two types do. The tests fetch template names with PrefabList, build cars from them with Make,
 * and compare either the types or the flattened renderer lists from LookOf. An error in the host's
 * log counts as a failure, both right after loading and after a few frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/cars/CarFixture.h"

namespace gb::cars::test {
namespace {

using engine::core::LogLevel;
using ::testing::IsEmpty;

// The matchers compare by position, so this order must match both settings lists entry for entry.
constexpr CarType kAnimalTypes[] = {CarType::Bat,    CarType::Spider, CarType::Rino,  CarType::Tiger,
                                    CarType::Turtle, CarType::Monkey, CarType::Acne,  CarType::Cockroach,
                                    CarType::Cowboy, CarType::Frog,   CarType::Poppy, CarType::Siren};

std::vector<std::string> PrefabList(const char* key) {
    // A missing file or key gives an empty list instead of an exception. The tests still fail
    // then, because they compare the result with the full type table or its size.
    auto settings = engine::scene::Resources::LoadJson("Settings/CarPrefabSettings");
    if (!settings || !settings->contains(key)) return {};
    return (*settings)[key].get<std::vector<std::string>>();
}

class CarLooksTest : public CarTest {
protected:
    // A car from its template as the spawners make it, left out of the battle's list (which
    // takes one player car only).
    template <class View>
    View& Make(const std::string& prefab, glm::vec3 position) {
        engine::scene::InstantiateOptions options;
        options.position = position;
        View* view = container.InstantiatePrefab(prefab, options).GetComponent<View>();
        // Throws because gtest's ASSERT macros need a function that returns void, and this one
        // must return a reference.
        if (!view) throw std::runtime_error(prefab + " has no view");
        // The two views take different drivers, so the choice is made at compile time and each
        // instantiation compiles its own Init call only.
        if constexpr (std::is_same_v<View, PlayerView>)
            view->Init(std::make_shared<combat::Player>("Driver"));
        else
            view->Init(std::make_shared<combat::Character>(++botIds, "Bot"));
        return *view;
    }

    // Instantiates every template of a list and returns the types they carry, in order.
    template <class View>
    std::vector<CarType> SpawnAll(const std::vector<std::string>& prefabs, bool bots) {
        std::vector<CarType> types;
        float x = 0;
        for (const auto& prefab : prefabs) {
            SCOPED_TRACE(prefab);
            // x grows before use, so the cars stand at 6, 12, 18 and so on, apart from each other.
            View& view = Make<View>(prefab, {x += 6, 0, 0});
            EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
            EXPECT_NE(view.Weapon(), nullptr) << "every car carries a gun";
            EXPECT_EQ(view.IsPlayer(), !bots);
            types.push_back(view.Type());
        }
        return types;
    }
};

TEST_F(CarLooksTest, EveryPlayerTemplateLoadsWithItsTypeInTypeOrder) {
    auto prefabs = PrefabList("playerCarPrefabs");
    auto types = SpawnAll<PlayerView>(prefabs, false);
    EXPECT_THAT(types, ::testing::ElementsAreArray(kAnimalTypes));
    Frames(3);
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
}

TEST_F(CarLooksTest, EveryBotTemplateLoadsWithItsTypeInTypeOrder) {
    auto prefabs = PrefabList("botCarPrefabs");
    auto types = SpawnAll<BotView>(prefabs, true);
    EXPECT_THAT(types, ::testing::ElementsAreArray(kAnimalTypes));
    Frames(3);
    EXPECT_THAT(host.log.Texts(LogLevel::Error), IsEmpty());
}

// What a car looks like: every renderer below its model, by path, model and tint.
std::vector<std::string> LookOf(engine::scene::Transform& node, const std::string& path = "") {
    // Walks depth first, a node before its children. The starting node adds no name, so a child
    // "Body" gives "/Body" in both player and bot cars. Child order counts in the comparison,
    // positions do not.
    std::vector<std::string> look;
    if (auto* renderer = node.gameObject().GetComponent<engine::render::MeshRenderer>()) {
        const glm::vec4& c = renderer->material.color;
        look.push_back(path + " " + renderer->model + " " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                       std::to_string(c.b));
    }
    for (auto* child : node.children()) {
        auto below = LookOf(*child, path + "/" + child->gameObject().name());
        look.insert(look.end(), below.begin(), below.end());
    }
    return look;
}

TEST_F(CarLooksTest, PlayerAndBotOfATypeShareOneLookAndNoTwoTypesLookAlike) {
    auto players = PrefabList("playerCarPrefabs");
    auto bots = PrefabList("botCarPrefabs");
    // The loop indexes both lists with one counter, so unequal sizes must stop the test here.
    ASSERT_EQ(players.size(), std::size(kAnimalTypes));
    ASSERT_EQ(bots.size(), players.size());
    std::set<std::vector<std::string>> looks;
    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(players[i]);
        auto& player = Make<PlayerView>(players[i], {0, 0, 6.f * i});
        auto& bot = Make<BotView>(bots[i], {8, 0, 6.f * i});
        auto* playerModel = player.transform().Find("Model");
        auto* botModel = bot.transform().Find("Model");
        ASSERT_TRUE(playerModel && botModel);
        auto look = LookOf(*playerModel);
        EXPECT_EQ(look, LookOf(*botModel));
        // Equal looks collapse in the set: twelve types with one pair alike would leave eleven
        // entries.
        looks.insert(look);
    }
    EXPECT_EQ(looks.size(), players.size());
}

}  // namespace
}  // namespace gb::cars::test
