#include <gtest/gtest.h>

#include <ostream>

#include "engine/app/SdlKeyboardInput.h"

namespace gb::engine::app {
namespace {
using input::Key;

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    return e;
}

struct TranslateCase {
    const char* name;
    SDL_Event event;
    bool capturedByGui;
    std::optional<input::KeyEvent> expected;
};
void PrintTo(const TranslateCase& c, std::ostream* out) { *out << c.name; }

class SdlKeyboardInputTest : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(SdlKeyboardInputTest, TranslatesKeysAndButtons) {
    auto actual = SdlKeyboardInput::Translate(GetParam().event, GetParam().capturedByGui);
    ASSERT_EQ(actual.has_value(), GetParam().expected.has_value());
    if (!actual) return;
    EXPECT_EQ(actual->key, GetParam().expected->key);
    EXPECT_EQ(actual->down, GetParam().expected->down);
}

INSTANTIATE_TEST_SUITE_P(
    Events, SdlKeyboardInputTest,
    ::testing::Values(
        TranslateCase{"Letter", KeyEvent(SDL_KEYDOWN, SDLK_r), false, input::KeyEvent{Key::R, true}},
        TranslateCase{"LetterUp", KeyEvent(SDL_KEYUP, SDLK_z), false, input::KeyEvent{Key::Z, false}},
        TranslateCase{"Digit", KeyEvent(SDL_KEYDOWN, SDLK_7), false, input::KeyEvent{Key::Digit7, true}},
        TranslateCase{"FunctionKey", KeyEvent(SDL_KEYDOWN, SDLK_F12), false, input::KeyEvent{Key::F12, true}},
        TranslateCase{"Modifier", KeyEvent(SDL_KEYDOWN, SDLK_RALT), false, input::KeyEvent{Key::RightAlt, true}},
        TranslateCase{"Repeat", KeyEvent(SDL_KEYDOWN, SDLK_r, 1), false, std::nullopt},
        TranslateCase{"UnknownKey", KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK), false, std::nullopt},
        TranslateCase{"LeftButton", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), false,
                      input::KeyEvent{Key::MouseLeft, true}},
        TranslateCase{"RightButtonUp", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), false,
                      input::KeyEvent{Key::MouseRight, false}},
        TranslateCase{"EmulatedByTouch", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), false,
                      std::nullopt},
        TranslateCase{"PressTakenByTheGui", KeyEvent(SDL_KEYDOWN, SDLK_r), true, std::nullopt},
        TranslateCase{"ReleaseAlwaysReachesTheGame", KeyEvent(SDL_KEYUP, SDLK_LCTRL), true,
                      input::KeyEvent{Key::LeftCtrl, false}},
        TranslateCase{"NotAKeyEvent", SDL_Event{.type = SDL_MOUSEMOTION}, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gb::engine::app
