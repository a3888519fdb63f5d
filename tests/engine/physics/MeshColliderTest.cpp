/*
 * Checks triangle meshes as data and as one-sided walls. Ring builds a mesh whose faces point
 * outward, and inverting it turns them toward the inside, which is what lets it hold a body
 * within. The TriangleMesh tests look at winding, validation and loading from a model. The
 * MeshColliderTest and ArenaWallTest fixtures then put such a wall into a scene, drive balls or
 * car-sized boxes at it and measure their horizontal distance from the centre. The last tests
 * cover ray hits, moving or replacing a mesh, and a model that cannot be loaded.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Models.h"

namespace gb::engine::physics::testing {
namespace {

// Shared by the generated ring and the scaled cylinder model, so the same distance limits apply to
// both.
constexpr float kRingRadius = 5;

// The side of a cylinder around the Y axis, from y = -1 to 3, its triangles facing outward.
TriangleMesh Ring(int segments = 32) {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    // Each segment adds its bottom vertex and then its top one, so bottoms have even indices and
    // tops odd ones. The triangle loop below relies on this.
    for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back({kRingRadius * std::cos(a), -1, kRingRadius * std::sin(a)});
        vertices.push_back({kRingRadius * std::cos(a), 3, kRingRadius * std::sin(a)});
    }
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::uint32_t i = 0; i < n; ++i) {
        // The modulo closes the ring. With 32 segments, the last pass (i = 31) gives b0 = 62 and
        // t0 = 63, and wraps to b1 = 0 and t1 = 1.
        const std::uint32_t b0 = 2 * i, t0 = b0 + 1, b1 = 2 * ((i + 1) % n), t1 = b1 + 1;
        // The two triangles share the edge from b1 to t0. The order of the corners sets the
        // facing: (t0 - b0) x (b1 - b0) points away from the axis, and swapping two corners would
        // turn the face inward.
        triangles.insert(triangles.end(), {b0, t0, b1, b1, t0, t1});
    }
    return TriangleMesh(std::move(vertices), std::move(triangles));
}

class MeshColliderTest : public PhysicsTest {
protected:
    // The object sits unscaled at the origin, so the mesh's coordinates are also world
    // coordinates.
    MeshCollider& Wall(std::shared_ptr<const TriangleMesh> mesh) {
        auto& wall = Object("Wall", {0, 0, 0}, "Wall").AddComponent<MeshCollider>();
        wall.SetMesh(std::move(mesh));
        return wall;
    }
    // A ball rolling from the centre toward the wall; how far from the centre it ends.
    float RollOut() {
        // Adds the ground itself, so a test puts up its wall first and calls this once. The ball
        // starts at about 8.5 units per second, enough to travel well past the ring in 3 seconds
        // if nothing stops it.
        Ground();
        Rigidbody& ball = Ball("Ball", {0, 0.5f, 0}, 0.5f, "Car");
        ball.SetVelocity({8, 0, 3});
        Seconds(3);
        const glm::vec3 p = ball.position();
        return std::hypot(p.x, p.z);
    }
};

TEST(TriangleMeshTest, InvertingReversesTheTrianglesAndTurnsEveryNormal) {
    const TriangleMesh ring = Ring(8);
    // Triangle 0 uses vertices 0, 1 and 2, of which 0 and 2 are the bottom corners. Their sum
    // points outward but slightly down, as both lie at y = -1, so the dot product is about 0.98
    // and not 1.
    const glm::vec3 out = ring.Normal(0);
    EXPECT_GT(glm::dot(out, glm::normalize(ring.vertices()[0] + ring.vertices()[2])), 0.9f);  // outward
    const TriangleMesh inverted = ring.Inverted();
    EXPECT_EQ(inverted.vertices(), ring.vertices());
    ASSERT_EQ(inverted.triangles().size(), ring.triangles().size());
    // The whole index list is reversed, which flips the winding and also the order of the
    // triangles: a b c d e f becomes f e d c b a.
    EXPECT_TRUE(std::equal(ring.triangles().begin(), ring.triangles().end(), inverted.triangles().rbegin()));
    for (std::size_t t = 0; t < ring.triangleCount(); ++t) {
        // Because of that reversal, triangle t ends up at count - 1 - t. Ring(8) has 16 triangles,
        // so number 0 becomes number 15.
        const glm::vec3 flipped = inverted.Normal(ring.triangleCount() - 1 - t);
        EXPECT_NEAR(glm::distance(flipped, -ring.Normal(t)), 0, 1e-5f) << t;
    }
}

TEST(TriangleMeshTest, MalformedTrianglesAreRejected) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<glm::vec3> vertices;
        std::vector<std::uint32_t> triangles;
        const char* message;
    };
    // Each case breaks a single rule. In the second one the valid indices are 0 to 2, so 3 is the
    // first value out of range.
    const Case cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1}, "A triangle mesh needs three indices per triangle, not 2"},
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}, "Triangle index 3 is past the 3 vertices"},
        {{{0, 0, 0}, {1, nan, 0}, {0, 1, 0}}, {0, 1, 2}, "A triangle mesh vertex is not finite"},
    };
    for (const auto& c : cases) {
        try {
            TriangleMesh(c.vertices, c.triangles);
            ADD_FAILURE() << c.message;
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(TriangleMeshTest, AModelBecomesTrianglesWithSharedCorners) {
    test::HeadlessEngine host;
    auto drawn = render::Models::Load("Models/Cylinder");
    ASSERT_NE(drawn, nullptr);
    auto mesh = TriangleMesh::FromModel("Models/Cylinder");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->triangleCount(), drawn->triangleCount());
    // The triangle count is unchanged while fewer than half of the drawn vertices remain, so
    // corners must be shared between triangles.
    EXPECT_LT(mesh->vertices().size(), drawn->vertices().size() / 2);
    // A model that cannot be loaded gives null and a log entry, not an exception, so callers have
    // to check the result.
    EXPECT_EQ(TriangleMesh::FromModel("Models/NoSuchModel"), nullptr);
    EXPECT_TRUE(host.log.ContainsPart("Models/NoSuchModel"));
}

TEST_F(MeshColliderTest, AnInvertedRingHoldsABallInside) {
    Wall(std::make_shared<const TriangleMesh>(Ring().Inverted()));
    // The ball's radius is 0.5, so its centre should stop near 4.5; the limit of 4.6 leaves a
    // little room for the contact.
    EXPECT_LT(RollOut(), kRingRadius - 0.4f);
}

TEST_F(MeshColliderTest, ARingFacingOutwardLetsABallThroughFromInside) {
    Wall(std::make_shared<const TriangleMesh>(Ring()));
    // From inside, the ball meets the backs of the faces, which do not collide. Ending beyond 10
    // shows that it was not even held up near the wall.
    EXPECT_GT(RollOut(), kRingRadius + 5);
}

TEST_F(MeshColliderTest, AWallModelInvertedInTheTemplateHoldsTheBallToo) {
    scene::GameObject& wall = Object("Wall", {0, 1, 0}, "Wall");
    wall.transform().SetLocalScale({2 * kRingRadius, 4, 2 * kRingRadius});  // the model is 1 across and 1 high
    auto& collider = wall.AddComponent<MeshCollider>();
    // Here the collider loads the mesh by path and does the inverting itself, whereas the ring
    // tests hand it a finished mesh.
    collider.SetModel("Models/Cylinder");
    collider.SetInverted(true);
    EXPECT_LT(RollOut(), kRingRadius - 0.4f);
}

// Pushes its body along a fixed direction every physics step, as a car's drive does.
class WallPusher : public scene::Behaviour {
public:
    void FixedUpdate() override { body->AddForce(force); }
    // Has to be set before the next physics step, because FixedUpdate uses it without a check. The
    // component does not own the body.
    Rigidbody* body = nullptr;
    glm::vec3 force{0};
};

// Adds a tall, inward-facing wall and car-shaped bodies to the mesh collider fixture.
class ArenaWallTest : public MeshColliderTest {
protected:
    void ArenaWall() {
        Ground();
        // From below the ground to well above the highest car.
        scene::GameObject& wall = Object("Wall", {0, 1, 0}, "Wall");
        wall.transform().SetLocalScale({2 * kRingRadius, 8, 2 * kRingRadius});
        auto& collider = wall.AddComponent<MeshCollider>();
        collider.SetModel("Models/Cylinder");
        collider.SetInverted(true);
    }
    // A car-sized box on the ground, heading along `direction`.
    Rigidbody& Car(const std::string& name, const glm::vec3& position, const glm::vec3& direction) {
        scene::GameObject& car = Object(name, position, "Car");
        // quatLookAt turns the -Z axis toward the direction it is given. Negating it makes +Z the
        // car's front, along the 2-unit length of the box. The direction must have length 1 and
        // must not be vertical.
        car.transform().SetRotation(glm::quatLookAt(-direction, glm::vec3(0, 1, 0)));
        auto& body = car.AddComponent<Rigidbody>();
        car.AddComponent<BoxCollider>().SetSize({1, 0.5f, 2});
        return body;
    }
    // Leaves out the height, so cars placed at different levels are judged by the same limit.
    static float FromCentre(const Rigidbody& body) { return std::hypot(body.position().x, body.position().z); }
};

TEST_F(ArenaWallTest, CarsDrivenHardAtTheWallFromAnyAngleStayInside) {
    ArenaWall();
    // Straight at the wall, glancing along it, and from off the centre, at more than any car drives.
    struct Case {
        float heading;  // degrees about Y
        glm::vec3 start;
    };
    const Case cases[] = {{0, {0, 0.3f, 0}},    {45, {0, 0.3f, 0}},   {90, {1, 0.3f, 1}},
                          {170, {-2, 0.3f, 1}}, {250, {0, 0.3f, -2}}, {315, {2, 0.3f, -2}}};
    std::vector<Rigidbody*> cars;
    for (const Case& c : cases) {
        // A heading of 0 points along +Z and 90 along +X, as the sine goes to x and the cosine to
        // z.
        const float a = glm::radians(c.heading);
        const glm::vec3 direction(std::sin(a), 0, std::cos(a));
        // Far enough apart in height not to meet each other.
        glm::vec3 start = c.start + glm::vec3(0, 0.7f * static_cast<float>(cars.size()), 0);
        Rigidbody& car = Car("Car" + std::to_string(cars.size()), start, direction);
        // Without gravity the cars keep their separate heights, 0.3, 1.0 and so on up to 3.8,
        // instead of dropping onto each other.
        car.SetUseGravity(false);
        // At 50 physics steps per second this is 0.8 units per step, so a car can get deep into a
        // thin wall within one step unless the contact is handled in time.
        car.SetVelocity(direction * 40.0f);
        cars.push_back(&car);
    }
    // Three seconds, checked after every frame, so a car that slips out and comes back still
    // fails.
    for (int frame = 0; frame < 180; ++frame) {
        host.Step();
        for (std::size_t i = 0; i < cars.size(); ++i)
            ASSERT_LT(FromCentre(*cars[i]), kRingRadius) << "car " << i << " at frame " << frame;
    }
}

TEST_F(ArenaWallTest, ACarPushedAgainstTheWallRestsThereWithoutSinkingOrJittering) {
    ArenaWall();
    // The centre starts at x = 3 and the nose at x = 4, one unit short of the wall.
    Rigidbody& car = Car("Car", {kRingRadius - 2, 0.3f, 0}, {1, 0, 0});
    auto& pusher = car.gameObject().AddComponent<WallPusher>();
    pusher.body = &car;
    // Scaling by the mass gives an acceleration of 30 whatever the body weighs.
    pusher.force = {30 * car.mass(), 0, 0};
    // Lets the car reach the wall and settle before measuring; otherwise the approach would count
    // as jitter.
    Seconds(2);
    float nearest = INFINITY, farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        host.Step();
        nearest = std::min(nearest, FromCentre(car));
        farthest = std::max(farthest, FromCentre(car));
    }
    // Its nose (1 ahead of its centre) against the wall, give or take the 24 flat sides.
    EXPECT_GT(nearest, kRingRadius - 1.1f);
    // The nose is 1 ahead of the centre, so the centre should rest near 4.0. Both limits allow 0.1
    // either way.
    EXPECT_LT(farthest, kRingRadius - 0.9f);
    EXPECT_LT(farthest - nearest, 0.02f) << "jitters";
    // Half of the box's height of 0.5, so the push must neither lift the car nor press it into the
    // ground.
    EXPECT_NEAR(car.position().y, 0.25f, 0.05f) << "stays on the ground";
}

TEST_F(MeshColliderTest, RaysHitTrianglesFromTheFrontOnlyAndTheMeshFollowsItsObject) {
    MeshCollider& wall = Wall(std::make_shared<const TriangleMesh>(Ring()));
    RaycastHit hit;
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 20, hit));  // from inside: the backs of the faces
    ASSERT_TRUE(physics().Raycast({10, 0, 0}, {-1, 0, 0}, 20, hit));
    EXPECT_NEAR(hit.distance, 10 - kRingRadius, 0.05f);
    // With 32 segments a side's normal is about 5.6 degrees off the X axis here, a cosine of about
    // 0.995, hence a limit of 0.99 and not 1.
    EXPECT_GT(hit.normal.x, 0.99f);

    // The ray that follows sees the replaced mesh although no step has run in between.
    wall.SetMesh(std::make_shared<const TriangleMesh>(wall.mesh()->Inverted()));
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 20, hit));
    EXPECT_NEAR(hit.distance, kRingRadius, 0.05f);
    EXPECT_LT(hit.normal.x, -0.99f);

    wall.transform().SetPosition({2, 0, 0});
    // Two frames cover more than one physics step (60 frames against 50 steps per second), so the
    // new position has reached the physics side before the ray is cast.
    host.Step(2);
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 20, hit));
    EXPECT_NEAR(hit.distance, kRingRadius + 2, 0.05f);
}

TEST_F(MeshColliderTest, AMissingModelCollidesWithNothingAndSaysSo) {
    auto& wall = Object("Wall", {0, 0, 0}, "Wall").AddComponent<MeshCollider>();
    wall.SetModel("Models/NoSuchWall");
    Collider* found[1];
    // The sphere is large enough to contain the wall's position many times over, so a count of 0
    // means that the collider has no shape at all.
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 100, found), 0);
    EXPECT_EQ(wall.mesh(), nullptr);
    EXPECT_TRUE(host.log.ContainsPart("Models/NoSuchWall"));
}

}  // namespace
}  // namespace gb::engine::physics::testing
