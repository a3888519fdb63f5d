/*
 * Checks what overlap, ray and sphere-cast queries report: which colliders, in what order, at what
 * distance, and how buffer size, masks and triggers limit them. The tests place shapes with the
 * PhysicsTest helpers and query at once. None of them advances the engine, so objects stay exactly
 * where they were put and the expected distances follow from simple geometry. The last tests cover
 * changes made just before a query and the input that queries reject.
 */
#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Error.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsFixture.h"

namespace gb::engine::physics::testing {
namespace {

class QueriesTest : public PhysicsTest {
protected:
    // Twenty small static spheres within 1.5 of the origin.
    void Cluster() {
        for (int i = 0; i < 20; ++i) {
            // The angle step is 18 degrees, so 20 spheres make one full turn while rising 0.05
            // each. The farthest centre is at height 0.95, about 1.38 from the origin, which is
            // within the query radius of 1.5.
            const float angle = 0.31415927f * static_cast<float>(i);
            StaticSphere("S" + std::to_string(i), {std::cos(angle), 0.05f * static_cast<float>(i), std::sin(angle)},
                         0.2f);
        }
    }
};

TEST_F(QueriesTest, OverlapSphereFillsAtMostItsBufferWithDistinctColliders) {
    Cluster();
    StaticSphere("Far", {5, 0, 0});
    // Two buffers smaller than the 20 matches, one that fits exactly and one with room to spare.
    for (std::size_t size : {1u, 7u, 20u, 30u}) {
        std::vector<Collider*> buffer(size, nullptr);
        // The result is the number of entries written, not the number of matches: 7 for a buffer
        // of 7, although 20 spheres qualify.
        const int count = physics().OverlapSphere({0, 0, 0}, 1.5f, buffer);
        EXPECT_EQ(count, static_cast<int>(std::min<std::size_t>(size, 20))) << size;
        std::set<Collider*> distinct(buffer.begin(), buffer.begin() + count);
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(count)) << size;
        for (int i = 0; i < count; ++i) EXPECT_NE(buffer[static_cast<std::size_t>(i)]->gameObject().name(), "Far");
        // Entries past the count are left as they were, so callers must go by the count and not by
        // the buffer's contents.
        for (std::size_t i = static_cast<std::size_t>(count); i < size; ++i) EXPECT_EQ(buffer[i], nullptr) << size;
    }
}

TEST_F(QueriesTest, OverlapsFindShapesByTheirSurfaceNotTheirCentre) {
    auto& box = Object("Box", {3, 0, 0}).AddComponent<BoxCollider>();
    box.SetSize({2, 2, 2});  // its near face is at x = 2
    Collider* found[2];
    // The query sphere reaches x = 0.6 + 1.5 = 2.1 and touches the face at 2; in the next line it
    // ends at 1.9 and misses. The box's centre at x = 3 is out of reach both times.
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.5f, found), 1);
    EXPECT_EQ(physics().OverlapSphere({0.4f, 0, 0}, 1.5f, found), 0);
    // Turned 45 degrees about Y its edge comes to x = 3 - 1.414.
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1.7f, found), 0);
    box.transform().SetEulerAngles({0, 45, 0});
    // Passes the new rotation on to physics without running a step. The edge is now at about
    // 1.586, within the radius of 1.7, where the flat face at 2 was not.
    physics().SyncTransforms();
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1.7f, found), 1);
}

TEST_F(QueriesTest, OverlapCapsuleCoversTheSegmentBetweenItsPoints) {
    StaticSphere("Low", {0, 1, 0});
    StaticSphere("High", {0.4f, 3, 0});
    StaticSphere("Aside", {2, 2, 0});
    StaticSphere("Above", {0, 5, 0});
    Collider* found[4];
    // With its round ends the capsule covers y from -0.5 to 4.5. "Above" begins at 4.75 and
    // "Aside" at x = 1.75, so both are just outside, while the centre of "High" is 0.4 from the
    // axis and inside.
    const int count = physics().OverlapCapsule({0, 0, 0}, {0, 4, 0}, 0.5f, found);
    std::set<std::string> names;
    // Collected in a set because the order of overlap results is not part of what is checked.
    for (int i = 0; i < count; ++i) names.insert(found[i]->gameObject().name());
    EXPECT_EQ(names, (std::set<std::string>{"Low", "High"}));
    // Lying along X it meets only what is beside it.
    EXPECT_EQ(physics().OverlapCapsule({0, 2, 0}, {1.5f, 2, 0}, 0.3f, found), 1);
    // The capsule now ends at x = 1.8, past the near side of "Aside" at 1.75, and covers y from
    // 1.7 to 2.3, between "Low" and "High".
    EXPECT_EQ(found[0]->gameObject().name(), "Aside");
}

TEST_F(QueriesTest, QueriesCanLeaveTriggersOut) {
    StaticSphere("Solid", {0, 0, 0});
    StaticSphere("Zone", {0.2f, 0, 0}).SetTrigger(true);
    Collider* found[4];
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found), 2);
    ASSERT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found, Layers::kAllLayers, QueryTriggerInteraction::Ignore), 1);
    EXPECT_EQ(found[0]->gameObject().name(), "Solid");
    RaycastHit hit;
    // Coming from x = 5, the ray would meet "Zone" at 0.45 before "Solid" at 0.25, so hitting
    // "Solid" shows that the trigger was skipped.
    ASSERT_TRUE(physics().Raycast({5, 0, 0}, {-1, 0, 0}, 10, hit, Layers::kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Solid");
}

TEST_F(QueriesTest, OverlapsSeeEveryColliderOfABodyAndReportTheBody) {
    scene::GameObject& car = Object("Car", {0, 0, 0});
    auto& rb = car.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    auto& front = world().CreateGameObject("Front");
    // The child has no Rigidbody of its own, so its collider belongs to the body of its parent.
    front.transform().SetParent(&car.transform());
    front.transform().SetLocalPosition({0, 0, 1});
    front.AddComponent<SphereCollider>().SetRadius(0.3f);
    car.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    Collider* found[4];
    // Reaches only the box around the origin, as the front sphere begins at z = 0.7. The next
    // query, from z = 0.9 to 1.5, reaches only the front sphere.
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 0.3f, found), 1);
    ASSERT_EQ(physics().OverlapSphere({0, 0, 1.2f}, 0.3f, found), 1);
    EXPECT_EQ(&found[0]->gameObject(), &front);
    EXPECT_EQ(found[0]->attachedRigidbody(), &rb);
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({3, 0, 1}, {-1, 0, 0}, 10, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &front);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_NEAR(hit.distance, 2.7f, 1e-3f);
}

TEST_F(QueriesTest, RaycastReportsTheNearestHitWithItsSurface) {
    Object("Near", {4, 0, 0}).AddComponent<BoxCollider>();  // faces at x = 3.5 and 4.5
    Object("Far", {8, 0, 0}).AddComponent<BoxCollider>();
    Rigidbody& ball = Ball("Ball", {0, 0, 3});
    ball.SetUseGravity(false);
    RaycastHit hit;
    // The direction has length 2 on purpose. The distance is still measured in world units, 3.5
    // and not 1.75, so callers need not normalize it.
    ASSERT_TRUE(physics().Raycast({0, 0.2f, 0}, {2, 0, 0}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.point, glm::vec3(3.5f, 0.2f, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(-1, 0, 0)), 0, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(physics().Raycast({0, 0.2f, 0}, {1, 0, 0}, 3, hit));  // too short
    // A direction of zero length counts as a miss, whereas one that is not a number throws.
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}, 100, hit));   // no direction

    // An unlimited length is allowed. The ball's centre is 3 away and its radius 0.5, so the hit
    // is at 2.5.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kInfinity, hit));
    EXPECT_EQ(hit.rigidbody, &ball);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

TEST_F(QueriesTest, RaycastAllListsEachColliderOnceNearestFirst) {
    // Created out of order, so the sorted result cannot come from the order of creation.
    for (int x : {8, 2, 10, 6, 4})
        Object("At" + std::to_string(x), {static_cast<float>(x), 0, 0}).AddComponent<BoxCollider>();
    std::array<RaycastHit, 8> hits;
    ASSERT_EQ(physics().RaycastAll({0, 0, 0}, {1, 0, 0}, 50, hits), 5);
    for (int i = 0; i < 5; ++i) {
        // The boxes are 1 wide, so each near face is half a unit before its centre: for i = 0 the
        // box at x = 2 is hit at 1.5.
        EXPECT_EQ(hits[static_cast<std::size_t>(i)].collider->gameObject().name(), "At" + std::to_string(2 * i + 2));
        EXPECT_NEAR(hits[static_cast<std::size_t>(i)].distance, 2 * i + 1.5f, 1e-3f);
    }
    // A smaller buffer keeps the nearest ones.
    std::array<RaycastHit, 2> two;
    ASSERT_EQ(physics().RaycastAll({0, 0, 0}, {1, 0, 0}, 50, two), 2);
    // "At8" was created first, so a query that stopped once the buffer was full could have
    // returned it in place of a nearer box.
    EXPECT_EQ(two[0].collider->gameObject().name(), "At2");
    EXPECT_EQ(two[1].collider->gameObject().name(), "At4");
    // A length of 5 reaches the faces at 1.5 and 3.5 but not the one at 5.5.
    EXPECT_EQ(physics().RaycastAll({0, 0, 0}, {1, 0, 0}, 5, hits), 2);
    EXPECT_EQ(physics().RaycastAll({0, 0, 0}, {-1, 0, 0}, 50, hits), 0);
}

TEST_F(QueriesTest, SphereCastFindsWhatAThickRayMeets) {
    Object("Box", {5, 0.8f, 0}).AddComponent<BoxCollider>();  // spans y 0.3 .. 1.3, front face at x = 4.5
    RaycastHit hit;
    // The thin ray passes 0.4 below the box. The sphere of radius 0.5 cast along the same line is
    // wide enough to touch it.
    EXPECT_FALSE(physics().Raycast({0, -0.1f, 0}, {1, 0, 0}, 10, hit));
    ASSERT_TRUE(physics().SphereCast({0, -0.1f, 0}, 0.5f, {1, 0, 0}, 10, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Box");
    // The sphere first meets the box's lower edge, a little past 4.0.
    EXPECT_GT(hit.distance, 4.0f);
    // The lower edge is 0.4 above the sphere's path, so contact comes when the centre is sqrt(0.25
    // - 0.16) = 0.3 before x = 4.5, at a distance of 4.2.
    EXPECT_LT(hit.distance, 4.5f);
    EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
    // The length limits how far the centre travels, and 3.5 is short of the 4.2 needed.
    EXPECT_FALSE(physics().SphereCast({0, -0.1f, 0}, 0.5f, {1, 0, 0}, 3.5f, hit));
    EXPECT_FALSE(physics().SphereCast({0, -0.1f, 0}, 0.5f, {1, 0, 0}, 10, hit, Layers::GetMask({"Car"})));
    // Aimed at the middle of the face, the sphere touches it flat, one radius before 4.5.
    ASSERT_TRUE(physics().SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, 10, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(-1, 0, 0)), 0, 0.01f);
}

TEST_F(QueriesTest, QueriesSeeCollidersAddedSinceTheLastStep) {
    Collider* found[2];
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found), 0);
    StaticSphere("New", {0, 0, 0});
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found), 1);
    // Switching the object off also counts at the next query, again without a step.
    found[0]->gameObject().SetActive(false);
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1, found), 0);
}

TEST_F(QueriesTest, InvalidQueryInputIsAnErrorNotAGuess) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Collider* found[2];
    RaycastHit hit;
    std::array<RaycastHit, 2> hits;
    // Points, directions, radii and lengths that are not finite or are negative where a size is
    // meant throw ArgumentError, so a bad value is not mistaken for "nothing found". An infinite
    // length is the exception and is accepted by Raycast.
    EXPECT_THROW(physics().OverlapSphere({nan, 0, 0}, 1, found), ArgumentError);
    EXPECT_THROW(physics().OverlapSphere({0, 0, 0}, -1, found), ArgumentError);
    EXPECT_THROW(physics().OverlapCapsule({0, 0, 0}, {0, INFINITY, 0}, 1, found), ArgumentError);
    EXPECT_THROW(physics().Raycast({0, 0, 0}, {nan, 1, 0}, 1, hit), ArgumentError);
    EXPECT_THROW(physics().Raycast({0, 0, 0}, {1, 0, 0}, -1, hit), ArgumentError);
    EXPECT_THROW(physics().RaycastAll({0, 0, 0}, {1, 0, 0}, nan, hits), ArgumentError);
    EXPECT_THROW(physics().SphereCast({0, 0, 0}, nan, {1, 0, 0}, 1, hit), ArgumentError);
}

}  // namespace
}  // namespace gb::engine::physics::testing
