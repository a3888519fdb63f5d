/*
 * Queues key events, delivers them to the keyboard as one frame's input and lets the hot keys poll
 * it against a debug panel, with counters showing which buttons ran.
 */
#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/HotKeys.h"

namespace gb::debug::testing {
namespace {
using engine::input::Key;

TEST(HotKeysTest, AKeyPressedThisFrameRunsItsActionOnceAndUnofferedActionsAreSkipped) {
    DebugPanel panel;
    int completed = 0, failed = 0;
    panel.AddButton("Level", {"Level complete", [&] { ++completed; }});
    panel.AddButton("Level", {"Level fail", [&] { ++failed; }});
    engine::input::Keyboard keyboard;

    keyboard.Queue({Key::F3, true});
    keyboard.Queue({Key::F2, true});  // "Start level" is not offered here
    keyboard.Deliver();
    HotKeys::Poll(keyboard, panel);
    // F3 reached "Level complete" by its label; "Level fail" was offered too but its key was not
    // pressed.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);

    keyboard.Deliver();  // still held, not pressed again
    HotKeys::Poll(keyboard, panel);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace gb::debug::testing
