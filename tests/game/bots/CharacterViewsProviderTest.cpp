/*
 * Tests the register of cars taking part in a battle, which keeps the player, the bots and the
 * cars still alive. Cars enter through Add, and PlaceCar does that as part of placing, while
 * MakeCar only builds a car. The register watches each accepted car's death to keep the alive list
 * current, so the tests check both the lists and the handlers left on the cars. Refused cars,
 * cleared lists and a destroyed arena must leave neither stale entries nor handlers.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/core/Error.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/movement/ArenaFixture.h"

namespace gb::driving::test {
namespace {

using cars::BotView;
using cars::CharacterView;
using cars::PlayerView;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CharacterViewsProviderTest : public ArenaFixture {};

// The player is placed first on purpose: it still comes last in the combined lists, which shows
// that the order is bots, then player, and not simply the order of placing.
TEST_F(CharacterViewsProviderTest, BotsComeInPlacingOrderThenThePlayer) {
    PlayerView& player = PlaceCar<PlayerView>("Player");
    BotView& first = PlaceCar<BotView>("First", {5, 0, 0});
    BotView& second = PlaceCar<BotView>("Second", {-5, 0, 0});
    EXPECT_EQ(views().Player(), &player);
    EXPECT_THAT(views().Bots(), ElementsAre(&first, &second));
    EXPECT_THAT(views().Characters(), ElementsAre(&first, &second, &player));
    EXPECT_THAT(views().AliveCharacters(), ElementsAre(&first, &second, &player));
}

TEST_F(CharacterViewsProviderTest, CarsLeaveTheAliveListWhenTheyDie) {
    PlayerView& player = PlaceCar<PlayerView>("Player");
    BotView& first = PlaceCar<BotView>("First", {5, 0, 0});
    BotView& second = PlaceCar<BotView>("Second", {-5, 0, 0});
    Kill(first);
    EXPECT_THAT(views().AliveCharacters(), ElementsAre(&second, &player));
    Kill(player);
    EXPECT_THAT(views().AliveCharacters(), ElementsAre(&second));
    EXPECT_THAT(views().Characters(), ElementsAre(&first, &second, &player)) << "the dead still took part";
}

// The car dies before Add, so no death event can reach the register. Add has to look at the car's
// state itself to keep the wreck off the alive list.
TEST_F(CharacterViewsProviderTest, ACarPlacedDeadIsNotAlive) {
    BotView& wreck = MakeCar<BotView>("Wreck");
    Kill(wreck);
    views().Add(wreck);
    EXPECT_THAT(views().Characters(), ElementsAre(&wreck));
    EXPECT_THAT(views().AliveCharacters(), IsEmpty());
}

TEST_F(CharacterViewsProviderTest, RemovingTheArenaEmptiesTheListsAndTheNextBattleStartsAfresh) {
    GameObject& arena = world().CreateGameObject("ArenaInstance");
    PlayerView& player = PlaceCar<PlayerView>("Player");
    BotView& bot = PlaceCar<BotView>("Bot", {5, 0, 0});
    // Parenting the cars to the arena makes them go with it when it is destroyed. The frame after
    // Destroy lets the removal happen before the lists are read.
    player.transform().SetParent(&arena.transform());
    bot.transform().SetParent(&arena.transform());
    world().Destroy(arena);
    Frames();
    EXPECT_EQ(views().Player(), nullptr);
    EXPECT_THAT(views().Characters(), IsEmpty());
    EXPECT_THAT(views().AliveCharacters(), IsEmpty());

    PlayerView& next = PlaceCar<PlayerView>("NextPlayer");
    EXPECT_EQ(views().Player(), &next) << "the gone player makes room for the next one";
    EXPECT_THAT(views().Characters(), ElementsAre(&next));
}

// Add throws for a second player and for a bot or player already listed, and the lists stay as
// they were.
TEST_F(CharacterViewsProviderTest, ASecondPlayerOrACarPlacedTwiceIsRefusedAndChangesNothing) {
    PlayerView& player = PlaceCar<PlayerView>("Player");
    BotView& bot = PlaceCar<BotView>("Bot", {5, 0, 0});
    PlayerView& intruder = MakeCar<PlayerView>("Intruder", {-5, 0, 0});
    EXPECT_THROW(views().Add(intruder), InvalidOperationError);
    EXPECT_THROW(views().Add(bot), InvalidOperationError);
    EXPECT_THROW(views().Add(player), InvalidOperationError);
    EXPECT_EQ(views().Player(), &player);
    EXPECT_THAT(views().Characters(), ElementsAre(&bot, &player));

    // Had the refused car been watched, its death would be handled here, so the alive list is
    // checked once more afterwards.
    Kill(intruder);
    EXPECT_THAT(views().AliveCharacters(), ElementsAre(&bot, &player)) << "a refused car is not watched";
}

// Fills the list to kCapacity, with the cars spaced 3 units apart. The handler count of zero shows
// that the refusal leaves no subscription behind on the extra car.
TEST_F(CharacterViewsProviderTest, ACarBeyondAFullBattleIsRefusedAndChangesNothing) {
    for (std::size_t i = 0; i < spawning::CarList::kCapacity; ++i)
        PlaceCar<BotView>("Bot" + std::to_string(i), {3.0f * static_cast<float>(i), 0, 0});
    BotView& extra = MakeCar<BotView>("Extra", {0, 0, 5});
    EXPECT_THROW(views().Add(extra), InvalidOperationError);
    EXPECT_EQ(views().Characters().size(), spawning::CarList::kCapacity);
    EXPECT_EQ(views().AliveCharacters().size(), spawning::CarList::kCapacity);
    EXPECT_EQ(extra.Entity().OnDeath().handlerCount(), 0u) << "a refused car is not watched";
}

// Clear only drops the entries and their death handlers; the cars live on. Adding the same bot
// again would throw if it were still listed.
TEST_F(CharacterViewsProviderTest, ClearForgetsEveryCarAndStopsWatchingThem) {
    PlaceCar<PlayerView>("Player");
    BotView& bot = PlaceCar<BotView>("Bot", {5, 0, 0});
    views().Clear();
    EXPECT_EQ(views().Player(), nullptr);
    EXPECT_THAT(views().Characters(), IsEmpty());
    EXPECT_EQ(bot.Entity().OnDeath().handlerCount(), 0u);
    views().Add(bot);
    EXPECT_THAT(views().Bots(), ElementsAre(&bot));
}

}  // namespace
}  // namespace gb::driving::test
