/*
 * Starts levels from home and checks which car each spawner receives, in what order the cars are
 * listed and what a failed start leaves behind. The player's car follows the last crystal's text,
 * a spawner with a type keeps it, and one set to CarType::None has a type drawn for it. A test may
 * pass a callback that alters the arena's spawners before the cars are made. StartLevel serves
 * levels that should come up, while TryStartLevel reports whether they did, with the reason sought
 * in the error log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/battle/Battle.h"
#include "game/cars/BotView.h"
#include "game/cars/CharacterView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/ICharacterManager.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/spawning/CharacterViewsProvider.h"

namespace gb::spawning::test {
namespace {

using battle::test::Battle;
using cars::CarType;
using engine::core::LogLevel;

// Puts the texts into one string, so that a single find covers all the error lines and a failing
// check can print them.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

class SpawningTest : public ::testing::Test {
protected:
    // Has to be called before the level starts, as the player's car is chosen then.
    void SetLastCrystal(const std::string& crystal) {
        battle.app().Resolve<crafting::ILastCrystalProvider>().SetLastCrystal(crystal);
    }
    // Asks the scene and not the provider, so a car the provider no longer lists is still found.
    std::size_t CarsInScene() { return battle.host.world().FindObjectsOfType<cars::CharacterView>(true).size(); }

    // Begins at home with no level running, which leaves each test free to set the crystal or the
    // seed first.
    Battle battle{Battle::AtHome{}};
};

// No crystal is set here, so the Spider is the default. The bots are listed in the order of their
// spawners, each parented to its own, and the player takes index 3 behind them.
TEST_F(SpawningTest, AFreshInstallDrivesTheSpiderAndTheCarsStandOnTheirSpawnersInOrder) {
    battle.StartLevel(3);

    const auto& views = battle.app().Resolve<CharacterViewsProvider>();
    EXPECT_EQ(battle.player().Type(), CarType::Spider);
    ASSERT_EQ(battle.bots().size(), 3u);
    const auto characters = views.Characters();
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters.back(), &battle.player()) << "the player comes after the bots";
    const auto& records = battle.app().Resolve<combat::ICharacterManager>();
    EXPECT_EQ(battle.player().Character(), records.Player());
    for (std::size_t i = 0; i < 3; ++i) {
        arena::BotSpawner& spawner = *battle.arena().BotSpawners()[i];
        EXPECT_EQ(characters[i], battle.bots()[i]);
        EXPECT_EQ(battle.bots()[i]->transform().parent(), &spawner.transform());
        // Views and records must agree index by index, or a bot would be scored under another's
        // record.
        EXPECT_EQ(battle.bots()[i]->Character(), records.Bots()[i]);
        EXPECT_EQ(battle.bots()[i]->Type(), spawner.carType) << "the chosen type is written into the spawner";
    }
    EXPECT_EQ(views.AliveCharacters().size(), 4u);
    EXPECT_EQ(battle.host.log.Count(LogLevel::Error), 0u) << Joined(battle.host.log.Texts(LogLevel::Error));
}

// The player drives the frog, one bot spawner is fixed to the frog and two choose at random.
TEST_F(SpawningTest, RandomTypesDifferFromEachOtherFromThePlayerAndFromFixedBots) {
    SetLastCrystal("Frog");
    // The types are drawn at random, so one good draw could be luck; eight seeds make that less
    // likely, and the trace names the seed that failed.
    for (int seed = 1; seed <= 8; ++seed) {
        // Seeded before the start because the draw happens during it; a given seed can then be run
        // again.
        engine::core::Random::Seed(static_cast<std::uint64_t>(seed));
        battle.StartLevel(3, [](arena::LevelView& level) {
            // None asks for a draw, and the Frog between the two drawing spawners is a type that
            // both must avoid.
            level.BotSpawners()[0]->carType = CarType::None;
            level.BotSpawners()[1]->carType = CarType::Frog;
            level.BotSpawners()[2]->carType = CarType::None;
        });
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(battle.player().Type(), CarType::Frog);
        const CarType first = battle.bots()[0]->Type(), fixed = battle.bots()[1]->Type(),
                      second = battle.bots()[2]->Type();
        EXPECT_EQ(fixed, CarType::Frog);
        EXPECT_NE(first, CarType::Frog);
        EXPECT_NE(second, CarType::Frog);
        EXPECT_NE(first, second);
        for (CarType type : {first, second})
            EXPECT_NE(std::find(CharacterViewsProvider::allEnums.begin(), CharacterViewsProvider::allEnums.end(), type),
                      CharacterViewsProvider::allEnums.end())
                << EnumToString(type) << " is not a battle car type";
    }
}

// Eleven bots and the player make twelve cars. A set drops duplicates, so its size reaches 12 only
// if no two cars share a type.
TEST_F(SpawningTest, ElevenRandomBotsTakeEveryTypeButThePlayers) {
    battle.StartLevel(11);
    std::set<CarType> types{battle.player().Type()};
    for (cars::BotView* bot : battle.bots()) types.insert(bot->Type());
    EXPECT_EQ(types.size(), 12u);
}

// Each bad arena or setting stops the level before any car is made, names what is wrong, and
// leaves no car behind.
struct BadBattle {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* lastCrystal;
    int botCount;
    // May be left empty, in which case the bot count alone makes the battle impossible.
    Battle::ArenaDressing dress;
    std::vector<std::string> named;  // what the error line must name
};

class BadBattleTest : public SpawningTest, public ::testing::WithParamInterface<BadBattle> {};

// The steps after the failed start give a car that turns up late the chance to be counted. The
// scene and the provider are both checked, since either could keep a car that the other has
// dropped.
TEST_P(BadBattleTest, TheLevelDoesNotStartHalfBuilt) {
    const BadBattle& bad = GetParam();
    SetLastCrystal(bad.lastCrystal);

    EXPECT_FALSE(battle.TryStartLevel(bad.botCount, bad.dress));
    battle.Step(2);

    EXPECT_EQ(CarsInScene(), 0u) << "a car of the failed battle is still in the scene";
    const auto& views = battle.app().Resolve<CharacterViewsProvider>();
    EXPECT_EQ(views.Player(), nullptr);
    EXPECT_TRUE(views.Characters().empty());
    const std::string errors = Joined(battle.host.log.Texts(LogLevel::Error));
    for (const auto& name : bad.named) EXPECT_NE(errors.find(name), std::string::npos) << name << " in\n" << errors;
}

// Needs an arena with at least one bot spawner; giving it a type takes that spawner out of the
// draw.
void FixFirstBot(arena::LevelView& level, CarType type) {
    level.BotSpawners()[0]->carType = type;
}

// The counts follow from twelve battle types: the player's Spider leaves eleven, so twelve random
// bots are one too many. The first two cases fail on a single wrong value instead, a type without
// a prefab in the settings and a botId of 7 in a battle of three bots.
INSTANTIATE_TEST_SUITE_P(
    Spawning, BadBattleTest,
    ::testing::Values(BadBattle{"TypeMissingFromTheSettings",
                                "Spider",
                                3,
                                [](arena::LevelView& level) { FixFirstBot(level, CarType::Simple); },
                                {"BotSpawner", "Simple", "botCarPrefabs"}},
                      BadBattle{"BotIdOutsideTheBotList",
                                "Spider",
                                3,
                                [](arena::LevelView& level) {
                                    FixFirstBot(level, CarType::Bat);
                                    level.BotSpawners()[2]->botId = 7;
                                },
                                {"botId 7"}},
                      BadBattle{
                          "MoreRandomBotsThanTypesLeft", "Spider", 12, {}, {"ExtraBotSpawner", "no car type left"}},
                      // Spider, Bat and Rino taken, ten random bots for the nine types left.
                      BadBattle{"RandomBotsBesidesFixedOnesRunOut",
                                "Spider",
                                12,
                                [](arena::LevelView& level) {
                                    FixFirstBot(level, CarType::Bat);
                                    level.BotSpawners()[1]->carType = CarType::Rino;
                                },
                                {"no car type left"}}),
    [](const ::testing::TestParamInfo<BadBattle>& info) { return std::string(info.param.name); });

// A spoilt "last_crystal" preference must not keep every level from starting: the default car
// is driven, with an error line naming the stored text.
TEST_F(SpawningTest, ALastCrystalThatIsNoCarTypeDrivesTheDefaultCarWithAnErrorLine) {
    SetLastCrystal("Dragon");
    ASSERT_TRUE(battle.TryStartLevel(3));
    EXPECT_EQ(battle.player().Type(), CarType::Spider);
    // Searched with its quotation marks, so the log has to quote the stored text itself.
    EXPECT_NE(Joined(battle.host.log.Texts(LogLevel::Error)).find("\"Dragon\""), std::string::npos);
}

// A failed start leaves the spawners as the arena had them, and the next start works.
TEST_F(SpawningTest, AFailedSpawnChangesNoSpawnerAndAFixedLevelStartsAfterwards) {
    std::vector<CarType> before;
    // The callback notes the types after its own change and before any car is made. The unusable
    // type sits on the middle spawner, so a type written into the first one ahead of the failure
    // would show as a difference.
    EXPECT_FALSE(battle.TryStartLevel(3, [&](arena::LevelView& level) {
        level.BotSpawners()[1]->carType = CarType::Base;
        for (auto* spawner : level.BotSpawners()) before.push_back(spawner->carType);
    }));
    std::vector<CarType> after;
    for (auto* spawner : battle.arena().BotSpawners()) after.push_back(spawner->carType);
    EXPECT_EQ(after, before);

    // Started without the callback, so nothing of the failed attempt may stand in the way of three
    // bots.
    EXPECT_TRUE(battle.TryStartLevel(3));
    EXPECT_EQ(battle.bots().size(), 3u);
}

}  // namespace
}  // namespace gb::spawning::test
