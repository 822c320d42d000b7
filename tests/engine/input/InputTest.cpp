/*
 * Drives the input device by two routes and reads the outcome through the static queries of Input
 * and Screen. One fixture pushes raw SDL events onto SDL's queue, the other injects ready-made
 * pointer and window events. Either way events are gathered first and take effect when the next
 * frame runs, so each test queues, runs a frame, then checks. State such as held keys and pressed
 * pointers lasts from frame to frame within a test.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Component.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The device on SDL's own queue, fed as the platform feeds it.
class PlatformInputTest : public testing::Test {
protected:
    PlatformInputTest() {
        engine.Add<Screen>();
        engine.Add<Input>(InputSource::Platform);
    }

    // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
    // error. SDL copies the event, so the local one may go out of scope.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code) {
        SDL_Event event{.type = type};
        event.key.keysym.scancode = code;
        return event;
    }
    // SDL_Event is a union, so assigning the button part overwrites the type as well; that is why
    // the type is given twice. The other builders that assign a whole part do the same.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{.type = type};
        event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        return event;
    }
    // SDL gives finger positions as shares of the window from 0 to 1, from the top left, unlike
    // the mouse's whole units.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{.type = type};
        event.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y};
        return event;
    }
    void Frame() { engine.RunFrame(1.f / 30); }

    Engine engine{EngineOptions{}};
};

TEST_F(PlatformInputTest, KeysAreDownForOneFrameHeldUntilReleasedAndMakeTheAxes) {
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT));
    Frame();
    EXPECT_TRUE(Input::KeyDown(Key::W));
    EXPECT_EQ(Input::Axis(InputAxis::Vertical), 1);
    // Left alone gives -1. D then adds 1 while Left is still held, which brings the axis to 0.
    EXPECT_EQ(Input::Axis(InputAxis::Horizontal), -1);

    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));  // against Left: the axis rests
    Frame();
    EXPECT_FALSE(Input::KeyDown(Key::W));
    EXPECT_TRUE(Input::KeyHeld(Key::W));
    EXPECT_EQ(Input::Axis(InputAxis::Horizontal), 0);

    Push(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    Push(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    Frame();
    EXPECT_TRUE(Input::KeyUp(Key::W));
    EXPECT_FALSE(Input::KeyHeld(Key::W));
    EXPECT_EQ(Input::Axis(InputAxis::Vertical), 0);
    EXPECT_TRUE(Input::BackPressed());
}

TEST_F(PlatformInputTest, TheMouseAndFingersBecomePointersInScreenPixelsFromTheBottomLeft) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID));  // a touch's echo, which must not press
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20));
    Frame();
    ASSERT_EQ(Input::PointerCount(), 1);
    EXPECT_TRUE(Input::PrimaryDown());
    // The screen is 720 high here and SDL counts y downwards, so 20 from the top is 700 from the
    // bottom.
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 700));

    Push(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    Push(MouseButton(SDL_MOUSEBUTTONUP, 110, 20));
    Frame();
    // A pointer released in this frame is still listed, so its release and last movement can be
    // read, but it no longer counts as pressed: two listed, one counted.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::PointerCount(), 1);
    EXPECT_TRUE(Input::PrimaryUp());
    EXPECT_EQ(Input::Pointers()[0].delta, Vec2(10, 0));
    EXPECT_TRUE(Input::Pointers()[1].isTouch);
    // With the mouse up, the finger is the primary pointer: 0.25 of 1280 is 320, and 0.75 of 720
    // is 540.
    EXPECT_EQ(Input::PointerPosition(), Vec2(320, 540));

    Push(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
    Frame();
    EXPECT_TRUE(Input::PrimaryUp());
    // The list drops a released pointer one frame after its release.
    Frame();
    EXPECT_EQ(Input::Pointers().size(), 0u);
}

TEST_F(PlatformInputTest, TypedTextWheelResizeAndQuitArrive) {
    SDL_Event text{.type = SDL_TEXTINPUT};
    std::strcpy(text.text.text, "Ж1");
    Push(text);
    SDL_Event wheel{.type = SDL_MOUSEWHEEL};
    wheel.wheel.y = 2;
    Push(wheel);
    SDL_Event resized{.type = SDL_WINDOWEVENT};
    resized.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 960, .data2 = 720};
    Push(resized);
    Push({.type = SDL_QUIT});
    Frame();
    EXPECT_EQ(Input::TypedText(), "Ж1");
    EXPECT_EQ(Input::Wheel(), Vec2(0, 2));
    EXPECT_EQ(Screen::Size(), Vec2(960, 720));
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(PlatformInputTest, AResizedWindowResizesTheScreenInPixels) {
    // SDL picks its video driver when video starts, so this must come before the window is made.
    // The offscreen driver needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = {800, 450}});
    window.SetSize({1024, 576});
    // The new size reaches Screen through an event, hence the frame before the checks. Screen is
    // compared with the pixel size, which can differ from the window size on dense displays.
    Frame();
    EXPECT_EQ(window.Size(), glm::ivec2(1024, 576));
    EXPECT_EQ(Screen::Size(), Vec2(window.PixelSize()));
    window.SetFullScreen(true);
    EXPECT_TRUE(window.IsFullScreen());
    window.SetFullScreen(false);
    EXPECT_FALSE(window.IsFullScreen());
}

// Records the callbacks in the order they come, so a test can check both which arrived and their
// sequence.
class WindowNews : public Component {
public:
    std::vector<std::string> heard;

private:
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

class InjectedInputTest : public SceneTest {};

TEST_F(InjectedInputTest, TheWindowsFirstFocusIsNotPassedOn) {
    Types().Add<WindowNews>();
    Build("- {name: Listener, WindowNews: {}}");
    using Kind = WindowEvent::Kind;
    // Five events go in and four are heard: the first gain of focus is swallowed, while the gain
    // after a loss is passed on.
    for (const Kind kind : {Kind::FocusGained, Kind::FocusLost, Kind::FocusGained, Kind::Paused, Kind::Resumed})
        Input::Inject(WindowEvent{kind});
    Step();
    EXPECT_THAT(The<WindowNews>().heard, testing::ElementsAre("blur", "focus", "pause", "resume"));
}

TEST_F(InjectedInputTest, AQuickTapInOneFrameIsBothPressedAndReleased) {
    Input::Inject(PointerEvent{PointerEvent::Kind::Down, 3, {10, 10}});
    Input::Inject(PointerEvent{PointerEvent::Kind::Up, 3, {10, 10}});
    Input::Inject(PointerEvent{PointerEvent::Kind::Up, 4, {10, 10}});  // never went down
    Step();
    EXPECT_TRUE(Input::PrimaryDown());
    EXPECT_TRUE(Input::PrimaryUp());
    // The release of pointer 4 is dropped, leaving the press and release of pointer 3.
    EXPECT_EQ(Input::PointerEvents().size(), 2u);
    EXPECT_EQ(Input::PointerCount(), 0);
}

}  // namespace
}  // namespace kerbside
