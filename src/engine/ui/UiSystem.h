#pragma once

#include <memory>
#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/Canvas.h"

namespace kerbside {

class FontLibrary;
class GlyphAtlas;
class UiPainter;

/// Whether the object holds a canvas that draws on its own, other than `drawing`: its subtree belongs to that canvas.
bool DrawnElsewhere(const Object& object, const Canvas& drawing);

/// The UI device's part in the frame: it keeps the running canvases, lays them out after the late frame and hands
/// them to its painter, which the renderer draws over the cameras.
class UiSystem : public System {
public:
    /// What the layout pass remembers between passes.
    struct LayoutState {
        uint32_t version = 1;  ///< bumped by every change to a box, layout or text
        uint32_t laidOutVersion = 0;
        glm::ivec2 laidOutScreen{0};
        bool running = false;
    };
    static UiSystem& Current();

    UiSystem();
    ~UiSystem() override;

    void Join(Canvas& canvas);
    void Leave(Canvas& canvas);
    /// Running root canvases, which the layout pass starts from.
    std::vector<Ref<Canvas>> RootCanvases() const;
    /// Running canvases that draw on their own (roots, and nested ones that override sorting) in drawing order.
    std::vector<Ref<Canvas>> DrawnCanvases() const;

    LayoutState& Layout() { return layout; }
    const LayoutState& Layout() const { return layout; }
    FontLibrary& Fonts() { return *fonts; }
    GlyphAtlas& Atlas() { return *atlas; }
    /// Draw calls in the last frame drawn.
    int DrawCalls() const;

    void AfterLateFrame() override;

private:
    void ConnectPainter();

    std::vector<Ref<Canvas>> canvases;  ///< in the order they started running
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<UiPainter> painter;
    bool connected = false;
    LayoutState layout;
};

}  // namespace kerbside
