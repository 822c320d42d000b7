#pragma once

#include "engine/core/EnumNames.h"

namespace kerbside {

/// A key by its place on the keyboard, so that WASD stays WASD on any layout. Names are as playtest's `key` takes them.
enum class Key {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

template <>
inline constexpr int EnumLimit<Key> = 80;

/// Each axis reads -1, 0 or 1 from the arrows and from WASD.
enum class InputAxis { Horizontal, Vertical };

}  // namespace kerbside
