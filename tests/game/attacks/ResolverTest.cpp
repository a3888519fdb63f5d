/*
 * Tests the whole path of an attack: a locator finds receivers, the attacker supplies the values,
 * and the resolver applies them and returns the receivers that interacted. Most tests let the
 * cars' spawn grace pass first, because entities would refuse the hits otherwise, and then compare
 * health or velocity with the configured damage and impact.
 */
#include <gtest/gtest.h>

#include "game/attacks/AttackFixture.h"
#include "game/attacks/SingleAttackResolver.h"
#include "game/attacks/SingleSphereLocator.h"
#include "game/attacks/SphereLocator.h"

namespace gb::attacks::testing {
namespace {

using combat::DamageType;

class ResolverTest : public AttackFixture {};

TEST_F(ResolverTest, AnAttackThatFindsOnlyItsOwnCarHitsNothing) {
    TestCar own = MakeCar({0, 0, 0});
    // Without this wait the car's health would stay at 100 because of the grace, whether or not
    // the attack recognised its owner.
    PassGrace();
    auto& locator = MakeLocator<SphereLocator>({0, 0, 1});
    locator.mask = Cars();
    auto& resolver = ArmLocator(locator, AttackerConfiguration(20, 0, 5, DamageType::Collision, &own.entity));

    AttackResult result = resolver.Resolve();
    EXPECT_FALSE(result.HasHits());
    EXPECT_EQ(own.entity.Health(), 100);
    EXPECT_EQ(own.body.velocity(), glm::vec3(0));
}

TEST_F(ResolverTest, ListsEveryInteractingReceiverEvenWhenItRefusesTheHit) {
    // This car stands far out of reach and serves only as the owner, so none of the three targets
    // counts as attacking itself.
    TestCar attackerCar = MakeCar({20, 0, 0});
    TestCar immune = MakeCar({1, 0, 0});
    immune.entity.immuneTo = DamageType::Normal;
    TestCar fresh = MakeCar({-1, 0, 0});
    // The order matters: the cars made before this line are past their grace, the one made after
    // it is still protected.
    PassGrace();
    TestCar justSpawned = MakeCar({0, 0, 1});  // still within its first physics steps
    auto& locator = MakeLocator<SphereLocator>({0, 0, 0});
    locator.mask = Cars();
    auto& resolver = ArmLocator(locator, AttackerConfiguration(25, 0, 0, DamageType::Normal, &attackerCar.entity));

    AttackResult first = resolver.Resolve();
    EXPECT_EQ(first.allHittables.size(), 6u) << "three cars, each with an entity and a push receiver";
    EXPECT_EQ(immune.entity.Health(), 100);
    EXPECT_EQ(justSpawned.entity.Health(), 100);
    // Only this car takes the damage, 100 - 25 = 75, although all three appear in the result.
    EXPECT_EQ(fresh.entity.Health(), 75);

    AttackResult again = resolver.Resolve();  // same step: the hit car is within its grace now
    EXPECT_EQ(again.allHittables.size(), 6u);
    // A second accepted hit would have left 50.
    EXPECT_EQ(fresh.entity.Health(), 75);
}

TEST_F(ResolverTest, APushChangesVelocityByTheSameAmountWhateverTheMass) {
    TestCar attackerCar = MakeCar({20, 0, 0});
    TestCar light = MakeCar({2, 0, 0}, 1);
    // With the mass taken into account, this car would reach only 4 * 2 / 25 = 0.32 instead of 8.
    TestCar heavy = MakeCar({-2, 0, 0}, 25);
    light.pushable.impactCoef = 1;
    heavy.pushable.impactCoef = 2;
    PassGrace();
    auto& locator = MakeLocator<SphereLocator>({0, 0, 0});
    locator.mask = Cars();
    auto& resolver = ArmLocator(locator, AttackerConfiguration(0, 0, 4, DamageType::Collision, &attackerCar.entity));

    resolver.Resolve();
    EXPECT_NEAR(light.body.velocity().x, 4, 1e-3) << "away from the locator, along the ground";
    EXPECT_NEAR(heavy.body.velocity().x, -8, 1e-3) << "impactCoef scales the push; the mass does not";
    EXPECT_NEAR(light.body.velocity().y, 0, 1e-4);
}

TEST_F(ResolverTest, TheSingleResolverStrikesOneBody) {
    TestCar attackerCar = MakeCar({20, 0, 0});
    TestCar a = MakeCar({1, 0, 0});
    TestCar b = MakeCar({-1, 0, 0});
    PassGrace();
    auto& locator = MakeLocator<SingleSphereLocator>({0, 0, 0});
    locator.mask = Cars();
    // The parts are wired by hand because ArmLocator adds a StandardAttackResolver, while this
    // resolver's reference is to a SingleColliderLocator.
    auto& attacker = locator.gameObject().AddComponent<SimpleAttacker>();
    attacker.ApplyConfiguration(AttackerConfiguration(10, 0, 0, DamageType::Lightning, &attackerCar.entity));
    auto& resolver = locator.gameObject().AddComponent<SingleAttackResolver>();
    resolver.attacker = engine::scene::Ref<Attacker>(&attacker);
    resolver.locator = engine::scene::Ref<SingleColliderLocator>(&locator);

    AttackResult result = resolver.Resolve();
    EXPECT_EQ(result.allHittables.size(), 2u);
    // Either car may be the one struck, so the sum is checked: 200 - 10 = 190. Hitting both would
    // give 180.
    EXPECT_EQ(a.entity.Health() + b.entity.Health(), 190);
}

TEST_F(ResolverTest, AResolverWithoutItsPartsSaysWhatIsMissing) {
    auto& go = host.world().CreateGameObject("Unwired");
    // Neither the attacker nor the locator is assigned; resolving must end in the engine's own
    // exception type.
    auto& resolver = go.AddComponent<StandardAttackResolver>();
    EXPECT_THROW(resolver.Resolve(), NullReferenceError);
}

}  // namespace
}  // namespace gb::attacks::testing
