#pragma once

#include <bitset>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/System.h"

namespace kerbside {

class Engine;
class PlatformEvents;

/// A pointer that is down, or that went up this frame. The mouse counts while its left button is held.
struct Pointer {
    int id = MousePointer;
    Vec2 position{0};       ///< screen pixels, origin bottom left
    Vec2 pressPosition{0};  ///< where it went down
    Vec2 delta{0};          ///< moved this frame
    bool down = true;       ///< false in the frame it went up
    bool pressedThisFrame = false;
    bool isTouch = false;
};

/// Where input comes from besides what is injected.
enum class InputSource { Platform, InjectedOnly };

/// Keys, axes, pointers, the wheel, typed text and the window's news, read once a frame in BeginFrame. The Engine owns
/// it; game code asks the static functions ("was Escape pressed this frame?"). The events of a frame are also kept in
/// order for the UI's pointer events. Injected events take the same path as the platform's, a frame later.
class Input : public System {
public:
    explicit Input(InputSource source);
    ~Input() override;

    // Keys: held now, or went down or up during this frame.
    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    /// Went down, or repeated by the keyboard, this frame: for moving a caret or deleting.
    static bool KeyTyped(Key key);
    static float Axis(InputAxis axis);
    /// Escape, which on a phone is its back key.
    static bool BackPressed() { return KeyDown(Key::Escape); }

    // The primary pointer is the mouse, or while a finger is down, the first finger.
    static bool PrimaryDown();
    static bool PrimaryHeld();
    static bool PrimaryUp();
    static Vec2 PointerPosition();
    /// Those down now and those released this frame, in the order they went down.
    static const std::vector<Pointer>& Pointers();
    /// Pointers down now.
    static int PointerCount();
    /// Wheel notches this frame.
    static Vec2 Wheel();
    /// Typed this frame.
    static const std::string& TypedText();
    /// Asks the platform for text events (and a phone for its keyboard) while an input field has focus.
    static void SetTextInput(bool wanted);

    /// This frame's pointer events, in order.
    static const std::vector<PointerEvent>& PointerEvents();

    /// Read at the start of the next frame, after what the platform has queued before it.
    static void Inject(InputEvent event);

    void BeginFrame() override;

private:
    static Input& Current();

    void ForgetLastFrame();
    void Apply(const InputEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TextEvent& event) { typed += event.text; }
    void Apply(const WheelEvent& event) { wheel += event.delta; }
    void Apply(const WindowEvent& event);
    Pointer* FindPointer(int id);
    Pointer* FirstFinger();
    void UpdateCapture();

    static constexpr size_t KeyCount = 128;

    std::unique_ptr<PlatformEvents> platform;  ///< none when only injected events count
    std::deque<InputEvent> injected;
    std::bitset<KeyCount> held, wentDown, wentUp, typedKeys;
    std::vector<Pointer> pointers;
    std::vector<PointerEvent> pointerEvents;
    Vec2 mousePosition{0};
    bool primaryDown = false, primaryUp = false;
    Vec2 wheel{0};
    std::string typed;
    bool focusSeen = false;  ///< the window's first focus event is its opening, not the player's return
    bool captured = false;
};

/// Adds the input device, which reads the platform unless the engine is headless.
void InstallInput(Engine& engine);

}  // namespace kerbside
