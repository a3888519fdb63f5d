/*
 * Checks that the bounds pull bodies beyond a radius back onto it within a physics step. Cars are
 * held without the tests registering them, while creatures must be added to the shared registry,
 * which the tests reach through the container. Bodies start at rest, so a change of position shows
 * the bounds at work.
 */
#include <glm/geometric.hpp>
#include <ostream>

#include "ArenaFixture.h"
#include "game/arenabounds/RoundBounds.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"

namespace gb::driving::test {
namespace {

using engine::physics::Rigidbody;

class RoundBoundsTest : public ArenaFixture {
protected:
    arena::RoundBounds& AddBounds(float radius) {
        GameObject& object = Inactive("Bounds");
        auto& bounds = object.AddComponent<arena::RoundBounds>();
        // Set before activation, so that the bounds start with their final radius; a zero is
        // reported in the log.
        bounds.radius = radius;
        Activate(object);
        return bounds;
    }
    // A body at rest that nothing but the bounds moves.
    Rigidbody& Creature(glm::vec3 position) {
        GameObject& object = Inactive("Creature", position);
        Rigidbody& body = AddBody(object);
        object.AddComponent<engine::physics::BoxCollider>().SetSize(glm::vec3(0.2f));
        Activate(object);
        return body;
    }
    arena::CreaturesToHoldInBounds& creatures() { return container.Resolve<arena::CreaturesToHoldInBounds>(); }
};

struct BoundsCase {
    const char* name;
    glm::vec3 start;
    float radius;
    // Where the creature should be after the step; the car is expected at the mirrored point.
    glm::vec3 held;
};
// GoogleTest finds this by its name and parameter types, and prints the case's name instead of its
// raw bytes.
void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundBoundsCaseTest : public RoundBoundsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(RoundBoundsCaseTest, BodiesBeyondTheRadiusGoBackOntoItInTheSameStep) {
    const auto& c = GetParam();
    AddBounds(c.radius);
    Rigidbody& minion = Creature(c.start);
    creatures().Add(minion);
    auto& bot = PlaceCar<cars::BotView>("Bot", -c.start);  // on the other side, out of the creature's way

    PhysicsSteps();
    EXPECT_NEAR(glm::distance(minion.position(), c.held), 0, 1e-2f) << "creature";
    EXPECT_NEAR(glm::distance(bot.Rigidbody().position(), -c.held), 0, 1e-2f) << "car";
}

// A body outside is scaled toward the centre by radius / distance. "Outside" is 13 away, so 10 /
// 13 takes (12, 0, 5) to (9.2308, 0, 3.8462). "HighUpCountsToo" is 10 away only if height is
// included, and is halved to (3, 4, 0).
INSTANTIATE_TEST_SUITE_P(Places, RoundBoundsCaseTest,
                         ::testing::Values(BoundsCase{"Outside", {12, 0, 5}, 10, {9.2308f, 0, 3.8462f}},
                                           BoundsCase{"Inside", {3, 0, 4}, 10, {3, 0, 4}},
                                           BoundsCase{"OnTheRim", {0, 0, 10}, 10, {0, 0, 10}},
                                           BoundsCase{"HighUpCountsToo", {6, 8, 0}, 5, {3, 4, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundBoundsTest, DeadCarsAndReleasedCreaturesAreLeftWhereTheyAre) {
    AddBounds(10);
    Rigidbody& released = Creature({0, 0, 15});
    creatures().Add(released);
    creatures().Remove(released);
    auto& dead = PlaceCar<cars::BotView>("Dead", {15, 0, 0});
    Kill(dead);
    // The living car proves that the bounds worked in this step; without it the test would also
    // pass if they did nothing.
    auto& player = PlaceCar<cars::PlayerView>("Player", {0, 0, -15});

    PhysicsSteps();
    EXPECT_NEAR(released.position().z, 15, 1e-3f);
    EXPECT_NEAR(dead.Rigidbody().position().x, 15, 1e-3f);
    EXPECT_NEAR(player.Rigidbody().position().z, -10, 1e-2f) << "the living are held";
}

TEST_F(RoundBoundsTest, ACreatureDestroyedWithoutBeingRemovedDropsOut) {
    AddBounds(10);
    Rigidbody& minion = Creature({0, 0, 12});
    creatures().Add(minion);
    // Adding the same body again must not make a second entry.
    creatures().Add(minion);
    EXPECT_EQ(creatures().RegisteredCreatures().size(), 1u) << "held once";
    // The registry must not keep a destroyed body, even though nobody called Remove; minion is not
    // to be used from here on.
    world().Destroy(minion.gameObject());
    Frames();
    EXPECT_TRUE(creatures().RegisteredCreatures().empty());
}

TEST_F(RoundBoundsTest, TheBoundsCanBeGivenToServicesAndWithoutARadiusHoldNothing) {
    // Scaling by radius / distance with a radius of 0 would put every body at the centre, so such
    // bounds must leave bodies alone.
    arena::RoundBounds& bounds = AddBounds(0);
    EXPECT_EQ(&container.Resolve<arena::RoundBounds>(), &bounds);
    Rigidbody& minion = Creature({0, 0, 12});
    creatures().Add(minion);
    PhysicsSteps();
    EXPECT_NEAR(minion.position().z, 12, 1e-3f) << "not pulled onto the centre";
    EXPECT_TRUE(headless.log.ContainsPart("needs a positive radius"));
}

}  // namespace
}  // namespace gb::driving::test
