/*
 * Runs small physics scenes and compares where bodies end up with closed-form motion, contact
 * geometry or another run. The fixture supplies the world and the helpers that make a ground,
 * balls and plain objects; a test configures the bodies, advances time with Seconds or host.Step,
 * then reads the result back. Some effects show at once, such as a velocity change, while others
 * wait for a physics step, such as a force or a dynamic body's MovePosition, so where the stepping
 * calls stand matters. Two small behaviours drive bodies from FixedUpdate. The determinism test
 * builds an engine per run instead of using the fixture.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Error.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/scene/Instantiate.h"

namespace gb::engine::physics::testing {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ABallFallsUnderGravityAndComesToRestOnTheGround) {
    Ground();
    Rigidbody& ball = Ball("Ball", {0, 5, 0});
    Seconds(0.5f);
    // Free fall for 0.5 s: v = g t, and the transform follows the body.
    EXPECT_NEAR(ball.velocity().y, -9.81f * 0.5f, 0.05f);
    // The drop is g t^2 / 2 = 0.5 * 9.81 * 0.25 = 1.23, so the ball should be near y = 3.77. The
    // 0.1 tolerance leaves room for the error of integrating in finite steps.
    EXPECT_NEAR(ball.transform().position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    Seconds(3);
    // At rest the centre sits one radius above the ground, whose top is at y = 0.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(ball.velocity()), 0, 0.01f);
}

TEST_F(RigidbodyTest, WithoutGravityABodyKeepsItsVelocityAndDragSlowsIt) {
    Rigidbody& free = Ball("Free", {0, 0, 0});
    // Ten units apart along z, so the two balls cannot touch while they travel along x.
    Rigidbody& dragged = Ball("Dragged", {0, 0, 10});
    for (Rigidbody* rb : {&free, &dragged}) {
        rb->SetUseGravity(false);
        rb->SetVelocity({3, 0, 0});
    }
    // With drag 1 and 0.02 s steps the factor is 1 / 1.02 per step, which leaves 3 / 2.69 = 1.11
    // after one second.
    dragged.SetDrag(1);
    Seconds(1);
    EXPECT_NEAR(free.velocity().x, 3, 1e-4f);
    EXPECT_NEAR(free.position().x, 3, 0.01f);
    // v *= 1 / (1 + drag * dt) per step, 50 steps.
    EXPECT_NEAR(dragged.velocity().x, 3 * std::pow(1 / 1.02f, 50.f), 0.01f);
}

// Moves its body along x by 0.1 per physics step, which is 5 units per second. It keeps the target
// in x rather than reading it from the body, so the test can compare the body with the exact path
// asked for.
class Pusher : public scene::Behaviour {
public:
    void FixedUpdate() override {
        x += 5 * 0.02f;
        GetComponent().MovePosition({x, 0.5f, 0});
    }
    // Dereferences the lookup without a check, so the object must have a Rigidbody before the
    // first FixedUpdate.
    Rigidbody& GetComponent() { return *gameObject().GetComponent<Rigidbody>(); }
    // Must equal the plow's starting x, or the first move would be a jump instead of a 0.1 step.
    float x = -3;
};

TEST_F(RigidbodyTest, AKinematicBodyMovedByMovePositionTravelsExactlyAndPushesDynamicBodies) {
    Ground();
    scene::GameObject& plow = Object("Plow", {-3, 0.5f, 0});
    auto& kinematic = plow.AddComponent<Rigidbody>();
    kinematic.SetKinematic(true);
    plow.AddComponent<BoxCollider>().SetSize({1, 1, 3});
    plow.AddComponent<Pusher>();
    Rigidbody& crate = Ball("Crate", {0, 0.5f, 0});

    Seconds(1);
    auto& pusher = *plow.GetComponent<Pusher>();
    EXPECT_NEAR(plow.transform().position().x, pusher.x, 1e-5f);  // nothing pushes a kinematic body back
    EXPECT_NEAR(kinematic.velocity().x, 5, 0.01f);                // its velocity comes from the motion
    // The plow's front face is 0.5 ahead of its centre and the ball's radius is 0.5, so touching
    // centres are 1 apart. After 50 steps pusher.x is about 2, which puts the ball beyond 2.9; the
    // missing 0.1 allows for slight penetration.
    EXPECT_GT(crate.position().x, pusher.x + 0.9f);               // shoved ahead of the plow
}

TEST_F(RigidbodyTest, MovePositionPlacesADynamicBodyInTheNextStepAndKeepsItsVelocity) {
    Rigidbody& car = Ball("Car", {12, 0, 5});
    car.SetUseGravity(false);
    car.SetVelocity({1, 0, 0});
    host.Step();
    // Pulls the car back onto a circle of radius 10 around the origin. It starts 13 from the
    // origin, since 12^2 + 5^2 = 13^2, so the target is near (9.2, 0, 3.8) and the move is a jump
    // of about 3 units.
    const glm::vec3 clamped = glm::normalize(car.position()) * 10.f;
    car.MovePosition(clamped);
    host.Step(2);  // 1/60 s is enough for at least one physics step
    // The body goes on drifting at 1 unit per second, about 0.02 per physics step, so it may be
    // slightly past the target.
    EXPECT_NEAR(glm::distance(car.position(), clamped), 0, 0.05f);
    // Unlike the kinematic plow, a dynamic body must not gain velocity from the move: 3 units in a
    // 0.02 s step would read as 150.
    EXPECT_NEAR(car.velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformInCodeTeleportsTheBody) {
    Rigidbody& ball = Ball("Ball", {0, 0, 0});
    ball.SetUseGravity(false);
    host.Step();
    ball.transform().SetPosition({4, 2, -1});
    // Without gravity or velocity the ball has no motion of its own, so a body that missed the
    // change would still be at the origin, and could pull the transform back there.
    host.Step(2);
    EXPECT_NEAR(glm::distance(ball.position(), glm::vec3(4, 2, -1)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(ball.transform().position(), glm::vec3(4, 2, -1)), 0, 1e-4f);
}

TEST_F(RigidbodyTest, AVelocityChangeIsTheSameWhateverTheMassAndSpinsWhenOffCentre) {
    // Holds the spin measured with the first mass; the later masses are compared with it.
    glm::vec3 spinOfFirst{0};
    for (float mass : {0.25f, 1.f, 40.f}) {
        Rigidbody& centred = Ball("Centred", {0, 0, 0});
        Rigidbody& offCentre = Ball("OffCentre", {0, 0, 5});
        for (Rigidbody* rb : {&centred, &offCentre}) {
            rb->SetUseGravity(false);
            rb->SetMass(mass);
        }
        host.Step();
        centred.AddForceAtPosition({2, 0, 0}, centred.position(), ForceMode::VelocityChange);
        // The lever arm (0, 0, 0.5) crossed with the push (2, 0, 0) gives (0, 1, 0), a turn about
        // +Y alone.
        offCentre.AddForceAtPosition({2, 0, 0}, offCentre.position() + glm::vec3(0, 0, 0.5f),
                                     ForceMode::VelocityChange);
        // Read with no step in between, so a velocity change has to be visible as soon as it is
        // applied.
        EXPECT_NEAR(glm::distance(centred.velocity(), glm::vec3(2, 0, 0)), 0, 1e-5f) << mass;
        EXPECT_NEAR(glm::length(centred.angularVelocity()), 0, 1e-6f) << mass;
        EXPECT_NEAR(glm::distance(offCentre.velocity(), glm::vec3(2, 0, 0)), 0, 1e-5f) << mass;
        // A push along +X in front of the centre (+Z) turns the body about +Y.
        const glm::vec3 spin = offCentre.angularVelocity();
        EXPECT_GT(spin.y, 1) << mass;
        // An exact float comparison works here because mass is copied from the same literal. On
        // this first pass the check below compares the spin with itself.
        if (mass == 0.25f) spinOfFirst = spin;
        EXPECT_NEAR(glm::distance(spin, spinOfFirst), 0, 1e-4f) << mass;
        // The next pass puts new balls in the same places, so the old ones must be gone at once or
        // they would overlap and push each other.
        world().DestroyImmediate(centred.gameObject());
        world().DestroyImmediate(offCentre.gameObject());
    }
}

TEST_F(RigidbodyTest, ImpulsesDependOnMassAndForcesActOverOneStep) {
    Rigidbody& heavy = Ball("Heavy", {0, 0, 0});
    Rigidbody& pushed = Ball("Pushed", {0, 0, 5});
    for (Rigidbody* rb : {&heavy, &pushed}) rb->SetUseGravity(false);
    heavy.SetMass(4);
    host.Step();
    heavy.AddForce({8, 0, 0}, ForceMode::Impulse);
    // An impulse is divided by the mass and applied at once: 8 / 4 = 2.
    EXPECT_NEAR(heavy.velocity().x, 2, 1e-5f);
    pushed.AddForce({50, 0, 0}, ForceMode::Force);  // 1 kg for one 0.02 s step
    // A force has no effect until a physics step integrates it, so the velocity is still 0 here.
    EXPECT_NEAR(pushed.velocity().x, 0, 1e-6f);
    host.Step(2);
    // 50 * 0.02 / 1 = 1. A force that carried on into a further step would give more.
    EXPECT_NEAR(pushed.velocity().x, 1, 1e-4f);
}

// Pushes its body off centre in each physics step. The arm (0.6, 0.4, 0) crossed with (0, 3, 4)
// gives (1.6, -2.4, 1.8), so the push tries to turn the body about all three axes.
class SidePush : public scene::Behaviour {
public:
    void FixedUpdate() override {
        auto* rb = gameObject().GetComponent<Rigidbody>();
        rb->AddForceAtPosition({0, 3, 4}, rb->position() + glm::vec3(0.6f, 0.4f, 0), ForceMode::VelocityChange);
        // Halving the linear velocity keeps the repeated pushes from adding up without limit. The
        // angular velocity is left alone, so the turning remains.
        rb->SetVelocity(rb->velocity() * 0.5f);
    }
};

TEST_F(RigidbodyTest, FrozenRotationAxesStayUprightWhilePushedAndBumped) {
    Ground();
    scene::GameObject& car = Object("Car", {0, 0.5f, 0});
    auto& rb = car.AddComponent<Rigidbody>();
    rb.SetConstraints({.freezeRotationX = true, .freezeRotationZ = true});
    car.AddComponent<BoxCollider>().SetSize({1.2f, 0.8f, 2});
    car.AddComponent<SidePush>();
    // Starts above an off-centre spot of the box, within its half sizes of 0.6 and 1, so that a
    // hit would tip a body that is free to tilt.
    Rigidbody& rock = Ball("Rock", {0.5f, 2, 0.5f}, 0.4f);
    rock.SetMass(5);

    Seconds(2);
    const glm::vec3 up = car.transform().up();
    EXPECT_NEAR(up.y, 1, 1e-5f);
    EXPECT_NEAR(rb.angularVelocity().x, 0, 1e-6f);
    EXPECT_NEAR(rb.angularVelocity().z, 0, 1e-6f);
    // The pushes did turn it about the free axis.
    EXPECT_GT(std::abs(glm::dot(car.transform().forward(), glm::vec3(1, 0, 0))), 0.05f);
}

// Gravity stays on and the push has an upward part as well. Unfrozen, the ball would rise 5 and
// fall about 4.9 in the second, ending near y = 3.1, far outside the tolerance. The x axis stays
// free and covers 1 unit.
TEST_F(RigidbodyTest, FrozenPositionAxesDoNotMove) {
    Rigidbody& ball = Ball("Ball", {0, 3, 0});
    ball.SetConstraints({.freezePositionY = true});
    ball.AddForce({1, 5, 0}, ForceMode::VelocityChange);
    Seconds(1);
    EXPECT_NEAR(ball.position().y, 3, 1e-5f);
    EXPECT_NEAR(ball.position().x, 1, 0.03f);
}

TEST_F(RigidbodyTest, SettersRejectValuesThatWouldPoisonTheSimulation) {
    Rigidbody& ball = Ball("Ball", {0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(ball.SetMass(0), ArgumentError);
    EXPECT_THROW(ball.SetMass(-1), ArgumentError);
    EXPECT_THROW(ball.SetDrag(-0.5f), ArgumentError);
    EXPECT_THROW(ball.SetVelocity({nan, 0, 0}), ArgumentError);
    EXPECT_THROW(ball.AddForce({0, 0, INFINITY}), ArgumentError);
    EXPECT_THROW(ball.MovePosition({0, nan, 0}), ArgumentError);
    // A quaternion of length zero describes no rotation and cannot be normalised.
    EXPECT_THROW(ball.MoveRotation(glm::quat(0, 0, 0, 0)), ArgumentError);
    EXPECT_THROW(ball.gameObject().GetComponent<SphereCollider>()->SetRadius(-1), ArgumentError);
    host.Step(3);
    // The rejected masses must leave the earlier value in place, and the steps before this show
    // that the body still simulates with finite numbers.
    EXPECT_EQ(ball.mass(), 1);
    EXPECT_TRUE(std::isfinite(ball.position().y));
}

TEST_F(RigidbodyTest, AnInactiveBodyReadsZeroAndItsMovesSetTheTransform) {
    Rigidbody& ball = Ball("Ball", {0, 0, 0});
    ball.SetVelocity({1, 0, 0});
    ball.gameObject().SetActive(false);
    EXPECT_EQ(ball.velocity(), glm::vec3(0));
    // While inactive there is no step to wait for, so the move is written to the transform
    // directly and can be read on the next line.
    ball.MovePosition({3, 0, 0});
    EXPECT_EQ(ball.transform().position(), glm::vec3(3, 0, 0));
    ball.AddForce({1, 0, 0}, ForceMode::Impulse);  // dropped, not an error
    ball.gameObject().SetActive(true);
    // On activation the body takes its position from the transform, so the move made while
    // inactive is kept.
    EXPECT_EQ(ball.position(), glm::vec3(3, 0, 0));
}

TEST_F(RigidbodyTest, ATemplateAuthorsBodiesAndColliders) {
    // Comes before Instantiate, which has to resolve the component type names in the JSON.
    RegisterPhysicsComponents();
    scene::Template car{"Test/Car", nlohmann::json::parse(R"({
        "name": "Car", "layer": 7,
        "components": [
            {"type": "Rigidbody", "mass": 3, "drag": 0.5, "constraints": {"freezeRotationX": true, "freezeRotationZ": true}},
            {"type": "BoxCollider", "size": [1, 0.5, 2], "center": [0, 0.25, 0]}
        ],
        "children": [
            {"name": "Sensor", "components": [{"type": "SphereCollider", "radius": 4, "isTrigger": true}]},
            {"name": "Bumper", "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.4, "direction": "X"}]}
        ]})")};
    scene::GameObject& go = scene::Instantiate(car, *world().activeScene());
    auto* rb = go.GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_TRUE(rb->constraints().freezeRotationX && rb->constraints().freezeRotationZ);
    EXPECT_FALSE(rb->constraints().freezeRotationY);
    auto* box = go.GetComponent<BoxCollider>();
    EXPECT_EQ(box->size(), glm::vec3(1, 0.5f, 2));
    auto* sensor = go.transform().Find("Sensor")->gameObject().GetComponent<SphereCollider>();
    EXPECT_TRUE(sensor->isTrigger());
    // The children have no Rigidbody of their own, so their colliders belong to the one on the
    // parent. The same holds for the bumper below.
    EXPECT_EQ(sensor->attachedRigidbody(), rb);
    auto* bumper = go.transform().Find("Bumper")->gameObject().GetComponent<CapsuleCollider>();
    EXPECT_EQ(bumper->direction(), CapsuleDirection::X);
    EXPECT_EQ(bumper->attachedRigidbody(), rb);
    Seconds(0.5f);
    EXPECT_LT(rb->position().y, -0.5f);  // nothing below: it falls
}

// Eight boxes tumbling onto each other and a ball: positions after four seconds.
std::vector<glm::vec3> RunTumble() {
    // Local to the function, so each run starts from a new engine and nothing carries over from
    // the run before.
    test::HeadlessEngine host;
    auto& world = host.world();
    world.CreateScene("Tumble");
    auto& ground = world.CreateGameObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 8; ++i) {
        auto& go = world.CreateGameObject("Box");
        // Each box is 1.1 higher than the last, shifted sideways and turned differently, so they
        // land on edges and corners. Such contacts magnify small differences between runs.
        go.transform().SetPosition({0.3f * i, 1 + 1.1f * i, 0.2f * (i % 3)});
        go.transform().SetEulerAngles({10.f * i, 25.f * i, 0});
        bodies.push_back(&go.AddComponent<Rigidbody>());
        go.AddComponent<BoxCollider>();
    }
    auto& ball = world.CreateGameObject("Ball");
    ball.transform().SetPosition({-3, 0.5f, 0});
    bodies.push_back(&ball.AddComponent<Rigidbody>());
    ball.AddComponent<SphereCollider>();
    // The ball was added last, so back() is the ball and not a box; it rolls towards the pile at 6
    // units per second.
    bodies.back()->SetVelocity({6, 0, 0});
    host.Step(240);
    std::vector<glm::vec3> positions;
    // Positions are copied out because the bodies belong to the world and are gone once host is
    // destroyed on return.
    for (Rigidbody* rb : bodies) positions.push_back(rb->position());
    return positions;
}

TEST(PhysicsDeterminismTest, TwoRunsOfTheSameSceneEndInTheSamePositions) {
    auto first = RunTumble();
    auto second = RunTumble();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality rather than a tolerance: a difference in the last bit already means the
        // runs diverged. Indices 0 to 7 are the boxes and 8 is the ball.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

}  // namespace
}  // namespace gb::engine::physics::testing
