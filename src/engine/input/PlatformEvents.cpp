/*
 * Drains SDL's event queue each time Read is called and hands back the engine's own events in the
 * order SDL gave them. On the way, scancodes become keys by their place on the keyboard, and mouse
 * and finger positions become pixels counted from the bottom left; whatever has no counterpart is
 * dropped. The one thing remembered between calls is the table of fingers, which ties SDL's finger
 * ids to pointer numbers. The constructor starts SDL's events and the destructor gives them back.
 */
#include "engine/input/PlatformEvents.h"

#include <SDL.h>

#include "engine/core/Errors.h"
#include "engine/platform/Screen.h"

namespace kerbside {
namespace {

// Keys that lie in no common run in both enums. Two scancodes may share a key: the keypad's Enter
// counts as Enter, and a phone's back button as Escape.
constexpr std::pair<SDL_Scancode, Key> NamedScancodes[] = {
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

// Letters, digits 1 to 9 and F1 to F12 follow one another in both enums, so an offset from the
// first is enough: SDL's C is 2 past its A, and so is Key::C. Reordering Key within these runs
// would break this.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0) return Key::Digit0;
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    for (const auto& [scancode, key] : NamedScancodes) {
        if (scancode == code) return key;
    }
    // Read drops a key that comes out as None.
    return Key::None;
}

/// Pixels per window unit, which is more than one on a dense display.
Vec2 PixelScale(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // The window may be gone by the time its event is read; the position then passes unscaled.
    if (!window) return Vec2(1);
    glm::ivec2 units, pixels;
    SDL_GetWindowSize(window, &units.x, &units.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // A size of zero would make the division below give zero or infinity.
    if (units.x <= 0 || units.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return Vec2(1);
    // A window of 800 by 600 units drawn at 1600 by 1200 pixels gives (2, 2).
    return Vec2(pixels) / Vec2(units);
}

// SDL counts y downwards in window units, so it is scaled to pixels before it is taken from the
// height. At a scale of 2 on a screen 1200 high, y = 100 becomes 1200 - 200 = 1000.
Vec2 ScreenPoint(Uint32 windowId, int x, int y) {
    const Vec2 scale = PixelScale(windowId);
    return {x * scale.x, static_cast<float>(Screen::Height()) - y * scale.y};
}

/// A finger's place comes as 0..1 of the window, from the top.
Vec2 FingerPoint(float x, float y) { return {x * Screen::Width(), (1 - y) * Screen::Height()}; }

std::optional<InputEvent> FromWindowEvent(const SDL_WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The event carries window units, which stand only if the window cannot be found;
            // otherwise the drawable size in pixels replaces them.
            glm::ivec2 pixels{event.data1, event.data2};
            if (SDL_Window* window = SDL_GetWindowFromID(event.windowID))
                SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
            return WindowEvent{Kind::Resized, pixels};
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{Kind::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{Kind::FocusLost};
        // Minimising and restoring give the same events as an app's move to the background and
        // back in Read.
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Paused};
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Resumed};
        default: return std::nullopt;
    }
}

}  // namespace

// SDL counts starts and stops of a subsystem, so each start needs its own stop. When this throws,
// the destructor does not run, and a start that failed is not stopped.
PlatformEvents::PlatformEvents() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw StartupError(std::string("The platform's events cannot be read (") + SDL_GetError() + ")");
}

PlatformEvents::~PlatformEvents() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

// Looks for the finger's own slot, then the first free one, then adds one. Fingers 70 and 71 get
// pointers 1 and 2; once 70 lifts, a new finger 72 takes 1 again while 71 keeps 2.
int PlatformEvents::PointerOfFinger(int64_t finger, bool lifting) {
    auto found = std::ranges::find(fingers, std::optional(finger));
    if (found == fingers.end()) found = std::ranges::find(fingers, std::optional<int64_t>());
    if (found == fingers.end()) found = fingers.insert(fingers.end(), std::nullopt);
    *found = lifting ? std::nullopt : std::optional(finger);
    // The slot may have just been emptied, but its place still gives the number, so the lift is
    // reported under the same pointer as the press. One is added because 0 is the mouse.
    return static_cast<int>(found - fingers.begin()) + 1;
}

std::vector<InputEvent> PlatformEvents::Read() {
    using PointerKind = PointerEvent::Kind;
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: events.push_back(WindowEvent{WindowEvent::Kind::Quit}); break;
            case SDL_APP_WILLENTERBACKGROUND: events.push_back(WindowEvent{WindowEvent::Kind::Paused}); break;
            case SDL_APP_DIDENTERFOREGROUND: events.push_back(WindowEvent{WindowEvent::Kind::Resumed}); break;
            case SDL_WINDOWEVENT:
                if (auto window = FromWindowEvent(event.window)) events.push_back(*window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const Key key = KeyOf(event.key.keysym.scancode); key != Key::None)
                    events.push_back(KeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
                break;
            case SDL_TEXTINPUT: events.push_back(TextEvent{event.text.text}); break;
            case SDL_MOUSEWHEEL: {
                // With reversed ("natural") scrolling SDL marks the wheel as flipped; turning the
                // sign back keeps +Y as up.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
                events.push_back(WheelEvent{flip * Vec2(event.wheel.x, event.wheel.y)});
                break;
            }
            case SDL_MOUSEMOTION:
                // Touches also arrive as mouse events, which would press twice.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                events.push_back(PointerEvent{PointerKind::Move, MousePointer,
                                              ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Buttons other than the left one make no pointer event.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                events.push_back(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Down : PointerKind::Up,
                                              MousePointer,
                                              ScreenPoint(event.button.windowID, event.button.x, event.button.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const PointerKind kind = event.type == SDL_FINGERDOWN ? PointerKind::Down
                                         : event.type == SDL_FINGERUP ? PointerKind::Up
                                                                      : PointerKind::Move;
                const int pointer = PointerOfFinger(event.tfinger.fingerId, kind == PointerKind::Up);
                events.push_back(PointerEvent{kind, pointer, FingerPoint(event.tfinger.x, event.tfinger.y)});
                break;
            }
            default: break;
        }
    }
    return events;
}

void PlatformEvents::CaptureMouse(bool capture) { SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE); }

// SDL sends typed text only while text input is started, so this decides whether Read yields any
// TextEvent. On phones, starting it usually also brings up the on-screen keyboard.
void PlatformEvents::SetTextInput(bool wanted) {
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace kerbside
