/*
 * Checks how the joystick turns a drag into a knob position, a direction and a strength, and how
 * touches and switching it off start and end it. A press sets the centre, and later moves are
 * measured from there against Size, the furthest the knob goes, and Threshold, the dead zone. No
 * view is present to set those two, so the fixture does.
 */
#include <glm/geometric.hpp>

#include "InputFixture.h"

namespace gb::input::test {

class JoystickTest : public InputFixture {
protected:
    JoystickTest() {
        joystick->Size = 100;
        joystick->Threshold = 10;
        joystick->OnDrag().Subscribe([this](glm::vec2 v) { strength = v; });
    }
    void DragTo(glm::vec2 at) {
        finger.MoveTo(at);
        Frame();
    }
    // Starts at (-1, -1), so a strength that was never raised cannot pass for zero.
    glm::vec2 strength{-1};
};

TEST_F(JoystickTest, TheKnobStaysOnTheCircleAndFullStrengthIsOne) {
    finger.Press({500, 500});
    Frame();
    // The finger is 300 from the centre but the knob stops at Size, 100, which gives (600, 500)
    // and a strength of 100 / 100 = 1.
    DragTo({500 + 300, 500});
    EXPECT_EQ(joystick->Position, glm::vec2(600, 500));
    EXPECT_EQ(joystick->Direction(), glm::vec2(1, 0));
    EXPECT_FLOAT_EQ(glm::length(strength), 1.f);
}

TEST_F(JoystickTest, TheDeadZoneGivesNoDirection) {
    finger.Press({500, 500});
    Frame();
    // The offset (6, 5) is about 7.8 long, under the threshold of 10.
    DragTo({506, 505});
    EXPECT_EQ(joystick->Direction(), glm::vec2(0));
    EXPECT_EQ(strength, glm::vec2(0));
}

TEST_F(JoystickTest, OutsideTheDeadZoneStrengthGrowsWithDistance) {
    finger.Press({0, 0});
    Frame();
    // Half of Size gives half strength: 50 / 100.
    DragTo({0, 50});
    EXPECT_EQ(joystick->Direction(), glm::vec2(0, 1));
    EXPECT_FLOAT_EQ(strength.y, 0.5f);
}

TEST_F(JoystickTest, AfterReleaseTheLastDirectionStaysUntilTheNextTouch) {
    finger.Press({0, 0});
    Frame();
    DragTo({-80, 0});
    finger.Release();
    Frame();
    EXPECT_FALSE(joystick->isDragging);
    // The release ends the drag but does not clear the direction; the next press does.
    EXPECT_EQ(joystick->Direction(), glm::vec2(-1, 0));

    finger.Press({300, 300});
    Frame();
    EXPECT_TRUE(joystick->isDragging);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0)) << "a new touch re-centres the joystick";
    DragTo({306, 305});
    EXPECT_EQ(joystick->Direction(), glm::vec2(0)) << "inside the dead zone";
    DragTo({300, 340});
    EXPECT_EQ(joystick->Direction(), glm::vec2(0, 1));
}

TEST_F(JoystickTest, StartAndEndAreAnnounced) {
    int starts = 0, ends = 0;
    joystick->OnStart().Subscribe([&] { ++starts; });
    joystick->OnEnd().Subscribe([&] { ++ends; });
    finger.Press({0, 0});
    Frame();
    finger.Release();
    Frame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(JoystickTest, DisablingMidDragEndsItAndStopsListening) {
    int starts = 0, ends = 0;
    joystick->OnStart().Subscribe([&] { ++starts; });
    joystick->OnEnd().Subscribe([&] { ++ends; });
    finger.Press({0, 0});
    Frame();
    joystick->Disable();
    // Disable raises the end itself, before any frame is stepped.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(joystick->isDragging);
    DragTo({90, 0});
    EXPECT_EQ(joystick->Position, glm::vec2(0)) << "a disabled joystick does not follow the finger";

    joystick->Enable();
    joystick->Enable();  // a second enable does not double the handlers
    // The finger is still down from the first press, so this move and the release belong to the
    // drag that Disable ended.
    DragTo({80, 0});
    finger.Release();
    Frame();
    EXPECT_EQ(joystick->Position, glm::vec2(0)) << "nor does it pick up the drag it ended";
    EXPECT_EQ(ends, 1) << "which does not end twice";
    finger.Press({10, 10});
    Frame();
    // One start from the first press and one from this; doubled handlers would make it three.
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(joystick->isDragging);
}

TEST_F(InputFixture, WithoutAViewTheJoystickNeverPoints) {
    finger.Press({0, 0});
    Frame();
    finger.MoveTo({50, 50});
    Frame();
    // With Size left at 0, a drag well away from the centre still gives no direction.
    EXPECT_EQ(joystick->Size, 0.f);
    EXPECT_EQ(joystick->Direction(), glm::vec2(0));
}

}  // namespace gb::input::test
