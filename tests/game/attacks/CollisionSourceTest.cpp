/*
 * Checks that the trigger and collision sources pass physics notifications on to their
 * subscribers. A car starts inside a trigger volume and just above a floor, and is later switched
 * off; each listener records the colliders it was given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/attacks/AttackFixture.h"
#include "game/tools/CollisionSource.h"
#include "game/tools/TriggerSource.h"

namespace gb::attacks::testing {
namespace {

class SourceTest : public AttackFixture {};

TEST_F(SourceTest, TriggerAndContactNotificationsReachTheirListeners) {
    auto& floor = host.world().CreateGameObject("Floor");
    // The floor is 1 high and centred at -1, so its top is at -0.5, level with the underside of
    // the unit-sized car box at height 0.
    floor.transform().SetPosition({0, -1, 0});
    floor.AddComponent<engine::physics::BoxCollider>().SetSize({10, 1, 10});
    auto& contacts = floor.AddComponent<tools::CollisionSource>();
    auto& volume = host.world().CreateGameObject("Volume");
    volume.AddComponent<engine::physics::SphereCollider>().SetTrigger(true);
    auto& triggers = volume.AddComponent<tools::TriggerSource>();

    std::vector<engine::physics::Collider*> entered, left;
    std::vector<engine::physics::Collider*> touched;
    triggers.OnEnter().Subscribe([&](engine::physics::Collider& other) { entered.push_back(&other); });
    triggers.OnExit().Subscribe([&](engine::physics::Collider& other) { left.push_back(&other); });
    contacts.OnEnter().Subscribe([&](const engine::physics::Collision& c) { touched.push_back(c.collider); });

    TestCar car = MakeCar({0, 0, 0});
    // The fixture's cars float, so gravity has to be switched on for this one to press onto the
    // floor.
    car.body.SetUseGravity(true);
    auto* carCollider = car.object.GetComponent<engine::physics::Collider>();
    host.Step(30);
    // Comparing whole lists also rules out repeats: 30 steps of overlap must give a single enter
    // notification.
    EXPECT_EQ(entered, std::vector<engine::physics::Collider*>{carCollider});
    EXPECT_EQ(touched, std::vector<engine::physics::Collider*>{carCollider}) << "the falling car lands on the floor";

    // Deactivating the car, without moving it, has to count as leaving the volume.
    car.object.SetActive(false);
    host.Step(3);
    EXPECT_EQ(left, std::vector<engine::physics::Collider*>{carCollider});
}

}  // namespace
}  // namespace gb::attacks::testing
