#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/Picture.h"
#include "engine/render/Quality.h"
#include "engine/scene/System.h"

namespace kerbside {

class Camera;
class Engine;
class ProgramWarmUp;
class RenderTarget;
enum class ColorFormat;
class ShadowMap;
class WorldPainter;

/// How much a frame cost to draw.
struct FrameFigures {
    int cameras = 0;
    int draws = 0;         ///< surfaces drawn by the cameras, after culling
    size_t triangles = 0;  ///< in those surfaces
    int shadowDraws = 0;   ///< surfaces drawn into the shadow map
};

/// Draws frames: every enabled camera in its order, then the overlays. It owns the window, which it opens on first
/// need, so a run that draws nothing never touches GL. The quality tier comes from the installation's "quality"
/// setting ("low", "mid", "high"), or else is low on a software renderer and high elsewhere.
class Renderer : public System {
public:
    explicit Renderer(bool headless);
    ~Renderer() override;

    /// Throws StartupError when the window cannot be opened.
    Window& OpenWindow();
    /// Overlays are drawn in the order of adding.
    void AddOverlay(Overlay& overlay) { overlays.emplace_back(overlay); }
    /// Draws a frame of the screen's size and reads it back.
    Picture Capture();
    /// Waits until the GPU has finished every frame asked of it, so that a frame's time covers its drawing.
    void Finish();

    QualityTier Tier() const { return tier; }
    void SetTier(QualityTier value);
    const QualitySettings& Quality() const { return quality; }
    /// Between 0.25 and 1 of the screen's pixels, overriding the tier's.
    void SetRenderScale(float scale);
    const FrameFigures& LastFrame() const { return figures; }

    void BeginFrame() override;
    void Draw() override;

private:
    /// `format` is the frame's, when a multisampled frame could resolve into it (RenderTarget::FormatOf).
    void DrawFrame(unsigned framebuffer, glm::ivec2 size, std::optional<ColorFormat> format);
    void DrawWorld(unsigned framebuffer, glm::ivec2 size, std::optional<ColorFormat> format);
    void DrawCamera(const Camera& camera, glm::ivec2 frameSize);
    void CastShadows();
    /// Builds the driver's program variants for this tier's frame, bit by bit unless `worldShows`.
    void WarmUp(unsigned framebuffer, bool worldShows);
    RenderTarget& WorldFrame(glm::ivec2 screenSize, std::optional<ColorFormat> screenFormat);
    RenderTarget& ResolvedFrame();
    void ChooseTier();

    bool headless;
    bool tierChosen = false;
    QualityTier tier = QualityTier::Low;
    QualitySettings quality;
    std::unique_ptr<Window> window;
    std::optional<ColorFormat> windowFormat;
    std::unique_ptr<WorldPainter> painter;
    std::unique_ptr<ShadowMap> shadows;
    std::unique_ptr<RenderTarget> worldFrame, resolvedFrame;
    bool shadowsCast = false;
    std::unique_ptr<ProgramWarmUp> warmUp;
    FrameFigures figures;
    std::vector<Ref<Overlay>> overlays;
};

void InstallRendering(Engine& engine);

}  // namespace kerbside
