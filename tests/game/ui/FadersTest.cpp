/*
 * Drives windows with different faders frame by frame and checks both their look and the order of
 * their life-cycle events. The number after the @ in a journal entry is the frame counted from the
 * start of the test, and TakeJournal() returns just the entries added since the previous call. The
 * fader decides how many frames lie between Opening and Opened and between Closing and Closed;
 * without a transition, both pairs fall on the same frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/BumpCrossFader.h"
#include "game/ui/CloudsTransition.h"
#include "game/ui/WindowFixture.h"

namespace gb::ui::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(WindowTest, ASlidingWindowComesUpFromBelowAndLeavesDownwardsInRealTime) {
    host.clock().SetTimeScale(0);  // the game is paused: windows still move
    auto& window = builder.CreateWindow<SlidingWindow>();
    auto& t = window.transform();
    EXPECT_FLOAT_EQ(t.localPosition().y, -600) << "it starts a whole slide below its place";
    // The slide takes 30 frames, so after 15 the window must be strictly between its two ends,
    // whatever the easing.
    host.Step(15);
    EXPECT_GT(t.localPosition().y, -600);
    EXPECT_LT(t.localPosition().y, 0);
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0"));
    host.Step(15);
    EXPECT_FLOAT_EQ(t.localPosition().y, 0);
    EXPECT_THAT(TakeJournal(), ElementsAre("Opened@30", "OnWindowOpened@30"));

    window.Hide();
    host.Step(15);
    EXPECT_LT(t.localPosition().y, 0);
    host.Step(15);
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(t.localPosition().y, 0) << "a hidden window waits in its place";
}

TEST_F(WindowTest, ABumpingWindowPopsAndFadesIn) {
    auto& window = builder.CreateWindow<BumpingWindow>();
    auto* group = window.gameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "the fader adds the canvas group it fades";
    EXPECT_FLOAT_EQ(window.transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    host.Step(12);
    EXPECT_FLOAT_EQ(window.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0", "Opened@12", "OnWindowOpened@12"));
    window.Close();
    host.Step(9);
    EXPECT_THAT(TakeJournal(), ElementsAre("BeforeClosing@12", "Closing@12", "Closed@21"));
}

TEST_F(WindowTest, WithoutCloudsTheCloudsFaderOpensAndClosesAtOnce) {
    // The clouds have to be gone before the window is created, because opening starts inside
    // CreateWindow().
    host.world().DestroyImmediate(root.transform().Find("Clouds")->gameObject());
    auto& window = builder.CreateWindow<CloudyWindow>();
    EXPECT_TRUE(window.gameObject().activeSelf());
    window.Close();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Opening@0", "Opened@0", "OnWindowOpened@0", "BeforeClosing@0", "Closing@0", "Closed@0"));
}

TEST_F(WindowTest, TheCloudsCoverTheWindowsChangeForTheirDuration) {
    host.clock().SetTimeScale(0);
    // The argument true includes inactive objects in the search; the clouds are inactive until a
    // transition needs them.
    auto& clouds = *root.gameObject().GetComponentInChildren<CloudsTransition>(true);
    auto& window = builder.CreateWindow<CloudyWindow>();
    EXPECT_FALSE(window.gameObject().activeSelf()) << "the window waits behind the clouds";
    EXPECT_TRUE(clouds.IsCovering());
    EXPECT_TRUE(clouds.gameObject().activeSelf());
    host.Step(60);
    EXPECT_TRUE(window.gameObject().activeSelf());
    EXPECT_FALSE(clouds.IsCovering());
    EXPECT_THAT(TakeJournal(), ElementsAre("Opening@0", "Opened@60", "OnWindowOpened@60"));
    host.Step(30);
    EXPECT_FALSE(clouds.gameObject().activeSelf()) << "the clouds have parted";

    window.Close();
    // Closing began at frame 90 and takes 60 frames: after 59 Closed must still be absent, and the
    // next frame, 150, brings it.
    host.Step(59);
    EXPECT_THAT(TakeJournal(), ElementsAre("BeforeClosing@90", "Closing@90"));
    host.Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Closed@150"));
}

}  // namespace
}  // namespace gb::ui::testing
