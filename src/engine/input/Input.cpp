/*
 * Turns queued events into the state that game code asks about during a frame. `BeginFrame` first
 * clears what belonged to the last frame, then applies the platform's events and the injected ones
 * through the same `Apply` overloads, and finally updates mouse capture. Held keys and pressed
 * pointers outlast a frame; the went-down and went-up marks, deltas, wheel and text do not. The
 * static functions read the current engine's instance, so their answers hold until its next
 * `BeginFrame`.
 */
#include "engine/input/Input.h"

#include "engine/input/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

size_t Bit(Key key) { return static_cast<size_t>(key); }

}  // namespace

Input::Input(InputSource source) {
    if (source == InputSource::Platform) platform = std::make_unique<PlatformEvents>();
}

// Defined here because the header only declares `PlatformEvents`, and the `unique_ptr` needs the
// whole type to destroy it.
Input::~Input() = default;

Input& Input::Current() { return Engine::Current().Get<Input>(); }

bool Input::KeyHeld(Key key) { return Current().held[Bit(key)]; }
bool Input::KeyDown(Key key) { return Current().wentDown[Bit(key)]; }
bool Input::KeyUp(Key key) { return Current().wentUp[Bit(key)]; }
bool Input::KeyTyped(Key key) { return Current().typedKeys[Bit(key)]; }

float Input::Axis(InputAxis axis) {
    // Two keys for one direction still count as 1, and opposite directions cancel to 0.
    const auto either = [](Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.f : 0.f; };
    if (axis == InputAxis::Horizontal) return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    return either(Key::Up, Key::W) - either(Key::Down, Key::S);
}

bool Input::PrimaryDown() { return Current().primaryDown; }
bool Input::PrimaryUp() { return Current().primaryUp; }
bool Input::PrimaryHeld() {
    const std::vector<Pointer>& all = Current().pointers;
    return std::ranges::any_of(all, [](const Pointer& pointer) { return pointer.down; });
}

Vec2 Input::PointerPosition() {
    const Input& input = Current();
    for (const Pointer& pointer : input.pointers) {
        // Includes a finger released this frame, so its last position can still be read together
        // with `PrimaryUp`.
        if (pointer.isTouch) return pointer.position;
    }
    return input.mousePosition;
}

const std::vector<Pointer>& Input::Pointers() { return Current().pointers; }
int Input::PointerCount() {
    return static_cast<int>(std::ranges::count_if(Current().pointers, [](const Pointer& p) { return p.down; }));
}
Vec2 Input::Wheel() { return Current().wheel; }
const std::string& Input::TypedText() { return Current().typed; }
const std::vector<PointerEvent>& Input::PointerEvents() { return Current().pointerEvents; }

void Input::SetTextInput(bool wanted) {
    if (Current().platform) PlatformEvents::SetTextInput(wanted);
}

void Input::Inject(InputEvent event) { Current().injected.push_back(std::move(event)); }

void Input::BeginFrame() {
    ForgetLastFrame();
    if (platform) {
        for (const InputEvent& event : platform->Read()) Apply(event);
    }
    // Events injected while these are applied wait for the next frame.
    for (std::deque<InputEvent> queued = std::exchange(injected, {}); !queued.empty(); queued.pop_front())
        Apply(queued.front());
    UpdateCapture();
}

void Input::ForgetLastFrame() {
    wentDown.reset();
    wentUp.reset();
    typedKeys.reset();
    // A released pointer is kept through the frame of its release and dropped here, at the start
    // of the next.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.down; });
    for (Pointer& pointer : pointers) {
        pointer.delta = Vec2(0);
        pointer.pressedThisFrame = false;
    }
    pointerEvents.clear();
    primaryDown = primaryUp = false;
    wheel = Vec2(0);
    typed.clear();
}

void Input::Apply(const InputEvent& event) {
    std::visit([this](const auto& each) { Apply(each); }, event);
}

Pointer* Input::FindPointer(int id) {
    // Skips released pointers, so a press, release and second press within one frame make two
    // entries with the same id.
    const auto found = std::ranges::find_if(pointers, [&](const Pointer& p) { return p.id == id && p.down; });
    return found == pointers.end() ? nullptr : &*found;
}

Pointer* Input::FirstFinger() {
    // `pointers` is in order of pressing, so this is the finger that has been down longest.
    const auto found = std::ranges::find_if(pointers, [](const Pointer& p) { return p.isTouch && p.down; });
    return found == pointers.end() ? nullptr : &*found;
}

void Input::Apply(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    const bool isTouch = event.pointer != MousePointer;
    if (!isTouch) mousePosition = event.position;
    Pointer* pointer = FindPointer(event.pointer);
    const auto follow = [&] {
        // Adds up over a frame: moves from 10 to 14 and on to 20 give a delta of 10.
        pointer->delta += event.position - pointer->position;
        pointer->position = event.position;
    };
    switch (event.kind) {
        case Kind::Down:
            // Events that return early are also left out of `pointerEvents`, so the UI sees no
            // second press and no release without a press.
            if (pointer) return;  // pressed twice without a release
            // Asked before the new pointer is added, or a finger would find itself and never be
            // the first.
            primaryDown |= !isTouch || !FirstFinger();
            pointers.push_back({.id = event.pointer,
                                .position = event.position,
                                .pressPosition = event.position,
                                .pressedThisFrame = true,
                                .isTouch = isTouch});
            break;
        case Kind::Move:
            // A mouse with no button held has no pointer, but its move is still recorded below.
            if (pointer) {
                follow();
            } else if (isTouch) {
                return;  // a finger that went down before the game looked
            }
            break;
        case Kind::Up:
            if (!pointer) return;
            // Asked before `down` is cleared, because `FirstFinger` skips released ones. With two
            // fingers down, lifting the first sets this and makes the second the first finger.
            primaryUp |= !isTouch || FirstFinger() == pointer;
            // Takes in the movement between the last move and the release.
            follow();
            pointer->down = false;
            break;
    }
    pointerEvents.push_back(event);
}

void Input::Apply(const KeyEvent& event) {
    const size_t bit = Bit(event.key);
    // Keeps the index inside the bitsets, and ignores key 0.
    if (bit == 0 || bit >= KeyCount) return;
    if (event.down) {
        // Set before the repeat test, so that a repeat counts as typed without counting as a new
        // press.
        typedKeys[bit] = true;
        if (event.repeat || held[bit]) return;
        held[bit] = wentDown[bit] = true;
    } else if (held[bit]) {
        held[bit] = false;
        wentUp[bit] = true;
    }
}

void Input::Apply(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    Engine& engine = Engine::Current();
    switch (event.kind) {
        case Kind::Resized: Screen::Resize(event.pixels.x, event.pixels.y); break;
        case Kind::FocusGained:
        case Kind::FocusLost:
            // `exchange` returns the old value, so the first focus event only sets the flag and
            // later ones reach the engine.
            if (std::exchange(focusSeen, true)) engine.NotifyFocus(event.kind == Kind::FocusGained);
            break;
        case Kind::Paused: engine.NotifyPause(true); break;
        case Kind::Resumed: engine.NotifyPause(false); break;
        case Kind::Quit: engine.RequestQuit(); break;
    }
}

void Input::UpdateCapture() {
    const bool mouseHeld = std::ranges::any_of(pointers, [](const Pointer& p) { return !p.isTouch && p.down; });
    // The platform is told only of changes, once all the frame's events are applied: a click that
    // begins and ends within one frame captures nothing.
    if (!platform || mouseHeld == captured) return;
    captured = mouseHeld;
    PlatformEvents::CaptureMouse(captured);
}

void InstallInput(Engine& engine) {
    engine.Add<Input>(engine.Options().headless ? InputSource::InjectedOnly : InputSource::Platform);
}

}  // namespace kerbside
