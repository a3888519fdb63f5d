#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/battle/Battle.h"
#include "game/battle/CirclingThumb.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/spawning/CharactersDeathChecker.h"

namespace gb::specialweapons::test {
namespace {

using cars::CarType;

constexpr int kLongestBattleFrames = 7200;  // two minutes of game time

// The real game's first level with one bot of each special weapon's type (seven bots, the
// eighth type is the player's when it is one of them), fought to its end from fixed seeds.
class SpecialWeaponBattleTest : public ::testing::TestWithParam<int> {};

TEST_P(SpecialWeaponBattleTest, ABattleOfTheSpecialTypesEndsByItselfWithoutErrors) {
    engine::core::Random::Seed(static_cast<std::uint64_t>(GetParam()));
    battle::test::Battle battle{battle::test::Battle::AtHome{}};
    battle::test::CirclingThumb thumb{battle.host.engine->pointer()};
    auto& checker = battle.app().Resolve<spawning::CharactersDeathChecker>();
    const CarType types[] = {CarType::Frog, CarType::Poppy,  CarType::Siren,  CarType::Tiger,
                             CarType::Rino, CarType::Cowboy, CarType::Turtle, CarType::Monkey};
    battle.StartLevel(7, [&](arena::LevelView& level) {
        std::size_t next = 0;
        for (arena::BotSpawner* spawner : level.BotSpawners()) spawner->carType = types[next++ % std::size(types)];
    });

    std::map<CarType, int> hitsTaken;
    for (cars::CharacterView* car : battle.cars())
        car->Entity().OnHit().Subscribe([&hitsTaken, type = car->Type()](const combat::Hit& hit) {
            if (hit.damage > 0) ++hitsTaken[type];
        });
    std::set<CarType> fielded;
    for (cars::CharacterView* car : battle.cars()) fielded.insert(car->Type());
    EXPECT_GE(fielded.size(), 7u);

    for (int frame = 0; frame < kLongestBattleFrames && checker.State() == spawning::BattleState::Running; ++frame) {
        thumb.Move();
        battle.Step();
    }
    EXPECT_EQ(checker.State(), spawning::BattleState::Over) << "the battle did not end within two minutes";
    int totalHits = 0;
    for (const auto& [type, hits] : hitsTaken) totalHits += hits;
    EXPECT_GT(totalHits, 0);
    EXPECT_EQ(battle.host.log.Count(engine::core::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpecialWeaponBattleTest, ::testing::Values(3, 11));

}  // namespace
}  // namespace gb::specialweapons::test
