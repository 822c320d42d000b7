#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace kerbside {

struct WindowSettings {
    std::string title = "Kerbside";
    glm::ivec2 size{1280, 720};
    bool fullScreen = false;
    bool headless = false;  ///< draws into memory, and needs no display
};

/// The one window and its OpenGL ES 3.0 context, which is current for as long as the window lives. The Renderer owns
/// it. Its events are left in SDL's queue for the input device.
class Window {
public:
    /// Throws StartupError when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { Close(); }

    /// In the units of pointer events, which on a dense display are larger than pixels.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    void SetSize(glm::ivec2 size);
    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);
    /// Zero when the display does not say.
    float DotsPerInch() const;
    /// True when the processor does the drawing.
    bool IsSoftwareRendered() const;

    /// Shows what has been drawn.
    void Present();

    /// Tells one context from any earlier one, whose objects died with it. Zero while no window is open.
    static unsigned ContextSerial();

private:
    void Open(const WindowSettings& settings);
    void Close();

    bool videoStarted = false;
    SDL_Window* handle = nullptr;
    void* context = nullptr;
};

}  // namespace kerbside
