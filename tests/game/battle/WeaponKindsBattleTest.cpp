#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/battle/Battle.h"
#include "game/battle/CirclingThumb.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/spawning/CharactersDeathChecker.h"
#include "game/weapons/Weapon.h"

namespace gb::battle::test {
namespace {

using cars::CarType;

constexpr int kLongestBattleFrames = 7200;  // two minutes of game time

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// The homing spider and acne, the bat pair and the cockroach swarm as the four bots of the first
// level, each battle from its own seed: every battle ends by itself without an error, and every
// bot's weapon was used in it.
class WeaponKindsBattleTest : public ::testing::TestWithParam<int> {};

TEST_P(WeaponKindsBattleTest, TheSpiderAcneBatAndCockroachBotsFightToTheEndWithoutErrors) {
    Battle battle{Battle::AtHome{}};
    CirclingThumb thumb{battle.host.engine->pointer()};
    engine::core::Random::Seed(static_cast<std::uint64_t>(GetParam()));
    const std::vector<CarType> types{CarType::Spider, CarType::Acne, CarType::Bat, CarType::Cockroach};
    battle.StartLevel(static_cast<int>(types.size()), [&](arena::LevelView& level) {
        const auto spawners = level.BotSpawners();
        for (std::size_t i = 0; i < spawners.size() && i < types.size(); ++i) spawners[i]->carType = types[i];
    });
    std::vector<CarType> fielded;
    for (cars::BotView* bot : battle.bots()) fielded.push_back(bot->Type());
    ASSERT_EQ(fielded, types);

    auto& checker = battle.app().Resolve<spawning::CharactersDeathChecker>();
    for (int frame = 0; frame < kLongestBattleFrames && checker.State() == spawning::BattleState::Running; ++frame) {
        thumb.Move();
        battle.Step();
    }
    EXPECT_EQ(checker.State(), spawning::BattleState::Over) << "the battle did not end within two minutes";
    for (cars::BotView* bot : battle.bots())
        EXPECT_GT(bot->Weapon()->LastAttackTime(), 0) << EnumToString(bot->Type()) << " never attacked";
    battle.Step(120);  // the level's end runs on: minions and bats go home
    EXPECT_EQ(battle.host.log.Count(engine::core::LogLevel::Error), 0u)
        << Lines(battle.host.log.Texts(engine::core::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WeaponKindsBattleTest, ::testing::Values(3, 14, 27),
                         [](const ::testing::TestParamInfo<int>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace gb::battle::test
