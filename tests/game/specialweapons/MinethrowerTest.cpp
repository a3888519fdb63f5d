/*
 * Checks the weapons that lay mines: the turtle drops one behind the car and the monkey throws a
 * ring of bananas. Both list what they have laid through Mines(), where the turtle's oldest comes
 * first. The tests attack, run frames until the attack ends, and compare the landing points with
 * the weapon's own transform and distance. The limit on mines and their return to the pool when
 * the car goes are covered with the turtle.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/damagers/DespawnParticle.h"
#include "game/damagers/Mine.h"
#include "game/specialweapons/MonkeyWeapon.h"
#include "game/specialweapons/SpecialWeaponFixture.h"
#include "game/specialweapons/TurtleWeapon.h"

namespace gb::specialweapons::test {
namespace {

using MinethrowerTest = SpecialWeaponTest;

class TurtleMineTest : public MinethrowerTest, public ::testing::WithParamInterface<float> {};

TEST_P(TurtleMineTest, TheMineLandsBehindTheCarAndTheAttackEndsThen) {
    const float yaw = GetParam();
    PlayerView& turtle = SpawnPlayerOf("Turtle", {2, 0, -1}, yaw);
    auto& thrower = WeaponOf<TurtleWeapon>(turtle);
    Ready(thrower);
    thrower.Attack();
    ASSERT_TRUE(UntilAttackEnds(thrower));
    ASSERT_EQ(thrower.Mines().size(), 1u);
    // The throw is measured from the weapon's transform, not the car's.
    const glm::vec3 expected = thrower.transform().position() - thrower.transform().forward() * thrower.distance;
    const glm::vec3 landed = thrower.Mines()[0]->transform().position();
    EXPECT_NEAR(glm::distance(landed, expected), 0, 0.05f);
    const glm::vec3 back = landed - turtle.transform().position();
    // The dot product is the signed distance along the car's heading. Being below -distance means
    // the mine lies further back from the car's origin than the throw is long, so the weapon
    // itself must sit behind that origin.
    EXPECT_LT(glm::dot(back, turtle.transform().forward()), -thrower.distance) << "behind the car";
}

// At 225 degrees both x and z of the heading are non-zero and negative, which shows up a swapped
// axis or sign that 0 degrees would hide.
INSTANTIATE_TEST_SUITE_P(Headings, TurtleMineTest, ::testing::Values(0.f, 90.f, 225.f));

TEST_F(MinethrowerTest, OneMineMoreThanMaxAmountSetsOffTheOldestFirst) {
    PlayerView& turtle = SpawnPlayerOf("Turtle");
    auto& thrower = WeaponOf<TurtleWeapon>(turtle);
    thrower.timeBetweenAttacks = 0;
    std::vector<damagers::Mine*> first;
    // The throws go out at headings of 0, 72, 144 degrees and so on, repeating after five.
    for (int i = 0; i < thrower.maxAmount; ++i) {
        Ready(thrower);
        thrower.Attack();
        ASSERT_TRUE(UntilAttackEnds(thrower));
        // Turned between throws, so that the mines lie apart.
        turtle.transform().SetRotation(glm::angleAxis(glm::radians(72.f * (i + 1)), glm::vec3(0, 1, 0)));
    }
    // A copy taken before the extra throw; its pointers are compared with the list afterwards.
    first = thrower.Mines();
    ASSERT_EQ(first.size(), static_cast<std::size_t>(thrower.maxAmount));
    int exploded = 0;
    const glm::vec3 oldestAt = first[0]->transform().position();
    glm::vec3 explodedAt{0};
    // The position is taken inside the callback, at the moment of the explosion, and the counter
    // shows that it happens just once.
    first[0]->OnExplode().Subscribe([&](damagers::Mine& mine) {
        ++exploded;
        explodedAt = mine.transform().position();
    });
    Ready(thrower);
    thrower.Attack();
    ASSERT_TRUE(UntilAttackEnds(thrower));
    EXPECT_EQ(exploded, 1);
    EXPECT_NEAR(glm::distance(explodedAt, oldestAt), 0, 1e-4f) << "it blew up where it lay";
    bool blast = false;
    // Inactive particle objects are passed over, so a hidden one at the same spot does not count
    // as a blast.
    for (auto* particle : host.world().FindObjectsOfType<damagers::DespawnParticle>())
        blast = blast || (particle->gameObject().activeInHierarchy() &&
                          glm::distance(particle->transform().position(), oldestAt) < 1e-3f);
    EXPECT_TRUE(blast) << "with its blast";
    auto now = thrower.Mines();
    // The count stays at the limit and the list shifts by one: now[0] is the old first[1], and the
    // last slot holds the new mine, which the loop leaves out.
    ASSERT_EQ(now.size(), static_cast<std::size_t>(thrower.maxAmount));
    for (int i = 1; i < thrower.maxAmount; ++i)
        EXPECT_EQ(now[static_cast<std::size_t>(i - 1)], first[static_cast<std::size_t>(i)]);
}

struct BananaCase {
    const char* name;
    glm::vec3 position;
    float yaw;
};

class MonkeyBananaTest : public MinethrowerTest, public ::testing::WithParamInterface<BananaCase> {};

TEST_P(MonkeyBananaTest, EveryBananaOfTheRingLandsInsideTheArena) {
    PlayerView& monkey = SpawnPlayerOf("Monkey", GetParam().position, GetParam().yaw);
    auto& thrower = WeaponOf<MonkeyWeapon>(monkey);
    Ready(thrower);
    thrower.Attack();
    ASSERT_TRUE(UntilAttackEnds(thrower));
    Seconds(1);  // the last banana lands
    const auto bananas = thrower.Mines();
    ASSERT_EQ(bananas.size(), static_cast<std::size_t>(thrower.bananasPerShoot));
    const glm::vec3 from = thrower.transform().position();
    for (const damagers::Mine* banana : bananas) {
        const glm::vec3 at = banana->transform().position();
        // A car at 18.5 is 1.5 from the arena's edge at 20, so a longer throw straight outward has
        // to be shortened. That is why the next check takes the distance as an upper limit and not
        // as an exact length.
        EXPECT_LE(glm::length(glm::vec2(at.x, at.z)), bounds->radius + 1e-3f);
        EXPECT_LE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(from.x, from.z)), thrower.distance + 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MonkeyBananaTest,
                         ::testing::Values(BananaCase{"InTheMiddle", {0, 0, 0}, 0},
                                           BananaCase{"AtTheRim", {18.5f, 0, 0}, 90},
                                           BananaCase{"AtTheRimFacingIn", {0, 0, -18.5f}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinethrowerTest, TheRingsPointsAreEvenlySpreadAroundTheWeapon) {
    PlayerView& monkey = SpawnPlayerOf("Monkey");
    auto& thrower = WeaponOf<MonkeyWeapon>(monkey);
    thrower.bananasPerShoot = 4;
    const auto points = thrower.LandPoints(0.3f);
    ASSERT_EQ(points.size(), 4u);
    const glm::vec3 from = thrower.transform().position();
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(glm::distance(points[k], from), thrower.distance, 1e-4f) << "a standing car leads nothing";
        // Arms a quarter turn apart are perpendicular, so their dot product is 0; the modulo pairs
        // the last point with the first.
        EXPECT_NEAR(glm::dot(points[k] - from, points[(k + 1) % 4] - from), 0, 1e-3f) << "a quarter turn apart";
    }
}

TEST_F(MinethrowerTest, TheWeaponsGoingReturnsItsMinesToThePool) {
    PlayerView& turtle = SpawnPlayerOf("Turtle");
    auto& thrower = WeaponOf<TurtleWeapon>(turtle);
    Ready(thrower);
    thrower.Attack();
    ASSERT_TRUE(UntilAttackEnds(thrower));
    // The pointer is used after the turtle is destroyed, which works because the mine is
    // deactivated and kept rather than destroyed with its weapon.
    damagers::Mine* mine = thrower.Mines().at(0);
    ASSERT_TRUE(mine->gameObject().activeSelf());
    host.world().Destroy(turtle.gameObject());
    // Gives the destruction a frame to take effect.
    Frames();
    EXPECT_FALSE(mine->gameObject().activeSelf()) << "hidden in its pool";
}

}  // namespace
}  // namespace gb::specialweapons::test
