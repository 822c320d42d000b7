#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace kerbside {

/// Pointer 0 is the mouse, whose left button presses it; touches take the numbers from 1 up while their finger is down.
inline constexpr int MousePointer = 0;

/// A press, move or release of one pointer. Positions are in screen pixels, origin bottom left.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    int pointer = MousePointer;
    Vec2 position{0};
};

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    bool repeat = false;  ///< the keyboard's own repeat while the key is held
};

/// Characters typed, in UTF-8, after the keyboard layout and any input method have had their say.
struct TextEvent {
    std::string text;
};

/// Scroll wheel notches; +Y scrolls up, +X right.
struct WheelEvent {
    Vec2 delta{0};
};

/// The window's news.
struct WindowEvent {
    enum class Kind { Resized, FocusGained, FocusLost, Paused, Resumed, Quit };
    Kind kind = Kind::Resized;
    glm::ivec2 pixels{0};  ///< for Resized
};

/// What the input device reads, whether from the platform's queue or injected by a test or playtest.
using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent, WindowEvent>;

}  // namespace kerbside
