#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace kerbside {

/// Empties SDL's event queue into input events. Mouse positions become pixels with the origin bottom left; fingers
/// get small pointer numbers that are free again once they lift. Exists only while SDL's events are started.
class PlatformEvents {
public:
    PlatformEvents();
    PlatformEvents(const PlatformEvents&) = delete;
    PlatformEvents& operator=(const PlatformEvents&) = delete;
    ~PlatformEvents();

    std::vector<InputEvent> Read();
    /// Keeps the mouse's events coming while a button is held outside the window.
    static void CaptureMouse(bool capture);
    static void SetTextInput(bool wanted);

private:
    int PointerOfFinger(int64_t finger, bool lifting);

    std::vector<std::optional<int64_t>> fingers;  ///< by pointer number less one; empty while free
};

}  // namespace kerbside
