/*
 * Checks how a car steers, leans, drives and freezes by running it in the headless world and
 * reading back its heading, lean and body velocity. Steering and lean are measured in rendered
 * frames, while driving is measured in physics steps, so the tests advance time with Frames or
 * PhysicsSteps to match. A car must be injected and woken, then have its movement activated,
 * before it drives; from then on it accelerates along its heading even without input.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <ostream>

#include "ArenaFixture.h"
#include "game/cars/CharacterAnimator.h"

namespace gb::driving::test {
namespace {

using movement::CharacterMovement;

constexpr float kFrame = 1.f / 60;
// A physics step is longer than a frame, so some frames pass without one. Speed checks therefore
// count steps, not frames.
constexpr float kStep = 0.02f;

float YawDegrees(const glm::vec3& forward) {
    // The arguments are x first, then z, so that 0 is +Z and a positive angle turns toward +X:
    // forward (1, 0, 0) gives 90.
    return glm::degrees(std::atan2(forward.x, forward.z));
}
glm::vec3 Heading(float yawDegrees) {
    return {std::sin(glm::radians(yawDegrees)), 0, std::cos(glm::radians(yawDegrees))};
}

class CharacterMovementTest : public ArenaFixture {
protected:
    // A started car at the origin heading along +Z.
    CharacterMovement& StartedCar(const std::string& name = "Car", glm::vec3 position = glm::vec3(0)) {
        // The drive is added while the object is inactive, so that injection comes before it
        // wakes.
        GameObject& car = Inactive(name, position);
        CharacterMovement& movement = AddDrive(car);
        Activate(car);
        movement.Activate();
        return movement;
    }
    static glm::vec3 Velocity(CharacterMovement& car) { return car.rb->velocity(); }
};

struct TurnCase {
    const char* name;
    glm::vec2 input;
    float targetYaw;  // degrees
};
// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class SteeringTest : public CharacterMovementTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SteeringTest, TurnsAtMostTheRotationVelocityPerFrameAndStopsOnTheHeading) {
    CharacterMovement& car = StartedCar();
    car.Move(GetParam().input.x, GetParam().input.y);
    const float perFrame = car.rotationVelocity * kFrame;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames();
        // The limit applies to the size of the turn and the sign is put back afterwards. A plain
        // minimum with a target of -90 would expect the whole left turn in the first frame.
        float expected =
            std::copysign(std::min(std::abs(GetParam().targetYaw), perFrame * frame), GetParam().targetYaw);
        ASSERT_NEAR(YawDegrees(car.transform().forward()), expected, 0.05f) << "frame " << frame;
    }
    EXPECT_NEAR(glm::length(car.transform().forward()), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Headings, SteeringTest,
                         ::testing::Values(TurnCase{"Right", {1, 0}, 90}, TurnCase{"Left", {-1, 0}, -90},
                                           TurnCase{"HalfRightFarAway", {30, 30}, 45},
                                           TurnCase{"SlightlyLeft", {-0.1f, 1}, -5.7106f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMovementTest, NoInputKeepsTheHeadingAndLooksAlongIt) {
    CharacterMovement& car = StartedCar();
    // A heading other than 0 shows that zero input keeps the current direction rather than turning
    // the car to +Z.
    car.transform().SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
    car.Move(0, 0);
    Frames(30);
    EXPECT_NEAR(YawDegrees(car.transform().forward()), 30, 0.05f);
    EXPECT_NEAR(glm::distance(car.LookDirection(), car.transform().forward()), 0, 1e-4f);
    EXPECT_FLOAT_EQ(car.TargetLeanCoef01(), 0.5f);
}

TEST_F(CharacterMovementTest, AStoppedCarNeitherSteersNorDrives) {
    CharacterMovement& car = StartedCar();
    car.Stop();
    // Without the stop, this input would turn the car toward 90 degrees, so an unchanged yaw
    // proves that it was ignored.
    car.Move(1, 0);
    PhysicsSteps(5);
    EXPECT_NEAR(YawDegrees(car.transform().forward()), 0, 1e-3f);
    EXPECT_EQ(Velocity(car), glm::vec3(0));
}

struct LeanCase {
    const char* name;
    float lookYaw;  // degrees, relative to the heading
    // Expected lean from 0 (full left) to 1 (full right), with 0.5 upright. Right turns give 1.5 -
    // cos(yaw) and left turns cos(yaw) - 0.5, held within 0 and 1: 30 degrees right gives 0.634,
    // 60 right already gives 1, and 90 left would give -0.5 and so stays at 0.
    float lean;
};
void PrintTo(const LeanCase& c, std::ostream* os) {
    *os << c.name;
}

class LeanTest : public CharacterMovementTest, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(LeanTest, LeansTowardTheTurnAndSaturatesAtTheEnds) {
    CharacterMovement& car = StartedCar();
    // Holding the heading measures the lean against it; bots steer with unnormalised offsets.
    car.rotationVelocity = 0;
    glm::vec3 look = Heading(GetParam().lookYaw) * 7.f;
    car.Move(look.x, look.z);
    Frames();
    EXPECT_NEAR(car.TargetLeanCoef01(), GetParam().lean, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Turns, LeanTest,
                         ::testing::Values(LeanCase{"Straight", 0, 0.5f}, LeanCase{"RightBy30", 30, 1.5f - 0.8660254f},
                                           LeanCase{"LeftBy30", -30, 0.8660254f - 0.5f}, LeanCase{"RightBy60", 60, 1},
                                           LeanCase{"SharpRight", 120, 1}, LeanCase{"SharpLeft", -90, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMovementTest, TheAnimatorsLeanFollowsTheTargetAtTheLerpRate) {
    GameObject& object = Inactive("Car");
    CharacterMovement& car = AddDrive(object);
    auto& animator = Child(object, "Model").AddComponent<cars::CharacterAnimator>();
    car.animator = &animator;
    Activate(object);
    car.Activate();
    car.rotationVelocity = 0;
    glm::vec3 look = Heading(30);
    car.Move(look.x, look.z);

    Frames();
    float target = 1.5f - 0.8660254f;
    // One frame covers only the fraction lerpRatioForLeaning * kFrame of the gap between upright
    // and the target, here about 0.134 wide.
    EXPECT_NEAR(animator.leanCoef01, 0.5f + (target - 0.5f) * car.lerpRatioForLeaning * kFrame, 1e-4f);
    Frames(120);
    EXPECT_NEAR(animator.leanCoef01, target, 1e-3f);
}

TEST_F(CharacterMovementTest, AcceleratesTowardFullSpeedByAtMostTheAccelerationPerStep) {
    CharacterMovement& car = StartedCar();
    // With 100 of acceleration a step adds 2, so a top speed of 15 is reached on the eighth step
    // and the last ones check that it holds.
    const float perStep = car.Acceleration() * kStep;
    for (int step = 1; step <= 10; ++step) {
        PhysicsSteps();
        ASSERT_NEAR(Velocity(car).z, std::min(perStep * step, car.MaxSpeed()), 1e-3f) << "step " << step;
    }
    EXPECT_NEAR(glm::length(Velocity(car)), car.MaxSpeed(), 1e-3f);
    EXPECT_NEAR(glm::distance(car.velocity(), Velocity(car)), 0, 1e-3f) << "the drive velocity is the body's";
}

struct PushCase {
    const char* name;
    glm::vec3 start;  // the body's velocity before the step
    glm::vec3 after;  // after one step, heading along +Z at 15 with 100 of acceleration
};
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

// The x and z speeds each move by at most 2 in the single step toward (0, 15), without
// overshooting. Sideways -10 becomes -8 while z rises from 0 to 2, and (0.5, 14.5) lands exactly
// on the target.
class DriveTest : public CharacterMovementTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(DriveTest, EachGroundComponentMovesTowardTheDriveAndTheCarNeverBrakes) {
    CharacterMovement& car = StartedCar();
    car.rb->SetVelocity(GetParam().start);
    PhysicsSteps();
    glm::vec3 velocity = Velocity(car);
    EXPECT_NEAR(velocity.x, GetParam().after.x, 1e-3f);
    EXPECT_NEAR(velocity.z, GetParam().after.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Starts, DriveTest,
                         ::testing::Values(PushCase{"FromRest", {0, 0, 0}, {0, 0, 2}},
                                           PushCase{"PushedSideways", {-10, 0, 0}, {-8, 0, 2}},
                                           PushCase{"GoingBackwards", {0, 0, -6}, {0, 0, -4}},
                                           PushCase{"FasterThanTopSpeed", {0, 0, 40}, {0, 0, 38}},
                                           PushCase{"NearlyThere", {0.5f, 0, 14.5f}, {0, 0, 15}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMovementTest, TheVerticalSpeedIsLeftToPhysics) {
    CharacterMovement& car = StartedCar("Driven");
    // An undriven body under the same gravity serves as the reference, so no gravity constant is
    // needed here. It stands 10 units to the side, clear of the car's path.
    GameObject& free = Inactive("Free", {10, 0, 0});
    auto& freeBody = AddBody(free);
    free.AddComponent<engine::physics::BoxCollider>();
    Activate(free);
    car.rb->SetUseGravity(true);
    freeBody.SetUseGravity(true);
    car.rb->SetVelocity({0, 4, 0});
    freeBody.SetVelocity({0, 4, 0});

    PhysicsSteps(10);
    EXPECT_LT(Velocity(car).y, 4 - 0.1f) << "gravity acts";
    EXPECT_NEAR(Velocity(car).y, freeBody.velocity().y, 1e-4f);
}

TEST_F(CharacterMovementTest, ShockFrozeKeepsOnlyTheMotionReceivedFromOutside) {
    CharacterMovement& car = StartedCar();
    PhysicsSteps(10);
    ASSERT_NEAR(Velocity(car).z, car.MaxSpeed(), 1e-3f);

    car.rb->AddForce({6, 0, 0}, engine::physics::ForceMode::VelocityChange);  // a push between two steps
    // The body moves at (6, 0, 15) here: 15 from the drive and 6 from the push. Only the drive's
    // share is removed, at once and without waiting for a step.
    car.ShockFroze();
    EXPECT_FALSE(car.CanMove());
    EXPECT_NEAR(glm::distance(Velocity(car), glm::vec3(6, 0, 0)), 0, 1e-3f);
    car.ShockFroze();
    EXPECT_NEAR(glm::distance(Velocity(car), glm::vec3(6, 0, 0)), 0, 1e-3f) << "the drive is taken out once";

    PhysicsSteps(5);
    EXPECT_NEAR(glm::distance(Velocity(car), glm::vec3(6, 0, 0)), 0, 1e-3f) << "the car slides on without driving";
    car.Continue();
    PhysicsSteps();
    // The drive builds up again from zero, so the first step gives 2 rather than the speed held
    // before the shock.
    EXPECT_NEAR(Velocity(car).z, 2, 1e-3f) << "driving again";
}

TEST_F(CharacterMovementTest, FreezeStopsTheCarDead) {
    CharacterMovement& car = StartedCar();
    PhysicsSteps(10);
    car.Freeze();
    EXPECT_FALSE(car.CanMove());
    EXPECT_EQ(Velocity(car), glm::vec3(0));
    // Further steps show that the drive does not build the speed up again while the car is frozen.
    PhysicsSteps(3);
    EXPECT_EQ(Velocity(car), glm::vec3(0));
}

TEST_F(CharacterMovementTest, SlowdownsMultiplyOnceAndReleaseToTheBaseTopSpeed) {
    CharacterMovement& car = StartedCar();
    car.maxSpeed *= 0.85f;  // a bot's handicap, applied while the car exists
    car.EnableSlowdown(0.8f);
    // 15 * 0.85 * 0.8 is 10.2. The boost below is added after the factors, giving 15.2, so a
    // slowdown does not shrink it.
    EXPECT_FLOAT_EQ(car.MaxSpeed(), 15 * 0.85f * 0.8f);
    car.maxSpeedBoost = 5;
    EXPECT_FLOAT_EQ(car.MaxSpeed(), 5 + 15 * 0.85f * 0.8f);
    car.maxSpeedBoost = 0;

    car.DisableSlowdown();
    EXPECT_FLOAT_EQ(car.MaxSpeed(), 15 * 0.85f);
    // At 2 per step the reduced top speed of 12.75 is reached on the seventh step, well within
    // these 12.
    PhysicsSteps(12);
    EXPECT_NEAR(Velocity(car).z, 15 * 0.85f, 1e-3f);
}

}  // namespace
}  // namespace gb::driving::test
