/*
 * Opens the one SDL window with its OpenGL ES 3.0 context and puts it away again. The constructor
 * runs Open, which picks the video driver, starts video, then makes the window and the context, in
 * that order; Close undoes whatever part of that was reached. The other methods pass nearly
 * straight to SDL or OpenGL and need the window to be open, apart from ContextSerial.
 */
#include "engine/platform/Window.h"

#include <array>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace kerbside {
namespace {

constexpr glm::ivec2 SmallestSize{480, 270};

// Grows with each context, so that a new one can be told from those before it: the first gets 1,
// the next 2.
unsigned contextsOpened = 0;

[[noreturn]] void FailToStart(std::string_view what) {
    throw StartupError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back to drivers that show nothing, where the game would run unseen.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it is accepted even when it shows
    // nothing.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Without a display named in the environment, asking SDL would only add the libraries' own complaints.
bool NamesNoDisplay() {
    return !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER");
}

// SDL reads these when the window and context are created, so they have to be set before.
void AskForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    try {
        Open(settings);
    } catch (const StartupError&) {
        // The destructor does not run for an object whose constructor threw, so what was opened is
        // released here.
        Close();
        throw;
    }
}

void Window::Open(const WindowSettings& settings) {
    // Override priority beats a driver named in the environment; without headless, that one still
    // counts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, settings.headless ? "offscreen" : nullptr,
                            settings.headless ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (settings.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!settings.headless && NamesNoDisplay()) throw StartupError("There is no display to open a window on");
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted) FailToStart("There is no display to open a window on");
    if (!settings.headless && FellBackToNoDisplay()) throw StartupError("There is no display to open a window on");

    AskForOpenGlEs3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen && !settings.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handle = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                              settings.size.y, flags);
    // Without a window the context stays null, so the next line reports both failures.
    if (handle) context = SDL_GL_CreateContext(handle);
    if (!context) FailToStart("The graphics driver does not offer OpenGL ES 3.0");

    ++contextsOpened;
    if (settings.headless) return;
    SDL_SetWindowMinimumSize(handle, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    // In reverse order of opening. The checks let it run on a window that was only partly opened.
    if (context) SDL_GL_DeleteContext(context);
    if (handle) SDL_DestroyWindow(handle);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Keeps a headless choice from carrying over to a later window.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(handle, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
    return size;
}

void Window::SetSize(glm::ivec2 size) { SDL_SetWindowSize(handle, size.x, size.y); }

// The desktop kind of full screen contains this bit too.
bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(handle, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

float Window::DotsPerInch() const {
    float diagonal = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(handle), &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}

bool Window::IsSoftwareRendered() const {
    // Needs the context to be current. A part of the name is enough, as drivers add details around
    // it.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* software) { return name.find(software) != name.npos; });
}

void Window::Present() { SDL_GL_SwapWindow(handle); }

unsigned Window::ContextSerial() { return SDL_GL_GetCurrentContext() ? contextsOpened : 0; }

}  // namespace kerbside
