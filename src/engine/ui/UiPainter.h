#pragma once

#include <memory>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/UiMesh.h"

namespace kerbside {

class Canvas;
class GlyphAtlas;

/// Draws the root canvases over the frame. Each canvas becomes one vertex buffer, drawn in as many calls as it has
/// runs of triangles with one texture: all glyphs, plain boxes and round corners share one.
class UiPainter : public Overlay {
public:
    explicit UiPainter(GlyphAtlas& atlas);
    ~UiPainter() override;

    void DrawOverlay(glm::ivec2 size) override;
    /// Draw calls in the last frame, for tests and benchmarks.
    int DrawCalls() const { return drawCalls; }

private:
    struct Gpu;

    /// The canvas's triangles in screen pixels, with the texture of each run.
    void Collect(Canvas& canvas);

    GlyphAtlas& atlas;
    std::unique_ptr<Gpu> gpu;
    UiMesh batch;
    std::vector<Vec4> clips;  ///< for each vertex of the batch, the screen box it is clipped to
    int drawCalls = 0;
};

}  // namespace kerbside
