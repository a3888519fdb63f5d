/*
 * Drives a small state machine with triggers, bools and clip ends, and follows it by the name of
 * its current state. The fixture fills in states and transitions while the object is inactive, and
 * each case then wakes it. After that, cases set parameters and run frames, since a parameter
 * takes effect in the next frame and not in the call that sets it.
 */
#include "engine/anim/AnimFixture.h"
#include "engine/anim/AnimationController.h"

namespace gb::engine::anim::testing {
namespace {

// Hands that smash on a trigger, recoil when the smash clip is over and rest again, and wave while
// a bool is set.
class AnimationControllerTest : public AnimTest {
protected:
    AnimationControllerTest() {
        // The first entry is the state the controller starts in. Idle and Wave loop; the other two
        // end, which is what their outgoing transitions wait for.
        controller.states = {{"Idle", Clip("HandsIdle", 1, {}, true)},
                             {"Arms_Smash", Clip("HandsSmash", 0.3f, {})},
                             {"Recoil", Clip("HandsRecoil", 0.2f, {})},
                             {"Wave", Clip("HandsWave", 0.5f, {}, true)}};
        // Each row gives the source, target, trigger, bool, the value that bool must have, and
        // whether to wait for the clip's end. So Wave goes back to Idle once Waving is false,
        // without waiting.
        controller.transitions = {{"Idle", "Arms_Smash", "Smash", "", true, false},
                                  {"Arms_Smash", "Recoil", "", "", true, true},
                                  {"Recoil", "Idle", "", "", true, true},
                                  {"Any", "Wave", "", "Waving", true, false},
                                  {"Wave", "Idle", "", "Waving", false, false}};
    }
    // The controller wakes with its states in place, as it does from template data.
    void Wake() { hands.SetActive(true); }

    // Must be declared before the controller, which is added to it during member initialization.
    // It is inactive from the start so that the controller does not wake with empty lists, and it
    // has its own Body for the clips to move.
    scene::GameObject& hands = [this]() -> scene::GameObject& {
        auto& go = host.world().CreateGameObject("Hands");
        go.SetActive(false);
        host.world().CreateGameObject("Body").transform().SetParent(&go.transform(), false);
        return go;
    }();
    AnimationController& controller = hands.AddComponent<AnimationController>();
};

TEST_F(AnimationControllerTest, StartsInItsFirstStatePlayingItsClip) {
    Wake();
    EXPECT_EQ(controller.CurrentStateName(), "Idle");
    auto* player = hands.GetComponent<AnimationPlayer>();
    ASSERT_NE(player, nullptr) << "a controller without a player gets one";
    // This is the clip's name; the state playing it is called Idle.
    EXPECT_EQ(player->layer().CurrentName(), "HandsIdle");
}

TEST_F(AnimationControllerTest, ATriggerMovesToTheNextStateWhoseClipThenRunsToItsEndAndOn) {
    Wake();
    Frames();
    controller.SetTrigger("Smash");
    EXPECT_EQ(controller.CurrentStateName(), "Idle") << "transitions are taken in the animation stage";
    Frames();
    EXPECT_EQ(controller.CurrentStateName(), "Arms_Smash");
    // The wait is capped at one second of game time, so a controller stuck in this state fails the
    // check below instead of hanging the run.
    const float smashed = Now();
    while (controller.CurrentStateName() == "Arms_Smash" && Now() < smashed + 1) Frames();
    EXPECT_EQ(controller.CurrentStateName(), "Recoil");
    EXPECT_NEAR(Now() - smashed, 0.3f, 2 * kFrame);
    Seconds(0.3f);
    EXPECT_EQ(controller.CurrentStateName(), "Idle");
    // Idle has been reached again, so a trigger still set would start another smash within this
    // second.
    Seconds(1);
    EXPECT_EQ(controller.CurrentStateName(), "Idle") << "the trigger was used up";
}

TEST_F(AnimationControllerTest, ATriggerWithoutATransitionFromTheCurrentStateWaitsUntilOneHolds) {
    Wake();
    controller.SetBool("Waving", true);
    Frames();
    ASSERT_EQ(controller.CurrentStateName(), "Wave");
    controller.SetTrigger("Smash");
    Frames(10);
    EXPECT_EQ(controller.CurrentStateName(), "Wave");
    controller.SetBool("Waving", false);
    // One frame takes one transition: Idle is seen here although Smash is already set, and the
    // smash follows a frame later.
    Frames();
    EXPECT_EQ(controller.CurrentStateName(), "Idle");
    Frames();
    EXPECT_EQ(controller.CurrentStateName(), "Arms_Smash") << "the trigger stayed set until it was used";
    controller.ResetTrigger("Smash");
}

TEST_F(AnimationControllerTest, ABoolMovesFromAnyStateButDoesNotReenterItsTarget) {
    Wake();
    controller.SetTrigger("Smash");
    Frames();
    ASSERT_EQ(controller.CurrentStateName(), "Arms_Smash");
    controller.SetBool("Waving", true);
    EXPECT_TRUE(controller.GetBool("Waving"));
    Frames();
    EXPECT_EQ(controller.CurrentStateName(), "Wave");
    auto& layer = hands.GetComponent<AnimationPlayer>()->layer();
    // Shorter than the 0.5 s lap, so the time has not wrapped. Entering Wave again in each frame
    // would keep it near zero.
    Seconds(0.2f);
    EXPECT_GT(layer.Time(), 0.15f) << "not restarted every frame";
}

TEST_F(AnimationControllerTest, ATransitionToAnUnknownStateIsReportedAndLeftOut) {
    controller.transitions.push_back({"Idle", "Dance", "Smash", "", true, false});
    // A copy goes to the front as well, ahead of the valid Smash transition from Idle, so it would
    // be met first if it were kept.
    controller.transitions.insert(controller.transitions.begin(), controller.transitions.back());
    Wake();
    EXPECT_TRUE(host.log.Contains(
        "AnimationController on Hands: the transition from 'Idle' to 'Dance' names an unknown state"));
    controller.SetTrigger("Smash");
    Frames();
    EXPECT_EQ(controller.CurrentStateName(), "Arms_Smash");
}

}  // namespace
}  // namespace gb::engine::anim::testing
