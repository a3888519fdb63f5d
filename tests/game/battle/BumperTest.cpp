#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/attacks/SphereLocator.h"
#include "game/battle/Battle.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/combat/Pushable.h"
#include "game/movement/CharacterMovement.h"
#include "game/statemachine/StateMachine.h"

namespace gb::battle::test {
namespace {

// Who a car's receivers heard from, hit by hit.
struct Received {
    std::vector<const combat::IHittable*> owners;

    void Watch(cars::CharacterView& car) {
        auto record = [this](const combat::Hit& hit) { owners.push_back(hit.owner); };
        car.Entity().OnHit().Subscribe(record);
        car.Pushable().OnHit().Subscribe(record);
    }
};

// The player's car with its bumper's reach grown over its own body and over a bot standing
// right ahead of it. Both cars are held still, their behaviour machines stopped, so nothing
// but the player's bumper strikes: bumpers work whatever the car's state.
TEST(BumperTest, ACarsBumperStrikesOnBehalfOfItsCarAndNeverHitsTheCarItself) {
    Received byPlayer, byBot;  // outlives the cars it listens to
    Battle battle{1};
    cars::PlayerView& player = battle.player();
    cars::BotView& bot = *battle.bots().front();
    auto& reach = *player.transform().Find("Bumper")->gameObject().GetComponent<attacks::SphereLocator>();
    reach.radius = 3;
    bot.transform().SetPosition(player.transform().position() + player.transform().forward() * 3.5f);
    bot.transform().SetRotation(player.transform().rotation());
    for (cars::CharacterView* car : battle.cars()) {
        car->StateMachine().Stop();
        car->CharacterMovement().Freeze();
    }
    byPlayer.Watch(player);
    byBot.Watch(bot);

    battle.Step(60);

    EXPECT_TRUE(byPlayer.owners.empty()) << "the bumper struck its own car " << byPlayer.owners.size() << " times";
    ASSERT_FALSE(byBot.owners.empty()) << "the bumper never reached the car ahead";
    for (const combat::IHittable* owner : byBot.owners)
        EXPECT_EQ(owner, static_cast<const combat::IHittable*>(&player.Entity()));
}

}  // namespace
}  // namespace gb::battle::test
