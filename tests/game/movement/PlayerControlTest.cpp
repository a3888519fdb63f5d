/*
 * Drives a car by simulated touches and checks its motion and its release signal, which starts an
 * attack. The fixture wires movement, joystick input and release input onto one car; a touch set
 * on the finger reaches them only when a frame runs, so each press or release is followed by
 * Frames before anything is checked. The release signal is not a single-frame pulse: it stays set
 * for a configurable number of frames, and most checks here count frames against that window.
 */
#include <glm/geometric.hpp>

#include "ArenaFixture.h"
#include "game/movement/PlayerInputProvider.h"
#include "game/movement/PlayerInputProviderStopEdition.h"
#include "game/movement/PlayerMovement.h"
#include "game/movement/PlayerMovementInput.h"

namespace gb::driving::test {
namespace {

using movement::PlayerInputProvider;
using movement::PlayerInputProviderStopEdition;
using movement::PlayerMovement;

// The player's car with its joystick steering and release input, started.
class PlayerControlTest : public ArenaFixture {
protected:
    PlayerControlTest() {
        GameObject& car = Inactive("Player");
        player = &AddDrive<PlayerMovement>(car);
        inputProvider = &car.AddComponent<PlayerInputProvider>();
        // The components are linked while the car is still inactive, so the links are in place
        // when Activate(car) starts them.
        player->playerInputProvider = inputProvider;
        car.AddComponent<movement::PlayerMovementInput>().character = player;
        Activate(car);
        player->Activate();
    }

    // A tap: the finger goes down and comes up; each reaches the game the frame after.
    void Tap() {
        finger.Press({500, 500});
        Frames();
        finger.Release();
        Frames();
    }

    PlayerMovement* player = nullptr;
    PlayerInputProvider* inputProvider = nullptr;
};

TEST_F(PlayerControlTest, TheCarWaitsForTheFirstTouch) {
    PhysicsSteps(5);
    EXPECT_EQ(player->rb->velocity(), glm::vec3(0));
    EXPECT_FALSE(inputProvider->IsPressed());

    finger.Press({500, 500});
    Frames();
    EXPECT_TRUE(inputProvider->IsPressed());
    PhysicsSteps(10);
    EXPECT_NEAR(player->rb->velocity().z, player->MaxSpeed(), 1e-3f);
}

TEST_F(PlayerControlTest, AfterTheJoystickIsReleasedTheCarDrivesOnAtFullSpeedAlongItsLastHeading) {
    finger.Press({500, 500});
    Frames();
    finger.MoveTo({700, 500});  // the knob to the right: steer toward +X
    Frames(40);
    ASSERT_NEAR(glm::distance(player->transform().forward(), glm::vec3(1, 0, 0)), 0, 1e-3f);

    finger.Release();
    // 120 frames without a touch: the heading must neither drift nor swing back to +Z, where the
    // car first pointed.
    Frames(120);
    EXPECT_NEAR(glm::distance(player->transform().forward(), glm::vec3(1, 0, 0)), 0, 1e-3f);
    glm::vec3 velocity = player->rb->velocity();
    EXPECT_NEAR(velocity.x, player->MaxSpeed(), 1e-3f);
    EXPECT_NEAR(velocity.z, 0, 1e-3f);
}

class ReleaseWindowTest : public PlayerControlTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReleaseWindowTest, AReleaseStaysVisibleForTheDiscardFramesAndOneMore) {
    const int discard = GetParam();
    // With n discard frames the signal is seen at the end of n + 1 frames, the release frame
    // included. For n = 2 that is frames 0, 1 and 2, and frame 3 clears it; for n = 0 only the
    // release frame shows it.
    inputProvider->framesAmountBeforeDiscard = discard;
    finger.Press({500, 500});
    Frames();
    finger.Release();
    Frames();  // the release frame
    EXPECT_TRUE(inputProvider->WasReleased());
    // As seen at the end of each frame, i.e. by a state machine updating first in the next one.
    for (int frame = 1; frame <= discard; ++frame) {
        Frames();
        EXPECT_TRUE(inputProvider->WasReleased()) << "frame " << frame << " after the release";
    }
    Frames();
    EXPECT_FALSE(inputProvider->WasReleased()) << "cleared " << discard + 1 << " frames after the release";
    // Once cleared, it must stay so without a new touch.
    Frames(10);
    EXPECT_FALSE(inputProvider->WasReleased());
}

INSTANTIATE_TEST_SUITE_P(Discards, ReleaseWindowTest, ::testing::Values(5, 0, 2));

TEST_F(PlayerControlTest, ASecondReleaseWithinTheWindowKeepsItSetAndRestartsTheCount) {
    Tap();
    EXPECT_TRUE(inputProvider->WasReleased());
    Frames(2);
    EXPECT_TRUE(inputProvider->WasReleased());
    finger.Press({500, 500});
    // Frame 3 after the first release: a new press must not clear the signal that is still set.
    Frames();
    EXPECT_TRUE(inputProvider->WasReleased());
    finger.Release();
    Frames();  // 4 frames after the first release
    // With n discard frames, a count still running from the first release would clear the signal n
    // - 3 frames after the second one, and this loop would fail.
    for (int frame = 0; frame <= inputProvider->framesAmountBeforeDiscard; ++frame) {
        EXPECT_TRUE(inputProvider->WasReleased()) << "frame " << frame << " after the second release";
        Frames();
    }
    EXPECT_FALSE(inputProvider->WasReleased());
}

TEST_F(PlayerControlTest, AutomaticAttackShootsOnItsTimerWhateverTheTouches) {
    inputProvider->automaticAttack = true;
    inputProvider->timeBetweenShots = 0.5f;
    int shots = 0;
    bool was = false;
    // Counts rising edges, since one shot keeps the signal set for several frames. It has to run
    // after each frame, and the signal must drop between shots, or two of them would count as one.
    auto count = [&] {
        bool now = inputProvider->WasReleased();
        if (now && !was) ++shots;
        was = now;
    };
    Tap();  // the first touch starts the timer; its release is no shot
    count();
    EXPECT_EQ(shots, 0);
    for (int frame = 0; frame < 165; ++frame) {  // 2.75 s, with more taps that add nothing
        if (frame % 20 == 0) finger.Press({500, 500});
        if (frame % 20 == 10) finger.Release();
        Frames();
        count();
    }
    // Shots fall at about 0.5, 1, 1.5, 2 and 2.5 seconds; the loop ends midway before the sixth at
    // 3, so a frame or two of shift can't change the count.
    EXPECT_EQ(shots, 5);
}

TEST_F(PlayerControlTest, TheStopEditionDrivesOnlyWhileTheFingerIsDownAndAttacksOnRelease) {
    // A second car, 10 units to the side, so that it doesn't meet the fixture's own, which gets
    // the same touches.
    GameObject& object = Inactive("HoldToDrive", {10, 0, 0});
    auto& car = AddDrive(object);
    auto& input = object.AddComponent<PlayerInputProviderStopEdition>();
    input.characterMovement = &car;
    Activate(object);

    finger.Press({500, 500});
    Frames();
    EXPECT_TRUE(car.CanMove());
    // In this input IsPressed reports the attack, not the finger: it is false while the finger is
    // down and turns true on release.
    EXPECT_FALSE(input.IsPressed());
    PhysicsSteps(3);
    EXPECT_GT(car.rb->velocity().z, 0);

    finger.Release();
    Frames();
    EXPECT_FALSE(car.CanMove());
    for (int frame = 0; frame <= input.framesAmountBeforeDiscard; ++frame) {
        EXPECT_TRUE(input.IsPressed()) << "frame " << frame << " after the release";
        Frames();
    }
    EXPECT_FALSE(input.IsPressed());
}

}  // namespace
}  // namespace gb::driving::test
