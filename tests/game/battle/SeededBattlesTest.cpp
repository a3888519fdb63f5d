#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/SignalBus.h"
#include "game/battle/Battle.h"
#include "game/battle/CirclingThumb.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/signals/TrackLevelCompliting.h"
#include "game/spawning/CharacterPlacement.h"
#include "game/spawning/CharactersDeathChecker.h"
#include "game/ui/LeaderboardView.h"

namespace gb::battle::test {
namespace {

using spawning::BattleState;
using Ranking = std::vector<std::shared_ptr<const combat::Character>>;

constexpr int kBattles = 50;
// The battles run in blocks, one game session each, so that the blocks can run side by side.
constexpr int kBattlesPerBlock = 10;
constexpr int kLongestBattleFrames = 7200;  // two minutes of game time
constexpr float kShortestBattle = 5;        // seconds

std::string Names(const Ranking& ranking) {
    std::string names;
    for (const auto& character : ranking) names += (names.empty() ? "" : ", ") + character->Name();
    return names;
}

// The cars still fighting, with their health and place: what a stalled battle is stuck on.
std::string StandingCars(const Battle& battle) {
    std::string standing;
    for (cars::CharacterView* car : battle.cars()) {
        if (car->Entity().IsDead()) continue;
        const glm::vec3 p = car->transform().position();
        standing += (standing.empty() ? "" : "; ") + std::string(EnumToString(car->Type())) +
                    (car == &battle.player() ? " (player) " : " ") + std::to_string(car->Entity().Health()) +
                    " hp at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.z)) + ")";
    }
    return standing;
}

// The first level played fifty times, ten battles to a game session, each battle from its own
// seed, the player's car steered by a circling thumb: every battle must end by itself, none in
// a flash, with a ranking that follows the order of death, and with bots of distinct random
// types.
class SeededBattlesTest : public ::testing::TestWithParam<int> {};

TEST_P(SeededBattlesTest, EveryBattleOfTheFirstLevelEndsByItselfAndRanksByTheOrderOfDeath) {
    Battle battle{Battle::AtHome{}};
    CirclingThumb thumb{battle.host.engine->pointer()};
    auto& checker = battle.app().Resolve<spawning::CharactersDeathChecker>();
    auto& placement = battle.app().Resolve<spawning::CharacterPlacement>();
    int playerWins = 0;
    int finishedLevels = 0;
    auto& bus = battle.app().Resolve<engine::di::SignalBus>();
    const auto reported = bus.Subscribe<flow::TrackLevelCompliting>(std::function<void()>([&] { ++finishedLevels; }));

    const int firstSeed = GetParam();
    for (int seed = firstSeed; seed < firstSeed + kBattlesPerBlock; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::core::Random::Seed(static_cast<std::uint64_t>(seed));
        battle.StartLevel(3);

        std::set<cars::CarType> types{battle.player().Type()};
        for (cars::BotView* bot : battle.bots()) types.insert(bot->Type());
        EXPECT_EQ(types.size(), 4u) << "two cars of one type";

        for (int frame = 0; frame < kLongestBattleFrames && checker.State() == BattleState::Running; ++frame) {
            thumb.Move();
            battle.Step();
        }
        ASSERT_EQ(checker.State(), BattleState::Over)
            << "the battle did not end within two minutes; still fighting: " << StandingCars(battle);
        EXPECT_GE(checker.Seconds(), kShortestBattle);

        const Ranking ranking = placement.GetCharacterPlacement();
        ASSERT_EQ(ranking.size(), 4u) << Names(ranking);
        const Ranking& dead = placement.DeadCharacters();
        const std::size_t survivors = ranking.size() - dead.size();
        for (std::size_t i = 0; i < dead.size(); ++i)
            EXPECT_EQ(ranking[survivors + i], dead[dead.size() - 1 - i])
                << "not in reverse order of death: " << Names(ranking);
        std::vector<cars::CharacterView*> alive;
        for (cars::CharacterView* car : battle.cars())
            if (!car->IsDead()) alive.push_back(car);
        ASSERT_EQ(alive.size(), survivors);
        for (cars::CharacterView* car : alive)
            EXPECT_NE(std::find(ranking.begin(), ranking.begin() + static_cast<long>(survivors), car->Character()),
                      ranking.begin() + static_cast<long>(survivors))
                << car->Character()->Name() << " survived but is not ranked among the survivors";
        const bool playerDied = battle.player().IsDead();
        EXPECT_TRUE(playerDied || survivors == 1) << "the battle ended with " << survivors << " cars alive";
        if (!playerDied) {
            EXPECT_EQ(placement.GetPlayerPlacements(), 1);
            ++playerWins;
        }
        // The level's end runs on after the battle: after its wait the game reports the finished
        // level (the analytics ask for the ranking then) and opens the result window, whose
        // leaderboard asks too. The next battle starts only once that has happened, as the Next
        // button would wait. (The first battle's window stays open, so later battles open no other.)
        for (int frame = 0; frame < kLongestBattleFrames && finishedLevels < seed - firstSeed + 1; ++frame)
            battle.Step();
        ASSERT_EQ(finishedLevels, seed - firstSeed + 1) << "the finished level was never reported";
        for (int frame = 0;
             frame < kLongestBattleFrames && !battle.host.world().FindObjectOfType<ui::LeaderboardView>(); ++frame)
            battle.Step();
        battle.Step(2);
        EXPECT_EQ(Names(placement.GetCharacterPlacement()), Names(ranking)) << "the ranking changed after it was shown";
    }
    bus.Unsubscribe<flow::TrackLevelCompliting>(reported);
    RecordProperty("player_wins", playerWins);
    EXPECT_EQ(battle.host.log.Count(engine::core::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededBattlesTest, ::testing::Range(1, kBattles + 1, kBattlesPerBlock),
                         [](const ::testing::TestParamInfo<int>& info) { return "From" + std::to_string(info.param); });

}  // namespace
}  // namespace gb::battle::test
