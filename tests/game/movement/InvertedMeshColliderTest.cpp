/*
 * Checks that the inverter turns an outward-facing wall mesh to face inward, so that what is
 * inside stays inside. The fixture builds a ring wall, with or without the inverter, and throws a
 * ball at it from the centre; the throw is the same both times, so only the way the faces point
 * can change where it ends. The inversion comes with the first frame, so the tests run one before
 * judging its result.
 */
#include <glm/geometric.hpp>
#include <memory>

#include "ArenaFixture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriangleMesh.h"
#include "game/arenabounds/InvertedMeshCollider.h"

namespace gb::driving::test {
namespace {

using engine::physics::MeshCollider;
using engine::physics::TriangleMesh;

// A ring wall of `sides` quads around the origin, each facing outward, as a model of the
// arena's rim would be.
std::shared_ptr<TriangleMesh> OutwardRing(float radius, int sides) {
    // Vertices go in pairs: 2i is the foot of rim point i, 2i + 1 the point two units above it.
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < sides; ++i) {
        float angle = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        glm::vec3 rim(radius * std::sin(angle), 0, radius * std::cos(angle));
        vertices.push_back(rim);
        vertices.push_back(rim + glm::vec3(0, 2, 0));
    }
    for (int i = 0; i < sides; ++i) {
        auto a = static_cast<std::uint32_t>(2 * i), b = a + 1;
        // The modulo closes the ring: with 24 sides, i = 23 gives c = 0 and d = 1.
        auto c = static_cast<std::uint32_t>(2 * ((i + 1) % sides)), d = c + 1;
        // Counter-clockwise seen from outside.
        triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
    return std::make_shared<TriangleMesh>(std::move(vertices), std::move(triangles));
}

class InvertedMeshColliderTest : public ArenaFixture {
protected:
    MeshCollider& Wall(bool inverter) {
        GameObject& wall = Inactive("Wall");
        auto& collider = wall.AddComponent<MeshCollider>();
        collider.SetMesh(OutwardRing(10, 24));
        if (inverter) wall.AddComponent<arena::InvertedMeshCollider>();
        Activate(wall);
        return collider;
    }
    // How far from the centre a ball thrown at the wall from inside ends up.
    float BallThrownAtTheWall() {
        GameObject& ball = Inactive("Ball", {0, 1, 0});
        auto& body = AddBody(ball);
        ball.AddComponent<engine::physics::SphereCollider>().SetRadius(0.5f);
        Activate(ball);
        // About 8.5 units a second for 120 frames, or 2 seconds, would carry the ball some 17
        // units, well past a wall at 10.
        body.SetVelocity({8, 0, 3});
        Frames(120);
        glm::vec3 at = body.position();
        return glm::length(glm::vec2(at.x, at.z));
    }
};

TEST_F(InvertedMeshColliderTest, OnItsFirstFrameTheWallTurnsToFaceInward) {
    MeshCollider& collider = Wall(true);
    auto original = collider.mesh();
    Frames();
    auto inverted = collider.mesh();
    ASSERT_NE(inverted, original);
    EXPECT_EQ(inverted->vertices(), original->vertices());
    // Reversing the whole list flips each triangle's winding: a, c, b, b, c, d becomes d, c, b, b,
    // c, a. The triangles therefore come in reverse order too.
    std::vector<std::uint32_t> reversed(original->triangles().rbegin(), original->triangles().rend());
    EXPECT_EQ(inverted->triangles(), reversed);
    for (std::size_t i = 0; i < inverted->triangleCount(); ++i) {
        // One corner of the triangle, with its height dropped, gives the outward direction; a
        // negative dot product means the face looks back at the axis.
        glm::vec3 centre = inverted->vertices()[inverted->triangles()[3 * i]];
        EXPECT_LT(glm::dot(inverted->Normal(i), glm::vec3(centre.x, 0, centre.z)), 0) << "triangle " << i;
    }

    EXPECT_LT(BallThrownAtTheWall(), 10) << "a car inside is held in";
}

TEST_F(InvertedMeshColliderTest, WithoutItTheOutwardWallLetsCarsOut) {
    Wall(false);
    Frames();
    EXPECT_GT(BallThrownAtTheWall(), 10);
}

TEST_F(InvertedMeshColliderTest, AMissingMeshIsReported) {
    GameObject& wall = Inactive("Bare");
    wall.AddComponent<arena::InvertedMeshCollider>();
    Activate(wall);
    Frames();
    EXPECT_TRUE(headless.log.ContainsPart("has no mesh collider to invert"));
}

}  // namespace
}  // namespace gb::driving::test
