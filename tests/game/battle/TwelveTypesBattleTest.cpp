#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/arena/PlayerSpawner.h"
#include "game/battle/Battle.h"
#include "game/battle/CirclingThumb.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/spawning/CharactersDeathChecker.h"

namespace gb::battle::test {
namespace {

using cars::CarType;

constexpr int kLongestTwelveTypeBattleFrames = 3 * 60 * 60;  // three minutes of game time

std::string ErrorLines(const gb::test::HeadlessEngine& host) {
    std::string all;
    for (const auto& line : host.log.Texts(engine::core::LogLevel::Error)) all += line + "\n";
    return all;
}

// Every car type on one arena: the player drives the type of its last crystal, and eleven bots
// on the first level's arena, grown to eleven bot spawners, drive the other eleven. From each
// seed the battle ends by itself without an error line, and every car's weapon lands at least
// one damaging hit on another car.
class TwelveTypesBattleTest : public ::testing::TestWithParam<int> {};

TEST_P(TwelveTypesBattleTest, AllTwelveTypesFightToTheEndAndEveryWeaponLandsAHit) {
    engine::core::Random::Seed(static_cast<std::uint64_t>(GetParam()));
    Battle battle{Battle::AtHome{}};
    CirclingThumb thumb{battle.host.engine->pointer()};
    battle.StartLevel(11, [](arena::LevelView& level) {
        const CarType playerType = level.PlayerSpawner()->CarType();
        std::size_t next = 0;
        for (CarType type : spawning::CharacterViewsProvider::allEnums)
            if (type != playerType && next < level.BotSpawners().size()) level.BotSpawners()[next++]->carType = type;
    });
    std::set<CarType> fielded;
    for (cars::CharacterView* car : battle.cars()) fielded.insert(car->Type());
    ASSERT_EQ(fielded.size(), spawning::CharacterViewsProvider::allEnums.size()) << "one car of each type";

    // Damaging hits landed on other cars, by the type of the car that made them.
    std::map<const combat::IHittable*, CarType> typeOf;
    for (cars::CharacterView* car : battle.cars()) typeOf[&car->Entity()] = car->Type();
    std::map<CarType, int> hitsLanded;
    for (cars::CharacterView* car : battle.cars())
        car->Entity().OnHit().Subscribe([&, struck = &car->Entity()](const combat::Hit& hit) {
            auto it = typeOf.find(hit.owner);
            if (it != typeOf.end() && hit.owner != struck && hit.damage > 0) ++hitsLanded[it->second];
        });

    auto& checker = battle.app().Resolve<spawning::CharactersDeathChecker>();
    for (int frame = 0; frame < kLongestTwelveTypeBattleFrames && checker.State() == spawning::BattleState::Running;
         ++frame) {
        thumb.Move();
        battle.Step();
    }
    EXPECT_EQ(checker.State(), spawning::BattleState::Over) << "the battle did not end within three minutes";
    for (CarType type : fielded) EXPECT_GT(hitsLanded[type], 0) << EnumToString(type) << " landed no hit";
    battle.Step(120);  // the level's end runs on: minions and bats go home
    EXPECT_EQ(battle.host.log.Count(engine::core::LogLevel::Error), 0u) << ErrorLines(battle.host);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwelveTypesBattleTest, ::testing::Values(4, 19),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace gb::battle::test
