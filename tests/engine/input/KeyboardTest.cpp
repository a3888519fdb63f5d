#include <gtest/gtest.h>

#include <ostream>

#include "engine/input/ScriptedFinger.h"
#include "engine/input/ScriptedKeyboard.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::input::test {

// The engine's keyboard, driven by a scripted keyboard: events reach it at the next frame.
class KeyboardTest : public ::testing::Test {
protected:
    gb::test::HeadlessEngine host;
    Keyboard& keyboard = host.engine->keyboard();
    ScriptedKeyboard keys{keyboard};
};

TEST_F(KeyboardTest, AKeyIsPressedInTheFrameItGoesDownAndHeldUntilItComesUp) {
    keys.Press(Key::R);
    EXPECT_FALSE(keyboard.IsHeld(Key::R)) << "nothing reaches the game before the next frame";
    host.Step();
    EXPECT_TRUE(keyboard.IsHeld(Key::R));
    EXPECT_TRUE(keyboard.WasPressedThisFrame(Key::R));
    EXPECT_FALSE(keyboard.WasPressedThisFrame(Key::T));

    host.Step();
    EXPECT_TRUE(keyboard.IsHeld(Key::R));
    EXPECT_FALSE(keyboard.WasPressedThisFrame(Key::R)) << "held from before is not pressed again";

    keys.Release(Key::R);
    host.Step();
    EXPECT_FALSE(keyboard.IsHeld(Key::R));
    EXPECT_FALSE(keyboard.WasPressedThisFrame(Key::R));
}

TEST_F(KeyboardTest, ATapBetweenTwoFramesStillCountsAsAPress) {
    keys.Press(Key::Space);
    keys.Release(Key::Space);
    host.Step();
    EXPECT_TRUE(keyboard.WasPressedThisFrame(Key::Space));
    EXPECT_FALSE(keyboard.IsHeld(Key::Space));
}

TEST_F(KeyboardTest, ASecondDownOfAHeldKeyIsNoNewPress) {
    keys.Press(Key::A);
    host.Step();
    keys.Press(Key::A);
    host.Step();
    EXPECT_FALSE(keyboard.WasPressedThisFrame(Key::A));
}

struct ModifierCase {
    const char* name;
    Key key;
    bool ctrl, alt;
};
void PrintTo(const ModifierCase& c, std::ostream* out) { *out << c.name; }

class ModifierTest : public KeyboardTest, public ::testing::WithParamInterface<ModifierCase> {};

TEST_P(ModifierTest, EitherSideCountsAsTheModifier) {
    keys.Press(GetParam().key);
    host.Step();
    EXPECT_EQ(keyboard.isCtrlHeld(), GetParam().ctrl);
    EXPECT_EQ(keyboard.isAltHeld(), GetParam().alt);
}

INSTANTIATE_TEST_SUITE_P(Keys, ModifierTest,
                         ::testing::Values(ModifierCase{"LeftCtrl", Key::LeftCtrl, true, false},
                                           ModifierCase{"RightCtrl", Key::RightCtrl, true, false},
                                           ModifierCase{"LeftAlt", Key::LeftAlt, false, true},
                                           ModifierCase{"RightAlt", Key::RightAlt, false, true},
                                           ModifierCase{"Shift", Key::LeftShift, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, ThePointerKnowsWhetherItWentDownThisFrame) {
    ScriptedFinger finger(host.engine->pointer());
    Pointer& pointer = host.engine->pointer();
    finger.Press({10, 10});
    host.Step();
    EXPECT_TRUE(pointer.wasPressedThisFrame());
    host.Step();
    EXPECT_FALSE(pointer.wasPressedThisFrame());
    EXPECT_TRUE(pointer.isDown());

    finger.Release();
    finger.Press({20, 20});
    finger.Release();
    host.Step();
    EXPECT_TRUE(pointer.wasPressedThisFrame()) << "a quick tap between frames is a press";
    EXPECT_FALSE(pointer.isDown());
}

}  // namespace gb::engine::input::test
