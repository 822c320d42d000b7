#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/Picture.h"
#include "engine/scene/System.h"

namespace kerbside {

class Engine;

/// Draws frames. It owns the window, which it opens on first need, so a run that draws nothing never touches GL.
class Renderer : public System {
public:
    explicit Renderer(bool headless) : headless(headless) {}

    /// Throws StartupError when the window cannot be opened.
    Window& OpenWindow();
    /// Overlays are drawn in the order of adding.
    void AddOverlay(Overlay& overlay) { overlays.emplace_back(overlay); }
    /// Draws a frame of the screen's size and reads it back.
    Picture Capture();

    void BeginFrame() override;
    void Draw() override;

private:
    void DrawFrame(unsigned framebuffer, glm::ivec2 size);

    bool headless;
    std::unique_ptr<Window> window;
    std::vector<Ref<Overlay>> overlays;
};

void InstallRendering(Engine& engine);

}  // namespace kerbside
