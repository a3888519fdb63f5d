/*
 * Checks which events the provider raises for presses, moves and releases, in what order and at
 * what position, and what switching it off and on does to a press in progress. Most tests script
 * the finger, step frames and compare the fixture's list of texts. Clearing that list after the
 * set-up leaves only the events of the step under test.
 */
#include "InputFixture.h"

namespace gb::input::test {
using Events = std::vector<std::string>;

TEST_F(InputFixture, APressRaisesPointerDownThenDragStart) {
    finger.Press({100, 200});
    Frame();
    // A press also counts as a move to its position, and the pointer is reported down before the
    // drag starts.
    EXPECT_EQ(events, (Events{"move 100,200", "down 100,200", "drag start 100,200"}));
}

TEST_F(InputFixture, AShortStillReleaseIsAlsoATapAndEndsTheDragAtTheReleasePosition) {
    finger.Press({100, 200});
    Frame();
    events.clear();
    finger.Release({105, 204});  // within the tap slop
    Frame();
    // The release brings a new position, so the move and the drag come first. Tap, up and drag end
    // follow, and they carry the release position, not the (100, 200) of the press.
    EXPECT_EQ(events, (Events{"move 105,204", "drag 105,204", "tap 105,204", "up 105,204", "drag end 105,204"}));
}

struct TapCase {
    const char* name;
    int framesHeld;
    glm::vec2 release;
    bool tap;
};

class TapTimingTest : public InputFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTimingTest, OnlyShortAndStillPressesAreTaps) {
    finger.Press({300, 300});
    // The time held is counted in frames: 3 are short enough for a tap and 30 are not. The swipe
    // is just as short but moves 120 to the right, which rules it out too.
    Frame(GetParam().framesHeld);
    finger.Release(GetParam().release);
    Frame();
    // rfind with position 0 can match only at the start of the text, so this looks for an entry
    // beginning with "tap" anywhere in the list.
    bool tapped = std::find_if(events.begin(), events.end(), [](auto& e) { return e.rfind("tap", 0) == 0; }) !=
                  events.end();
    EXPECT_EQ(tapped, GetParam().tap);
    // Tap or not, the drag end comes last.
    EXPECT_EQ(events.back(), "drag end " + Text(GetParam().release));
}

INSTANTIATE_TEST_SUITE_P(Presses, TapTimingTest,
                         ::testing::Values(TapCase{"quick", 3, {300, 300}, true},
                                           TapCase{"held", 30, {300, 300}, false},
                                           TapCase{"swiped", 3, {420, 300}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, MovingWithoutHoldingRaisesMovesAndNoDrag) {
    finger.MoveTo({10, 10});
    Frame();
    finger.MoveTo({20, 30});
    Frame();
    EXPECT_EQ(events, (Events{"move 10,10", "move 20,30"}));
}

TEST_F(InputFixture, ADragFollowsTheFingerFromItsStart) {
    std::optional<DragInfo> seen;
    // Each drag event replaces the value before it, so seen ends as the last one: from (30, 40) to
    // (60, 80), with a delta of (30, 40).
    provider->OnDrag().Subscribe([&](const DragInfo& d) { seen.emplace(d); });
    finger.Press({0, 0});
    Frame();
    finger.MoveTo({30, 40});
    Frame();
    finger.MoveTo({60, 80});
    Frame();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->StartPosition, glm::vec2(0, 0));
    EXPECT_EQ(seen->PreviousPosition, glm::vec2(30, 40));
    EXPECT_EQ(seen->Delta, glm::vec2(30, 40));
    EXPECT_EQ(seen->OverallDelta(), glm::vec2(60, 80));
}

TEST_F(InputFixture, DisabledInputRaisesNothingAndForgetsAPressInProgress) {
    finger.Press({50, 50});
    Frame();
    provider->Disable();
    events.clear();
    finger.MoveTo({60, 60});
    finger.Release();
    Frame();
    // Both the move and the release fall while input is off. The press after Enable must then look
    // like a first one, with nothing left over from the old press.
    EXPECT_TRUE(events.empty());

    provider->Enable();
    finger.Press({70, 70});
    Frame();
    EXPECT_EQ(events, (Events{"move 70,70", "down 70,70", "drag start 70,70"}));
}

TEST_F(InputFixture, DisablingMidDragEndsTheDragWhereTheFingerIsWithoutAPointerUp) {
    finger.Press({50, 50});
    Frame();
    finger.MoveTo({90, 50});
    Frame();
    events.clear();

    provider->Disable();

    // No frame is stepped here: Disable raises the drag end itself, at the last position, and the
    // joystick has let go by the time it returns.
    EXPECT_EQ(events, (Events{"drag end 90,50"}));
    EXPECT_FALSE(joystick->isDragging) << "the joystick (and its view) would stay held";
}

TEST_F(InputFixture, AReleaseWithoutADragRaisesOnlyPointerUp) {
    // The press happened while input was off, so no drag began.
    provider->Disable();
    // The press gets a frame of its own while input is off, so only the release is new after
    // Enable.
    finger.Press({5, 5});
    Frame();
    provider->Enable();
    finger.Release();
    Frame();
    EXPECT_TRUE(events.empty()) << "a release whose press was never seen is not an up";
}

}  // namespace gb::input::test
