/*
 * Checks the debug hot keys with scripted keys and presses: when a key or click action counts as
 * triggered, and what registering an action does. The trigger tests change the scripted devices,
 * step a frame so that the change reaches the game, and then ask the action. Keys held from before
 * and fresh presses are told apart by putting them in different frames.
 */
#include <ostream>

#include "InputFixture.h"
#include "engine/core/Error.h"
#include "engine/input/ScriptedKeyboard.h"
#include "game/input/HotKeyDebug.h"
#include "game/input/KeyboardAction.h"
#include "game/input/LeftMouseClickAction.h"
#include "game/input/MouseClickAction.h"

namespace gb::input::test {
using engine::input::Key;
using Keys = std::vector<Key>;

class HotKeysTest : public InputFixture {
protected:
    void Press(const Keys& pressed) {
        for (Key key : pressed) keys.Press(key);
    }
    // Built on the keyboard of the base fixture's engine, which is complete by the time this
    // member is constructed, so a test can mix keys and finger in the same frame.
    engine::input::ScriptedKeyboard keys{engine.engine->keyboard()};
};

struct ComboCase {
    const char* name;
    Keys heldBefore;
    Keys pressedNow;
    bool triggered;
};
// gtest finds this by overload and prints the case name in failure messages; without it the struct
// would be shown as raw bytes.
void PrintTo(const ComboCase& c, std::ostream* out) { *out << c.name; }

class KeyboardActionTest : public HotKeysTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(KeyboardActionTest, NeedsCtrlAndAltHeldAndTheKeyPressedThisFrame) {
    KeyboardAction action(Key::R, [] {});
    // The action is injected by hand and not registered, so its trigger condition is checked
    // without the hot key service.
    container.Inject(action);
    Press(GetParam().heldBefore);
    // This frame makes heldBefore old news: those keys stay down but are no longer pressed this
    // frame. That is why R in heldBefore with nothing pressed afterwards must not trigger, while
    // both modifiers and R together in the second frame must.
    Frame();
    Press(GetParam().pressedNow);
    Frame();
    EXPECT_EQ(action.IsTriggered(), GetParam().triggered);
}

INSTANTIATE_TEST_SUITE_P(
    Combos, KeyboardActionTest,
    ::testing::Values(ComboCase{"CtrlAltThenTheKey", {Key::LeftCtrl, Key::LeftAlt}, {Key::R}, true},
                      ComboCase{"RightHandModifiers", {Key::RightCtrl, Key::RightAlt}, {Key::R}, true},
                      ComboCase{"AllInOneFrame", {}, {Key::LeftCtrl, Key::LeftAlt, Key::R}, true},
                      ComboCase{"OnlyCtrl", {Key::LeftCtrl}, {Key::R}, false},
                      ComboCase{"OnlyAlt", {Key::LeftAlt}, {Key::R}, false},
                      ComboCase{"TheKeyHeldFromBefore", {Key::LeftCtrl, Key::LeftAlt, Key::R}, {}, false},
                      ComboCase{"AnotherKey", {Key::LeftCtrl, Key::LeftAlt}, {Key::T}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
    const char* name;
    Keys actionKeys;
    Keys held;
    bool pointerPressed;
    bool leftButton;  // false: a touch
    bool clickTriggered;
    bool leftClickTriggered;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class MouseClickActionTest : public HotKeysTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MouseClickActionTest, NeedAPressThisFrameWithTheirKeysHeld) {
    const auto& c = GetParam();
    MouseClickAction click([] {}, c.actionKeys);
    LeftMouseClickAction leftClick([] {}, c.actionKeys);
    container.Inject(click);
    container.Inject(leftClick);
    Press(c.held);
    Frame();
    // The pointer press and the left button are scripted separately. A touch is the pointer press
    // alone, which is enough for the plain click but not for the left click.
    if (c.pointerPressed) finger.Press({40, 40});
    if (c.leftButton) keys.Press(Key::MouseLeft);
    Frame();
    EXPECT_EQ(click.IsTriggered(), c.clickTriggered);
    EXPECT_EQ(leftClick.IsTriggered(), c.leftClickTriggered);

    // Nothing new happens in this frame, so an action that triggered a frame ago must be quiet
    // again even though the press is still down.
    Frame();
    EXPECT_FALSE(click.IsTriggered()) << "a press held from before is no click";
    EXPECT_FALSE(leftClick.IsTriggered());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MouseClickActionTest,
    ::testing::Values(ClickCase{"Touch", {}, {}, true, false, true, false},
                      ClickCase{"LeftClick", {}, {}, true, true, true, true},
                      ClickCase{"WithItsKeys", {Key::LeftShift, Key::LeftCtrl}, {Key::LeftShift, Key::LeftCtrl}, true,
                                true, true, true},
                      ClickCase{"MissingOneKey", {Key::LeftShift, Key::LeftCtrl}, {Key::LeftShift}, true, true, false,
                                false},
                      ClickCase{"NoPress", {}, {Key::LeftShift}, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An action that asks the container for something when it is registered.
class ProbeAction : public KeyboardAction {
public:
    using KeyboardAction::KeyboardAction;
    // The base class takes its own dependencies first, then the probe asks for one more. provider
    // stays null until this runs, so a set pointer proves that registration injected the action.
    void Inject(engine::di::Injector& in) override {
        KeyboardAction::Inject(in);
        in(provider);
    }
    IInputProvider* provider = nullptr;
};

class HotKeyDebugTest : public HotKeysTest {
protected:
    // The service is resolved by its interface and used as the concrete type. A reference cast
    // throws std::bad_cast when the types do not match, so a different binding fails the test at
    // set-up.
    HotKeyDebug& hotKeys = dynamic_cast<HotKeyDebug&>(container.Resolve<IHotKeyDebug>());
};

TEST_F(HotKeyDebugTest, RegisteringInjectsTheActionAndKeepsItInOrder) {
    auto first = std::make_shared<ProbeAction>(Key::A, [] {});
    auto second = std::make_shared<MouseClickAction>([] {});
    hotKeys.RegisterAction(first);
    hotKeys.RegisterAction(second);
    EXPECT_EQ(first->provider, provider);
    // Shared pointers compare by address, so this asks for the very same objects in the order they
    // were registered.
    EXPECT_EQ(hotKeys.actions(), (std::vector<std::shared_ptr<DebugAction>>{first, second}));
    EXPECT_THROW(hotKeys.RegisterAction(nullptr), ArgumentError);
    // The refused null left no entry behind.
    EXPECT_EQ(hotKeys.actions().size(), 2u);
}

TEST_F(HotKeyDebugTest, RegisteredActionsNeverFire) {
    int fired = 0;
    auto action = std::make_shared<KeyboardAction>(Key::K, [&] { ++fired; });
    hotKeys.RegisterAction(action);
    Press({Key::LeftCtrl, Key::LeftAlt});
    Frame();
    keys.Press(Key::K);
    Frame();
    // The combination is really met in this frame, so the zero below cannot come from a missed
    // key. Registering keeps the action but does not get its callback run, not even over ten more
    // frames.
    EXPECT_TRUE(action->IsTriggered());
    Frame(10);
    EXPECT_EQ(fired, 0);
}

}  // namespace gb::input::test
