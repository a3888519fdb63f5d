/*
 * Exercises a car's push receiver directly, without an attack or a locator. Hits are built by hand
 * and given to it, and the tests look at the body's velocity, at its answers to the two questions
 * and at its links to the other receivers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/attacks/AttackFixture.h"

namespace gb::attacks::testing {
namespace {

using combat::DamageType;
using combat::Hit;

class PushableTest : public AttackFixture {};

// The direction is fixed along z, so a push can be read from the z velocity alone. A null owner
// stands for a hit that belongs to no one.
Hit PushFrom(const combat::IHittable* owner, float impact) {
    Hit hit;
    hit.impact = impact;
    hit.direction = {0, 0, 1};
    hit.damageType = DamageType::Collision;
    hit.owner = owner;
    return hit;
}

TEST_F(PushableTest, RaisesOnHitBeforeItPushesAtTheHitPoint) {
    TestCar car = MakeCar({0, 0, 0});
    std::vector<float> speedsSeen;
    // The listener samples the speed at the moment it is called: a 0 here, followed by 3
    // afterwards, proves the order of event and push.
    car.pushable.OnHit().Subscribe([&](const Hit&) { speedsSeen.push_back(car.body.velocity().z); });
    Hit hit = PushFrom(nullptr, 3);
    hit.hitPoint = car.body.position();
    car.pushable.TakeHit(hit);
    EXPECT_EQ(speedsSeen, std::vector<float>{0});
    EXPECT_NEAR(car.body.velocity().z, 3, 1e-4);

    car.pushable.TakeHit(PushFrom(nullptr, 0));
    EXPECT_EQ(speedsSeen.size(), 2u) << "a hit without impact is still reported";
    EXPECT_NEAR(car.body.velocity().z, 3, 1e-4) << "but pushes nothing";
}

TEST_F(PushableTest, IgnoresItsOwnersAttacksAndRefusesWhileUnpushable) {
    TestCar car = MakeCar({0, 0, 0});
    TestCar other = MakeCar({5, 0, 0});
    // The fixture makes the car's entity the owner of its push receiver, so a hit with that same
    // owner is the car's own. A hit without an owner counts as foreign.
    EXPECT_FALSE(car.pushable.CanInteract(PushFrom(&car.entity, 1)));
    EXPECT_TRUE(car.pushable.CanInteract(PushFrom(&other.entity, 1)));
    EXPECT_TRUE(car.pushable.CanInteract(PushFrom(nullptr, 1)));

    EXPECT_TRUE(car.pushable.CanTakeHit(PushFrom(&other.entity, 1)));
    car.pushable.MakeInvulnerable();
    EXPECT_FALSE(car.pushable.CanTakeHit(PushFrom(&other.entity, 1)));
    EXPECT_TRUE(car.pushable.CanInteract(PushFrom(&other.entity, 1))) << "an unpushable car still stops bullets";
    car.pushable.MakeVulnerable();
    EXPECT_TRUE(car.pushable.CanTakeHit(PushFrom(&other.entity, 1)));
}

TEST_F(PushableTest, KnowsTheOtherReceiversOnItsObjectFromTheFirstFrame) {
    TestCar car = MakeCar({0, 0, 0});
    host.Step(1);
    // The car has two receivers, and the list leaves out the one that holds it, so a single link
    // remains.
    ASSERT_EQ(car.pushable.LinkedHittables().size(), 1u);
    EXPECT_EQ(car.pushable.LinkedHittables()[0], &car.entity);
}

}  // namespace
}  // namespace gb::attacks::testing
