/*
 * Checks which virtual camera is live, how the brain moves the main camera from one to the next,
 * and how a camera follows and looks at a target. The tests change cameras or targets, step the
 * headless engine, then read the pose and lens the brain wrote to the main camera. Timing is
 * counted in whole frames of 1/60 s, and the frame in which a switch is noticed already counts
 * towards the blend.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/CameraFixture.h"
#include "engine/camera/CameraSystem.h"

namespace gb::engine::camera::testing {
namespace {

// Leaves room for the float error that builds up when a blend is summed from many frame lengths.
constexpr float kNear = 1e-3f;

TEST_F(CameraTest, TheFirstLiveCameraIsCutToWithItsLens) {
    MakeVcam("Only", {1, 2, 3}, 42);
    host.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(1, 2, 3)), 0, kNear);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 42);
}

TEST_F(CameraTest, OneCameraIsLiveAtATime) {
    auto& low = MakeVcam("Low", {0, 0, 0});
    auto& high = MakeVcam("High", {10, 0, 0});
    high.priority = 20;
    auto& tie = MakeVcam("Tie", {20, 0, 0});
    auto& system = CameraSystem::Of(*host.engine);
    // Live() is asked without a step in between, so the choice has to follow priority and enabling
    // at once, not at the next frame.
    EXPECT_EQ(system.Live(), &high) << "the highest priority wins";
    tie.priority = 20;
    EXPECT_EQ(system.Live(), &tie) << "on a tie, the one enabled last";
    high.gameObject().SetActive(false);
    high.gameObject().SetActive(true);
    EXPECT_EQ(system.Live(), &high) << "enabling again makes it the newest";
    high.gameObject().SetActive(false);
    // One camera drops out through its inactive object and the other through its disabled
    // component; either is enough to lose candidacy.
    tie.SetEnabled(false);
    EXPECT_EQ(system.Live(), &low) << "disabled cameras are no candidates";
    low.gameObject().SetActive(false);
    EXPECT_EQ(system.Live(), nullptr);
    host.Step();
    EXPECT_FALSE(brain->IsBlending());
}

// A blend of one second, linear: halfway there after half a second, there after one, and the
// brain says it is blending exactly in between.
TEST_F(CameraTest, ABlendTakesItsDurationOnTheGameClock) {
    auto& from = MakeVcam("From", {0, 0, 0}, 40);
    auto& to = MakeVcam("To", {12, 0, 0}, 80, false);
    // This step makes From the live camera, so that enabling To has a pose to blend from. Without
    // it To would be the first live camera and be cut to.
    host.Step();
    to.gameObject().SetActive(true);
    host.Step();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), &to);
    // 29 frames, which with the step above make 30, or half a second: x is 12 * 0.5 = 6 and the
    // field of view is halfway from 40 to 80.
    Seconds(0.5f - 1 / 60.f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 6, kNear);
    EXPECT_NEAR(lens->fieldOfView, 60, kNear);
    // Another 29 frames reach frame 59 of 60, the last one that still counts as blending; the
    // single step after it ends the blend.
    Seconds(0.5f - 1 / 60.f);
    EXPECT_TRUE(brain->IsBlending());
    host.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 12, kNear);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 80);
    (void)from;
}

TEST_F(CameraTest, ABlendFollowsTheTimeScaleAndTheEase) {
    brain->defaultBlend = {tween::Ease::InQuad, 1};
    MakeVcam("From", {0, 0, 0});
    auto& to = MakeVcam("To", {10, 0, 0}, 60, false);
    host.Step();
    host.clock().SetTimeScale(0.5f);
    to.gameObject().SetActive(true);
    host.Step();
    // 59 frames and the step before them are one real second, but half a second on the scaled
    // clock. InQuad gives 0.5 * 0.5 = 0.25, and a quarter of 10 is 2.5.
    Seconds(1 - 1 / 60.f);  // half a second of game time
    EXPECT_NEAR(CameraPosition().x, 2.5f, kNear) << "InQuad at 0.5";
    EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraTest, ANewSwitchBlendsOnFromWhereTheCameraIs) {
    auto& a = MakeVcam("A", {0, 0, 0});
    auto& b = MakeVcam("B", {10, 0, 0}, 60, false);
    host.Step();
    b.gameObject().SetActive(true);
    Seconds(0.5f);
    float reached = CameraPosition().x;
    b.gameObject().SetActive(false);  // back to A halfway
    host.Step();
    EXPECT_TRUE(brain->IsBlending());
    // After 30 frames x is about 5, and one frame of the new blend takes off about 5/60 = 0.08. A
    // blend restarted from B's or A's own pose would be off by about 5.
    EXPECT_LT(std::abs(CameraPosition().x - reached), 0.2f) << "no jump back to A";
    Seconds(1);
    EXPECT_NEAR(CameraPosition().x, 0, kNear);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &a);
}

TEST_F(CameraTest, AZeroDurationCuts) {
    brain->defaultBlend.duration = 0;
    MakeVcam("A", {0, 0, 0});
    auto& b = MakeVcam("B", {10, 0, 0}, 60, false);
    host.Step();
    b.gameObject().SetActive(true);
    host.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 10, kNear);
}

TEST_F(CameraTest, FollowKeepsTheOffsetAndLooksAtTheTarget) {
    auto& target = host.world().CreateGameObject("Car");
    auto& vcam = MakeVcam("Follower", {0, 50, 0});
    vcam.followOffset = {0, 5, -5};
    vcam.SetFollow(&target.transform());
    vcam.SetLookAt(&target.transform());
    host.Step();
    target.transform().SetPosition({3, 0, 4});
    host.Step();
    // The target at (3, 0, 4) plus the offset (0, 5, -5).
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(3, 5, -1)), 0, kNear);
    glm::vec3 forward = brain->transform().forward();
    // Two unit vectors have a dot product of 1 just when they point the same way; (0, -5, 5) leads
    // from the camera to the car.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(glm::vec3(0, -5, 5))), 1, kNear) << "looks at the car";

    // Damped, it closes the gap over time instead of at once, and never overshoots.
    vcam.followDamping = 1;
    target.transform().SetPosition({13, 0, 4});
    host.Step();
    float first = CameraPosition().x;
    // Undamped, x would be 13 after this one step, so both bounds must be strict.
    EXPECT_GT(first, 3);
    EXPECT_LT(first, 13);
    Seconds(2);
    EXPECT_NEAR(CameraPosition().x, 13, 0.05f);
}

TEST_F(CameraTest, ATargetThatDiesLeavesTheCameraOnItsOwnPose) {
    auto& target = host.world().CreateGameObject("Car");
    target.transform().SetPosition({5, 0, 5});
    auto& vcam = MakeVcam("Follower", {0, 20, 0});
    vcam.SetFollow(&target.transform());
    vcam.SetLookAt(&target.transform());
    host.Step();
    host.world().Destroy(target);
    host.Step();
    host.Step();
    // Nothing here clears the follow target by hand: the camera has to notice the destroyed object
    // itself and give null instead of a dangling pointer.
    EXPECT_EQ(vcam.Follow(), nullptr);
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(0, 20, 0)), 0, kNear);
}

// The cameras are placed after LateUpdate, so a target moved there is followed in the same frame.
class MovesInLateUpdate : public scene::Behaviour {
public:
    void LateUpdate() override { transform().Translate({1, 0, 0}); }
};

TEST_F(CameraTest, CamerasMoveAfterLateUpdate) {
    auto& target = host.world().CreateGameObject("Car");
    target.AddComponent<MovesInLateUpdate>();
    auto& vcam = MakeVcam("Follower", {0, 0, 0});
    vcam.followOffset = {0, 0, -1};
    vcam.SetFollow(&target.transform());
    host.Step(3);
    // The target moves one unit a frame, so a camera placed before LateUpdate would trail by a
    // whole unit, far outside kNear.
    EXPECT_NEAR(CameraPosition().x, target.transform().position().x, kNear);
}

}  // namespace
}  // namespace gb::engine::camera::testing
