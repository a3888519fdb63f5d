/*
 * Runs the commands that create or close a window by class and checks their tasks along with the
 * windows left in the world. Commands are built by the container, so they work on the same builder
 * the fixture exposes, and what one command opens the next can find there.
 */
#include <gmock/gmock.h>

#include "game/ui/CloseWindowCommand.h"
#include "game/ui/WindowCreationWrapper.h"
#include "game/ui/WindowFixture.h"

namespace gb::ui::testing {
namespace {

class WindowCommandsTest : public WindowTest {
protected:
    template <class Command>
    engine::async::Task<void> Run() {
        return container.Instantiate<Command>()->Run();
    }
};

TEST_F(WindowCommandsTest, TheCreationWrapperMakesNoSecondWindowOfAClass) {
    EXPECT_TRUE(Run<WindowCreationWrapper<PlainWindow>>().IsCompleted());
    EXPECT_TRUE(Run<WindowCreationWrapper<PlainWindow>>().IsCompleted());
    EXPECT_EQ(Count<PlainWindow>(), 1);
    EXPECT_EQ(builder.CurrentWindows().size(), 1u);

    Run<WindowCreationWrapper<OtherWindow>>();
    EXPECT_EQ(Count<OtherWindow>(), 1) << "other classes are not held back";

    // The object goes without being closed, so the wrapper must not be held back by the dead
    // entry.
    host.world().Destroy(builder.FindWindow<PlainWindow>()->gameObject());
    host.Step();
    Run<WindowCreationWrapper<PlainWindow>>();
    EXPECT_EQ(Count<PlainWindow>(), 1) << "a window that is gone is made again";
}

TEST_F(WindowCommandsTest, AFailedCreationFailsTheCommand) {
    root.gameObject().SetActive(false);
    // The inactive root makes creation throw, but the exception is kept in the task and comes out
    // only at Result.
    auto task = Run<WindowCreationWrapper<PlainWindow>>();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), InvalidOperationError);
}

TEST_F(WindowCommandsTest, CloseClosesTheOpenWindowOfItsClassAndOtherwiseDoesNothing) {
    // With no such window open, the command still completes and does not fail.
    EXPECT_TRUE(Run<CloseWindowCommand<PlainWindow>>().IsCompleted());
    builder.CreateWindow<PlainWindow>();
    builder.CreateWindow<OtherWindow>();
    EXPECT_TRUE(Run<CloseWindowCommand<PlainWindow>>().IsCompleted());
    // The closed window's object is gone only after a step.
    host.Step();
    EXPECT_EQ(Count<PlainWindow>(), 0);
    EXPECT_EQ(Count<OtherWindow>(), 1);
}

TEST_F(WindowCommandsTest, CloseLeavesAStaticWindowOpen) {
    builder.CreateWindow<StaticWindow>();
    // The command completes normally even though IsStatic keeps the window open.
    EXPECT_TRUE(Run<CloseWindowCommand<StaticWindow>>().IsCompleted());
    host.Step();
    EXPECT_EQ(Count<StaticWindow>(), 1);
    EXPECT_NE(builder.FindWindow<StaticWindow>(), nullptr);
}

}  // namespace
}  // namespace gb::ui::testing
