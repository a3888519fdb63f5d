/*
 * Checks that the registry lists entities in creation order, announces each new one, and empties
 * when a level ends. Entities come from the fixture's MakeEntity, which injects and then activates
 * them, and the level endings are signals fired on the same bus the provider shares. One test
 * leaves the container out to show that an entity also works without a registry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/CombatFixture.h"

namespace gb::combat::testing {
namespace {

class EntityProviderTest : public CombatTest {};

TEST_F(EntityProviderTest, EntitiesRegisterWhenCreatedInCreationOrderWithFullHealth) {
    std::vector<std::string> announced;
    provider().OnNewEntity().Subscribe([&](Entity& entity) {
        announced.push_back(entity.gameObject().name() + " " + std::to_string(entity.Health()));
    });

    // The announcement reads 30 rather than the default 100, so the entity registers only after
    // its setup has run.
    Entity& first = MakeEntity("Bat", [](Entity& e) { e.SetMaxHealth(30); });
    Entity& second = MakeEntity("Frog");

    EXPECT_EQ(announced, (std::vector<std::string>{"Bat 30", "Frog 100"}));
    EXPECT_EQ(provider().Entities(), (std::vector<Entity*>{&first, &second}));
}

TEST_F(EntityProviderTest, EveryLevelEndingSignalEmptiesTheListAndLaterEntitiesStartANewOne) {
    const std::vector<std::pair<std::string, std::function<void()>>> endings = {
        {"LevelCompleting", [this] { bus().Fire(flow::LevelCompleting{}); }},
        {"LevelFailing", [this] { bus().Fire(flow::LevelFailing{}); }},
        {"LevelRestarting", [this] { bus().Fire(flow::LevelRestarting{}); }}};
    for (const auto& [name, fire] : endings) {
        MakeEntity("Bat");
        MakeEntity("Frog");
        fire();
        EXPECT_TRUE(provider().Entities().empty()) << name;

        Entity& next = MakeEntity("Rino");
        EXPECT_EQ(provider().Entities(), (std::vector<Entity*>{&next})) << name;
        // Empties the list again, so that the next round of the loop starts without the Rino of
        // this one.
        fire();
    }
}

TEST_F(EntityProviderTest, DestroyedEntitiesLeaveTheListButDeadOnesStay) {
    Entity& bat = MakeEntity("Bat");
    Entity& frog = MakeEntity("Frog");
    Entity& rino = MakeEntity("Rino");
    // New entities refuse hits during their first physics steps, so without this wait the Rino
    // would survive.
    PassGrace();
    Apply(rino, Damage(1000));
    ASSERT_TRUE(rino.IsDead());

    host.world().Destroy(frog.gameObject());
    // The list is read after a full frame, once the destruction has taken effect.
    host.Step();

    EXPECT_EQ(provider().Entities(), (std::vector<Entity*>{&bat, &rino}));
    Entity& tiger = MakeEntity("Tiger");
    EXPECT_EQ(provider().Entities(), (std::vector<Entity*>{&bat, &rino, &tiger}));
}

TEST(EntityWithoutContainerTest, WorksOutsideABattleRegistry) {
    gb::test::HeadlessEngine host;
    auto& entity = host.world().CreateGameObject("Dummy").AddComponent<Entity>();
    EXPECT_EQ(entity.Health(), 100);
    // The start-up grace holds here too, since no physics step has passed yet.
    EXPECT_FALSE(entity.CanTakeHit(Damage(1)));
}

}  // namespace
}  // namespace gb::combat::testing
