/*
 * Runs the commands that hide and show the joystick view and checks that they finish at once. With
 * a view in the scene, a press after each command tells whether its images stay transparent or
 * turn opaque; without one, both must complete and log no error.
 */
#include "JoystickViewFixture.h"
#include "game/input/DisableJoystickView.h"
#include "game/input/EnableJoystickView.h"

namespace gb::input::test {

// Runs a command the way a signal's command list does: made fresh by the container.
template <class Command>
bool RunsAtOnce(engine::di::Container& container) {
    return container.Instantiate<Command>()->Run().IsCompleted();
}

TEST_F(JoystickViewTest, TheFlowCommandsSwitchTheViewInTheScene) {
    Frame();
    EXPECT_TRUE(RunsAtOnce<DisableJoystickView>(container));
    EXPECT_FALSE(view->isVisible());
    finger.Press(kCentre);
    Frame();
    EXPECT_EQ(Alphas(), All(0));
    // The finger goes up for a frame so that the next touch is a new press.
    finger.Release();
    Frame();

    EXPECT_TRUE(RunsAtOnce<EnableJoystickView>(container));
    EXPECT_TRUE(view->isVisible());
    finger.Press(kCentre);
    Frame();
    EXPECT_EQ(Alphas(), All(1));
}

TEST_F(InputFixture, WithoutAViewTheFlowCommandsDoNothing) {
    EXPECT_TRUE(RunsAtOnce<DisableJoystickView>(container));
    EXPECT_TRUE(RunsAtOnce<EnableJoystickView>(container));
    EXPECT_TRUE(engine.log.Texts(engine::core::LogLevel::Error).empty());
}

}  // namespace gb::input::test
