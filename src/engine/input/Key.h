#pragma once

namespace gb::engine::input {

// A key of the desktop keyboard, named by what its cap says (the layout's letter, not its
// position). The mouse buttons are keys too, as desktop engines have them, so that one
// combination can mix both.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    Count  // not a key: the number of keys
};

}  // namespace gb::engine::input
