/*
 * Looks up the game's key for an SDL key or mouse-button event, keeping no state between calls.
 * Translate sorts by event type, asks KeyOf or ButtonOf, and only then applies the GUI's claim.
 */
#include "engine/app/SdlKeyboardInput.h"

#include <utility>

namespace gb::engine::app {
using input::Key;

namespace {
// Relies on Key listing its letters, digits and function keys in the same unbroken order as SDL's
// codes.
Key Offset(Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); }

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_SPACE, Key::Space},    {SDLK_RETURN, Key::Enter},        {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_LSHIFT, Key::LeftShift},    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftCtrl}, {SDLK_RCTRL, Key::RightCtrl},     {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt}};

constexpr std::pair<Uint8, Key> kButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft}, {SDL_BUTTON_RIGHT, Key::MouseRight}, {SDL_BUTTON_MIDDLE, Key::MouseMiddle}};
}  // namespace

std::optional<input::KeyEvent> SdlKeyboardInput::Translate(const SDL_Event& event, bool capturedByGui) {
    std::optional<Key> key;
    bool down = false;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return std::nullopt;
            key = KeyOf(event.key.keysym.sym);
            down = event.type == SDL_KEYDOWN;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The same touch also arrives as finger events, so taking this click would report one
            // tap twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            key = ButtonOf(event.button.button);
            down = event.type == SDL_MOUSEBUTTONDOWN;
            break;
        default:
            return std::nullopt;
    }
    // A W press captured by the panel ends here but its release goes out, so receivers can see a
    // release with no press before it.
    if (!key || (down && capturedByGui)) return std::nullopt;
    return input::KeyEvent{*key, down};
}

std::optional<Key> SdlKeyboardInput::KeyOf(SDL_Keycode code) {
    // SDL's letter and digit keycodes are consecutive ASCII values: SDLK_d - SDLK_a is 100 - 97 =
    // 3, giving Key::A + 3.
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    for (auto [sdl, key] : kNamedKeys)
        if (sdl == code) return key;
    return std::nullopt;
}

// Buttons outside the table, such as side buttons, give nullopt, and Translate then drops the
// event.
std::optional<Key> SdlKeyboardInput::ButtonOf(Uint8 button) {
    for (auto [sdl, key] : kButtons)
        if (sdl == button) return key;
    return std::nullopt;
}

}  // namespace gb::engine::app
