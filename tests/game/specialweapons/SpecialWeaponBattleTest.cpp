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

// The real game's first level with one bot of each special weapon's type, fought to its end from
// fixed seeds: it ends by itself, with no error, and every one of those weapons lands a hit.
class SpecialWeaponBattleTest : public ::testing::TestWithParam<int> {};

TEST_P(SpecialWeaponBattleTest, ABattleOfTheSpecialTypesEndsByItselfAndEveryWeaponLandsAHit) {
    engine::core::Random::Seed(static_cast<std::uint64_t>(GetParam()));
    battle::test::Battle battle{battle::test::Battle::AtHome{}};
    battle::test::CirclingThumb thumb{battle.host.engine->pointer()};
    auto& checker = battle.app().Resolve<spawning::CharactersDeathChecker>();
    const CarType types[] = {CarType::Frog, CarType::Poppy,  CarType::Siren,  CarType::Tiger,
                             CarType::Rino, CarType::Cowboy, CarType::Turtle, CarType::Monkey};
    battle.StartLevel(static_cast<int>(std::size(types)), [&](arena::LevelView& level) {
        std::size_t next = 0;
        for (arena::BotSpawner* spawner : level.BotSpawners()) spawner->carType = types[next++ % std::size(types)];
    });

    // Damaging hits landed, by the type of the car that made them.
    std::map<const combat::IHittable*, CarType> typeOf;
    for (cars::CharacterView* car : battle.cars()) typeOf[&car->Entity()] = car->Type();
    std::map<CarType, int> hitsLanded;
    for (cars::CharacterView* car : battle.cars())
        car->Entity().OnHit().Subscribe([&](const combat::Hit& hit) {
            if (auto it = typeOf.find(hit.owner); it != typeOf.end() && hit.damage > 0) ++hitsLanded[it->second];
        });
    std::set<CarType> fielded;
    for (cars::BotView* bot : battle.bots()) fielded.insert(bot->Type());
    ASSERT_EQ(fielded, std::set<CarType>(std::begin(types), std::end(types)));

    for (int frame = 0; frame < kLongestBattleFrames && checker.State() == spawning::BattleState::Running; ++frame) {
        thumb.Move();
        battle.Step();
    }
    EXPECT_EQ(checker.State(), spawning::BattleState::Over) << "the battle did not end within two minutes";
    for (CarType type : types) EXPECT_GT(hitsLanded[type], 0) << EnumToString(type) << " landed no hit";
    EXPECT_EQ(battle.host.log.Count(engine::core::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpecialWeaponBattleTest, ::testing::Values(3, 11));

}  // namespace
}  // namespace gb::specialweapons::test
