/*
 * Covers what the different locators report: which colliders they find, how many, in what order
 * and with what point and direction. The tests place cars around a locator, run Locate through a
 * helper that gathers the results, and compare the receivers or the bodies behind them. A fixture
 * car carries two receivers, an entity and a push receiver, so the result counts are usually twice
 * the number of colliders found. The trigger locator differs in that it depends on notifications
 * and therefore on physics steps between the changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/attacks/AttackFixture.h"
#include "game/attacks/CapsuleLocator.h"
#include "game/attacks/RayColliderLocator.h"
#include "game/attacks/SingleSphereLocator.h"
#include "game/attacks/SphereLocator.h"
#include "game/attacks/TriggerColliderLocator.h"
#include "game/tools/TriggerSource.h"

namespace gb::attacks::testing {
namespace {

using engine::physics::Rigidbody;

// Locate hands over results through a callback; they are copied into a list here, which stays
// empty when nothing is found.
std::vector<LocationResult> Collect(ILocator& locator) {
    std::vector<LocationResult> results;
    locator.Locate([&](const LocationResult& result) { results.push_back(result); });
    return results;
}

// The bodies behind the results, in order of first appearance.
std::vector<const engine::scene::GameObject*> BodiesOf(const std::vector<LocationResult>& results) {
    std::vector<const engine::scene::GameObject*> bodies;
    for (const auto& result : results) {
        const auto* object = &result.hittable->Transform().gameObject();
        // Only neighbouring repeats are merged: A, A, B becomes A, B, but A, B, A would stay three
        // entries. This relies on a body's receivers being reported one after the other.
        if (bodies.empty() || bodies.back() != object) bodies.push_back(object);
    }
    return bodies;
}

class LocatorTest : public AttackFixture {};

TEST_F(LocatorTest, AreaLocatorsConsiderAtMostSevenColliders) {
    // The factories return the common base type so that both kinds fit one table. Each locator is
    // created only when its factory is called, after the cars are in place.
    auto sphere = [this]() -> Locator& {
        auto& locator = MakeLocator<SphereLocator>({0, 0, 0});
        locator.mask = Cars();
        return locator;
    };
    auto capsule = [this]() -> Locator& {
        auto& locator = MakeLocator<CapsuleLocator>({0, 0, 0});
        locator.mask = Cars();
        return locator;
    };
    struct Kind {
        std::string name;
        std::function<Locator&()> make;
    };
    const std::vector<Kind> kinds = {{"sphere", sphere}, {"capsule", capsule}};
    // Eight cars, one more than the limit, stand 45 degrees apart on a circle of radius 2.
    // Neighbours are about 1.5 apart, so their unit boxes do not overlap.
    for (int i = 0; i < 8; ++i) {
        float angle = static_cast<float>(i) * 0.785398f;
        MakeCar({2 * std::cos(angle), 0, 2 * std::sin(angle)});
    }
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto results = Collect(kind.make());
        std::set<const engine::scene::GameObject*> bodies;
        for (const auto& result : results) bodies.insert(&result.hittable->Transform().gameObject());
        // Which seven cars are found is left open; only the number counts.
        EXPECT_EQ(bodies.size(), 7u);
        EXPECT_EQ(results.size(), 14u) << "each body reports its entity and its push receiver";
    }
}

TEST_F(LocatorTest, ReportsEveryReceiverOnTheBodyFromTheLocatorsPlace) {
    auto& locator = MakeLocator<SphereLocator>({1, 0, 1});
    locator.mask = Cars();
    // The offset is (3, 5, 4): about 7.07 away in space but 5 along the ground, which makes the
    // expected direction (3/5, 0, 4/5). A radius of 10 then reaches it.
    TestCar car = MakeCar({4, 5, 5});  // 3 and 4 away on the ground: the height plays no part
    car.body.SetVelocity({0, 0, 7});

    EXPECT_TRUE(Collect(locator).empty()) << "out of reach in 3D, however close on the ground";
    locator.radius = 10;
    auto results = Collect(locator);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].hittable, &car.entity) << "in component order";
    EXPECT_EQ(results[1].hittable, &car.pushable);
    for (const auto& result : results) {
        // The point is the locator's own position, not a place on the car.
        EXPECT_EQ(result.point, glm::vec3(1, 0, 1));
        EXPECT_NEAR(result.direction.x, 0.6f, 1e-5);
        EXPECT_EQ(result.direction.y, 0);
        EXPECT_NEAR(result.direction.z, 0.8f, 1e-5);
        EXPECT_NEAR(result.rbVelocity.z, 7, 1e-4);
    }
}

TEST_F(LocatorTest, AReceiverOnTheLocatorsPlaceGetsNoDirection) {
    auto& locator = MakeLocator<SphereLocator>({2, 0, 2});
    locator.mask = Cars();
    // Straight above the locator, the offset along the ground is zero; the direction must come out
    // as zero and not as the NaN of a normalised zero vector.
    MakeCar({2, 1, 2});
    auto results = Collect(locator);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].direction, glm::vec3(0));
}

TEST_F(LocatorTest, ABodyWithTwoCollidersInTheShapeIsReportedTwice) {
    auto& locator = MakeLocator<SphereLocator>({0, 0, 0});
    locator.mask = Cars();
    TestCar car = MakeCar({1, 0, 0});
    auto& second = host.world().CreateGameObject("SecondCollider");
    // The child needs the car's layer, or the locator's mask would leave its collider out.
    second.SetLayer(car.object.layer());
    second.transform().SetParent(&car.object.transform(), false);
    second.transform().SetLocalPosition({0, 0, 1});
    second.AddComponent<engine::physics::BoxCollider>();
    host.Step(2);
    // Two colliders on one body times two receivers gives four results, so receivers are not
    // merged per body.
    EXPECT_EQ(Collect(locator).size(), 4u);
}

TEST_F(LocatorTest, CollidersWithoutABodyAndOtherLayersAreSkipped) {
    auto& locator = MakeLocator<SphereLocator>({0, 0, 0});
    // The mask includes walls on purpose: the wall can then be left out only for its lack of a
    // body, while the car is left out for its layer.
    locator.mask = {engine::physics::Layers::GetMask({"Car", "Wall"})};
    auto& wall = host.world().CreateGameObject("Wall");
    wall.SetLayer(engine::physics::Layers::NameToLayer("Wall"));
    wall.AddComponent<engine::physics::BoxCollider>();
    TestCar other = MakeCar({1, 0, 0});
    other.object.SetLayer(engine::physics::Layers::NameToLayer("Bullet"));
    host.Step(2);
    EXPECT_TRUE(Collect(locator).empty());
}

TEST_F(LocatorTest, ARayFindsAtMostTwentyCollidersNearestFirst) {
    auto& locator = MakeLocator<RayColliderLocator>({0, 0, 0});
    locator.mask = Cars();
    locator.rayDistance = 100;
    std::vector<const engine::scene::GameObject*> cars;
    // Cars are created from z = 75 down to z = 3 but inserted at the front, so the list runs
    // nearest first, opposite to the order of creation. Results in creation order would fail.
    for (int i = 25; i >= 1; --i) cars.insert(cars.begin(), &MakeCar({0, 0, 3.f * static_cast<float>(i)}).object);
    MakeCar({5, 0, 10});  // beside the ray

    auto bodies = BodiesOf(Collect(locator));
    // The nearest twenty stand at z = 3 to 60; the five beyond are within the ray's 100 but over
    // the limit.
    std::vector<const engine::scene::GameObject*> nearest(cars.begin(), cars.begin() + 20);
    EXPECT_EQ(bodies, nearest);

    // The unit boxes at 3 and 6 start at 2.5 and 5.5; the third starts at 8.5, out of reach.
    locator.rayDistance = 7;  // reaches the first two only
    EXPECT_EQ(BodiesOf(Collect(locator)).size(), 2u);
    locator.transform().SetEulerAngles({0, 180, 0});  // looks the other way
    EXPECT_TRUE(Collect(locator).empty());
}

TEST_F(LocatorTest, ASingleSphereReportsOneBodyOnly) {
    auto& locator = MakeLocator<SingleSphereLocator>({0, 0, 0});
    locator.mask = Cars();
    EXPECT_TRUE(Collect(locator).empty());
    // Three cars at different distances give the locator a choice; the test accepts whichever it
    // reports, as long as it is just one.
    for (float x : {-1.f, 0.5f, 2.f}) MakeCar({x, 0, 0});
    auto results = Collect(locator);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(BodiesOf(results).size(), 1u);
}

TEST_F(LocatorTest, ATriggerLocatorKnowsWhatIsInsideAndForgetsItWhenDisabled) {
    auto& volume = host.world().CreateGameObject("Volume");
    volume.SetLayer(engine::physics::Layers::NameToLayer("Trigger"));
    volume.AddComponent<engine::physics::SphereCollider>().SetTrigger(true);
    volume.GetComponent<engine::physics::SphereCollider>()->SetRadius(2);
    auto& source = volume.AddComponent<tools::TriggerSource>();
    auto& locator = MakeLocator<TriggerColliderLocator>({0, 0, 0});
    // The source is assigned while the locator is disabled, so it is already there when the
    // locator is enabled.
    locator.SetEnabled(false);
    locator.source = engine::scene::Ref<tools::TriggerSource>(&source);
    locator.SetEnabled(true);

    TestCar car = MakeCar({0, 0, 0});
    auto& wall = host.world().CreateGameObject("StaticPost");
    // The post stands inside the volume as well, so its absence from the results is due to its
    // missing body and not to its place.
    wall.AddComponent<engine::physics::BoxCollider>();
    EXPECT_TRUE(Collect(locator).empty()) << "nothing is known before the physics reports it";
    host.Step(3);
    auto results = Collect(locator);
    ASSERT_EQ(results.size(), 2u) << "the static post has no body and is left out";
    EXPECT_EQ(results[0].hittable, &car.entity);

    // Disabling clears what is known, and enabling does not search the volume again. The car never
    // left, so no new entry is reported.
    locator.SetEnabled(false);
    locator.SetEnabled(true);
    host.Step(3);
    EXPECT_TRUE(Collect(locator).empty()) << "the car is still inside, but entered before";

    // 10 is well outside the radius of 2. The steps between the two moves let the physics notice
    // the exit; without them the car would seem never to have moved.
    car.object.transform().SetPosition({10, 0, 0});
    host.Step(3);
    car.object.transform().SetPosition({0, 0, 0});
    host.Step(3);
    EXPECT_EQ(Collect(locator).size(), 2u) << "a new entry is seen again";

    car.object.transform().SetPosition({10, 0, 0});
    host.Step(3);
    EXPECT_TRUE(Collect(locator).empty()) << "a car that left is forgotten";
}

}  // namespace
}  // namespace gb::attacks::testing
