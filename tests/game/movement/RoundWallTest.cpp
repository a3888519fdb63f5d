#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arenabounds/InvertedMeshCollider.h"
#include "game/arenabounds/RoundWall.h"

namespace gb::driving::test {
namespace {

using engine::physics::Rigidbody;

constexpr float kWallRadius = 8;
constexpr int kWallSides = 24;
const glm::vec3 kCarSize{1.6f, 1, 2.5f};  // a shipped car's collider

float FromCentre(const glm::vec3& p) {
    return std::hypot(p.x, p.z);
}

class RoundWallTest : public ArenaFixture {
protected:
    GameObject& Wall() {
        GameObject& wall = Inactive("Wall");
        wall.SetLayer(engine::physics::Layers::NameToLayer("Wall"));
        auto& round = wall.AddComponent<arena::RoundWall>();
        round.radius = kWallRadius;
        round.segments = kWallSides;
        Activate(wall);
        return wall;
    }
    // The wall the arenas had before: a cylinder model of the same radius and sides, turned
    // inside out.
    GameObject& MeshWall() {
        GameObject& wall = Inactive("MeshWall");
        wall.SetLayer(engine::physics::Layers::NameToLayer("Wall"));
        wall.transform().SetLocalScale({2 * kWallRadius, 20, 2 * kWallRadius});
        wall.AddComponent<engine::physics::MeshCollider>().SetModel("Models/Cylinder");
        wall.AddComponent<arena::InvertedMeshCollider>();
        Activate(wall);
        return wall;
    }
    // A car-sized box heading along `direction`, moving at `speed`.
    Rigidbody& Car(const std::string& name, const glm::vec3& position, const glm::vec3& direction, float speed) {
        GameObject& car = Inactive(name, position);
        car.transform().SetRotation(glm::quatLookAt(-direction, glm::vec3(0, 1, 0)));
        Rigidbody& body = AddBody(car);
        car.AddComponent<engine::physics::BoxCollider>().SetSize(kCarSize);
        Activate(car);
        body.SetVelocity(direction * speed);
        return body;
    }
    engine::physics::PhysicsWorld& physics() { return engine::physics::PhysicsWorld::Of(*headless.engine); }
};

TEST_F(RoundWallTest, ItsInnerFacesAreTheSidesOfAPolygonWithItsCornersOnTheRadius) {
    GameObject& wall = Wall();
    Frames();
    ASSERT_EQ(wall.transform().childCount(), kWallSides);
    for (auto* side : wall.GetComponentsInChildren<engine::physics::BoxCollider>())
        EXPECT_EQ(side->gameObject().layer(), wall.layer()) << side->gameObject().name();

    // Rays from the centre meet the polygon: at a side's middle, at a corner, and between.
    const float side = 2 * std::numbers::pi_v<float> / kWallSides;
    const float apothem = kWallRadius * std::cos(side / 2);
    for (float along : {0.f, 0.25f, 0.5f, 0.9f, 1.f}) {
        for (int k : {0, 5, 17}) {
            const float angle = side * (static_cast<float>(k) + along);
            const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
            engine::physics::RaycastHit hit;
            ASSERT_TRUE(physics().Raycast({0, 1, 0}, out, 20, hit)) << "side " << k << " at " << along;
            const float offMiddle = side * (along - 0.5f);
            EXPECT_NEAR(hit.distance, apothem / std::cos(offMiddle), 1e-3f) << "side " << k << " at " << along;
            const float middle = side * (static_cast<float>(k) + 0.5f);
            if (along > 0 && along < 1) {  // a corner's ray may meet either side
                EXPECT_GT(glm::dot(hit.normal, -glm::vec3(std::sin(middle), 0, std::cos(middle))), 0.999f)
                    << "faces the centre: side " << k << " at " << along;
            }
        }
    }
}

TEST_F(RoundWallTest, CarsDrivenHardAtItFromAnyAngleStayInside) {
    Wall();
    // Straight at the wall, glancing along it, at a corner and from off the centre, faster
    // than any car drives; far enough apart in height not to meet each other.
    struct Case {
        float heading;  // degrees about Y
        glm::vec3 start;
    };
    const Case cases[] = {{0, {0, 0, 0}},    {7.5f, {0, 0, 0}}, {45, {0, 0, 0}},   {90, {1, 0, 1}},
                          {170, {-2, 0, 1}}, {250, {0, 0, -2}}, {315, {2, 0, -2}}, {200, {3, 0, 3}}};
    std::vector<Rigidbody*> cars;
    for (const Case& c : cases) {
        const float a = glm::radians(c.heading);
        const glm::vec3 start = c.start + glm::vec3(0, 1.2f * static_cast<float>(cars.size()), 0);
        cars.push_back(&Car("Car" + std::to_string(cars.size()), start, {std::sin(a), 0, std::cos(a)}, 40));
    }
    for (int frame = 0; frame < 180; ++frame) {
        Frames();
        for (std::size_t i = 0; i < cars.size(); ++i)
            ASSERT_LT(FromCentre(cars[i]->position()), kWallRadius) << "car " << i << " at frame " << frame;
    }
}

// Pushes its body along a fixed direction every physics step, as a car's drive does.
class RoundWallPusher : public engine::scene::Behaviour {
public:
    void FixedUpdate() override { body->AddForce(force); }
    Rigidbody* body = nullptr;
    glm::vec3 force{0};
};

TEST_F(RoundWallTest, ACarPushedAgainstItRestsThereWithoutSinkingOrJittering) {
    Wall();
    // Square on to a side's middle, and into a corner.
    const float side = 2 * std::numbers::pi_v<float> / kWallSides;
    for (float angle : {side / 2, side * 3}) {
        SCOPED_TRACE(angle);
        const glm::vec3 out(std::sin(angle), 0, std::cos(angle));
        Rigidbody& car = Car("Car", out * (kWallRadius - 3), out, 0);
        auto& pusher = car.gameObject().AddComponent<RoundWallPusher>();
        pusher.body = &car;
        pusher.force = out * (30 * car.mass());
        Frames(120);
        float nearest = INFINITY, farthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            nearest = std::min(nearest, FromCentre(car.position()));
            farthest = std::max(farthest, FromCentre(car.position()));
        }
        // Its nose, half its length ahead, on the wall: a side's face, or the corner's two faces.
        const float apothem = kWallRadius * std::cos(side / 2);
        const float corner = kWallRadius - kCarSize.x / 2 / std::tan((std::numbers::pi_v<float> - side) / 2);
        const float onWall = std::abs(std::remainder(angle, side)) < 1e-3f ? corner : apothem;
        EXPECT_NEAR(farthest, onWall - kCarSize.z / 2, 0.06f);
        EXPECT_LT(farthest - nearest, 0.01f) << "jitters";
        EXPECT_NEAR(car.position().y, 0, 1e-3f) << "stays at its height";
        world().Destroy(car.gameObject());
        Frames();
    }
}

class RoundWallBounceTest : public RoundWallTest {
protected:
    static constexpr float kSpeed = 25;
    struct Bounce {
        int step = -1;  // the physics step of the first contact
        glm::vec3 velocity{0};
        float spin = 0;  // about Y, in radians a second
    };
    // The car's motion right after it first meets the wall (later contacts of a spinning car
    // depend on where its corners happen to be), thrown from `start` along `heading` degrees.
    Bounce FirstBounce(bool mesh, float heading, const glm::vec3& start) {
        GameObject& wall = mesh ? MeshWall() : Wall();
        const float a = glm::radians(heading);
        const glm::vec3 direction(std::sin(a), 0, std::cos(a));
        Rigidbody& car = Car("Car", start, direction, kSpeed);
        Bounce first;
        for (int step = 0; step < 50 && first.step < 0; ++step) {
            PhysicsSteps();
            if (glm::distance(car.velocity(), direction * kSpeed) > 0.5f)
                first = {step, car.velocity(), car.angularVelocity().y};
        }
        world().Destroy(car.gameObject());
        world().Destroy(wall);
        Frames();
        return first;
    }
};

TEST_F(RoundWallBounceTest, ACarBouncesOffItAsOffTheInvertedCylinderMesh) {
    // Into a corner, and glancing off sides at several angles.
    struct Throw {
        float heading;  // degrees about Y
        glm::vec3 start;
    };
    const Throw throws[] = {{0, {0, 0, 0}}, {30, {-1, 0, 2}}, {80, {0, 0, 5}}, {262, {0, 0, -4}}};
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.heading);
        const Bounce offMesh = FirstBounce(true, t.heading, t.start);
        const Bounce off = FirstBounce(false, t.heading, t.start);
        ASSERT_GE(offMesh.step, 0) << "it met the mesh";
        EXPECT_EQ(off.step, offMesh.step);
        EXPECT_LT(glm::distance(off.velocity, offMesh.velocity), 0.05f * kSpeed);
        EXPECT_NEAR(off.spin, offMesh.spin, 1.5f);
        EXPECT_EQ(off.velocity.y, 0) << "nothing lifts it";
    }
}

TEST_F(RoundWallBounceTest, ACarMeetingASideSquareOnStopsFlushAgainstIt) {
    // 2.5 degrees off square. The mesh met it at one point a step, its nearer front corner, and
    // set it spinning about that corner; the boxes meet both front corners.
    const Bounce off = FirstBounce(false, 200, {1, 0, 3});
    ASSERT_GE(off.step, 0);
    EXPECT_LT(glm::length(off.velocity), 0.05f * kSpeed);
    EXPECT_LT(std::abs(off.spin), 0.5f);
}

TEST_F(RoundWallTest, AWallThatCannotStandIsReportedAndBuildsNothing) {
    struct Bad {
        const char* what;
        float radius, height, thickness;
        int segments;
    };
    const Bad bads[] = {{"no radius", 0, 20, 4, 24},
                        {"negative height", 8, -1, 4, 24},
                        {"no thickness", 8, 20, 0, 24},
                        {"two sides", 8, 20, 4, 2},
                        {"infinite radius", INFINITY, 20, 4, 24}};
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.what);
        GameObject& wall = Inactive("BadWall");
        auto& round = wall.AddComponent<arena::RoundWall>();
        round.radius = bad.radius;
        round.height = bad.height;
        round.thickness = bad.thickness;
        round.segments = bad.segments;
        headless.log.Clear();
        Activate(wall);
        EXPECT_TRUE(headless.log.ContainsPart("RoundWall on BadWall needs a positive radius"));
        EXPECT_EQ(wall.transform().childCount(), 0);
        world().Destroy(wall);
        Frames();
    }
}

}  // namespace
}  // namespace gb::driving::test
