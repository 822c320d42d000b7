#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/gl/RenderTarget.h"

namespace kerbside {

Window& Renderer::OpenWindow() {
    if (!window) window = std::make_unique<Window>(WindowSettings{.size = Screen::Size(), .headless = headless});
    return *window;
}

Picture Renderer::Capture() {
    OpenWindow();
    const RenderTarget target(Screen::Size());
    DrawFrame(target.Framebuffer(), Screen::Size());
    return target.Read();
}

void Renderer::BeginFrame() {
    if (window && !headless) Screen::Resize(window->PixelSize().x, window->PixelSize().y);
}

void Renderer::Draw() {
    DrawFrame(0, OpenWindow().PixelSize());
    window->Present();
}

void Renderer::DrawFrame(unsigned framebuffer, glm::ivec2 size) {
    const auto bindFrame = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        for (const GLenum feature : {GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
    };
    bindFrame();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::erase_if(overlays, [](const Ref<Overlay>& overlay) { return !overlay; });
    for (const Ref<Overlay>& overlay : overlays) {
        bindFrame();
        overlay->DrawOverlay(size);
    }
}

void InstallRendering(Engine& engine) { engine.Add<Renderer>(engine.Options().headless); }

}  // namespace kerbside
