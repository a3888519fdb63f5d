/*
 * Checks when a battle ends, how its cars are ranked and how hits and kills are scored. The
 * fixture freezes the cars and counts the LevelCompleting signals; the tests then deal damage
 * straight to the entities and step the battle so that it can react before they look. Reading the
 * ranking is not neutral: the first request fixes it until the next battle, so the moment at which
 * a test asks is part of what it tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/di/SignalBus.h"
#include "game/battle/Battle.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/combat/Hit.h"
#include "game/movement/CharacterMovement.h"
#include "game/signals/LevelCompleting.h"
#include "game/spawning/CharacterPlacement.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/spawning/CharactersDeathChecker.h"
#include "game/statemachine/StateMachine.h"

namespace gb::spawning::test {
namespace {

using battle::test::Battle;
using Ranking = std::vector<std::shared_ptr<const combat::Character>>;

// A battle whose cars stand still (their behaviour machines stopped), so that only the deaths
// the test deals happen; it counts the LevelCompleting signals.
class BattleEndTest : public ::testing::Test {
protected:
    // The count given is of bots only; the player comes on top, so the default of 3 makes four
    // characters.
    explicit BattleEndTest(int bots = 3) : battle(bots) {
        for (cars::CharacterView* car : battle.cars()) {
            car->StateMachine().Stop();
            car->CharacterMovement().Freeze();
        }
        completings = 0;
        battle.app().Resolve<engine::di::SignalBus>().Subscribe<flow::LevelCompleting>(
            std::function<void()>([this] { ++completings; }));
    }

    // Ten times the full health leaves no doubt that the hit kills, and the step after it lets the
    // battle notice the death before the caller checks anything.
    void Kill(cars::CharacterView& car) {
        combat::Hit lethal;
        lethal.damage = car.Entity().MaxHealth() * 10;
        car.Entity().TakeHit(lethal);
        battle.Step();
    }

    // Call it only after the deaths that should count, since later ones no longer change the
    // answer in the same battle.
    Ranking Placement() { return placement().GetCharacterPlacement(); }
    CharacterPlacement& placement() { return battle.app().Resolve<CharacterPlacement>(); }
    CharactersDeathChecker& checker() { return battle.app().Resolve<CharactersDeathChecker>(); }
    // Rankings hold character records, not views, and the shared pointers are compared by
    // identity.
    std::shared_ptr<const combat::Character> RecordOf(cars::CharacterView* car) { return car->Character(); }

    Battle battle;
    int completings = 0;
};

// The player dies while three bots live, so it takes place 4 of 4 and the battle ends without
// waiting for the others.
TEST_F(BattleEndTest, ThePlayersDeathEndsTheBattleAtOnceAndRanksItBehindTheLivingBots) {
    EXPECT_EQ(checker().charactersAmount(), 4);
    EXPECT_EQ(checker().State(), BattleState::Running);
    Kill(battle.player());

    EXPECT_EQ(completings, 1);
    EXPECT_EQ(checker().State(), BattleState::Over);
    const Ranking ranking = Placement();
    ASSERT_EQ(ranking.size(), 4u);
    EXPECT_EQ(ranking.back(), RecordOf(&battle.player()));
    // The order among the living bots is left open; each just has to be somewhere in the first
    // three places.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(std::find(ranking.begin(), ranking.begin() + 3, RecordOf(battle.bots()[i])), ranking.begin() + 3);
    EXPECT_EQ(placement().GetPlayerPlacements(), 4);
    const auto& views = battle.app().Resolve<CharacterViewsProvider>();
    for (cars::CharacterView* car : views.AliveCharacters())
        EXPECT_TRUE(car->IsDeactivated()) << "a living car still fights after the end";
}

// Places run against the order of death: the survivor first, then bots 2, 1 and 0. With two cars
// left the battle goes on, and the death that leaves one ends it.
TEST_F(BattleEndTest, BotsDyingInTurnLeaveThePlayerFirstThenTheLastToDie) {
    auto& bots = battle.bots();
    Kill(*bots[0]);
    Kill(*bots[1]);
    EXPECT_EQ(completings, 0) << "the battle ended with two cars still fighting";
    EXPECT_EQ(battle.app().Resolve<CharacterViewsProvider>().AliveCharacters().size(), 2u);
    Kill(*bots[2]);

    EXPECT_EQ(completings, 1);
    EXPECT_EQ(Placement(),
              (Ranking{RecordOf(&battle.player()), RecordOf(bots[2]), RecordOf(bots[1]), RecordOf(bots[0])}));
    EXPECT_EQ(placement().GetPlayerPlacements(), 1);
}

// The ranking is asked for after one death, so the second death must leave it as it was.
TEST_F(BattleEndTest, TheFirstRequestFixesTheRankingForTheRestOfTheBattle) {
    Kill(*battle.bots()[0]);
    const Ranking first = Placement();
    Kill(*battle.bots()[1]);
    EXPECT_EQ(Placement(), first);

    // The next battle ranks afresh.
    battle.StartLevel(3);
    EXPECT_TRUE(placement().DeadCharacters().empty());
    EXPECT_EQ(Placement().size(), 4u);
}

// Hits are struck straight at the entities, one grace period apart, as a weapon would land them.
TEST_F(BattleEndTest, EachCarScoresTheDamagingHitsItLandsAndTheCarsItKills) {
    auto& views = battle.app().Resolve<CharacterViewsProvider>();
    cars::CharacterView& player = battle.player();
    cars::CharacterView& bot = *battle.bots()[0];
    // A null attacker leaves the hit without an owner. The steps after each hit outlast the
    // target's grace period, which would otherwise affect the next one.
    auto strike = [this](cars::CharacterView& target, const cars::CharacterView* attacker, int damage) {
        combat::Hit hit;
        hit.damage = damage;
        hit.owner = attacker ? &attacker->Entity() : nullptr;
        target.Entity().TakeHit(hit);
        battle.Step(combat::Entity::kGraceSteps);
    };
    strike(bot, &player, 10);
    strike(bot, &player, 10);
    strike(bot, &player, 0);   // a push lands no hit
    strike(bot, nullptr, 10);  // nor does a hit nobody made
    strike(player, &bot, 10);
    // Of the four strikes on the bot only the two with both damage and an owner count; the bot's
    // single hit on the player is scored to the bot.
    EXPECT_EQ(views.ScoreOf(player).hitsLanded, 2);
    EXPECT_EQ(views.ScoreOf(bot).hitsLanded, 1);
    EXPECT_EQ(views.ScoreOf(player).kills, 0);

    // A killing hit counts twice over, as a hit landed (2 becomes 3) and as a kill. After the next
    // death the player and one bot remain, so the battle is still running when the scores are
    // read.
    strike(bot, &player, bot.Entity().MaxHealth() * 10);
    strike(*battle.bots()[1], nullptr, 1000);  // a death nobody caused is nobody's kill
    EXPECT_EQ(views.ScoreOf(player).hitsLanded, 3);
    EXPECT_EQ(views.ScoreOf(player).kills, 1);
    EXPECT_EQ(views.ScoreOf(*battle.bots()[1]).kills, 0);
    EXPECT_EQ(views.ScoreOf(*battle.bots()[2]).kills, 0);
}

// With no bots the player is the last car standing from the start, which must not be taken for the
// end of the battle.
class BattleWithoutBotsTest : public BattleEndTest {
protected:
    BattleWithoutBotsTest() : BattleEndTest(0) {}
};

TEST_F(BattleWithoutBotsTest, CountsThePlayerAloneAndEndsOnlyWhenThePlayerDies) {
    EXPECT_EQ(checker().charactersAmount(), 1);
    // Ten seconds at 60 steps a second, which the last check expects to find in Seconds().
    battle.Step(600);
    EXPECT_EQ(completings, 0);
    Kill(battle.player());
    EXPECT_EQ(completings, 1);
    EXPECT_EQ(placement().GetPlayerPlacements(), 1);
    EXPECT_GE(checker().Seconds(), 10.0f);
}

}  // namespace
}  // namespace gb::spawning::test
