#pragma once

#include <memory>
#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/Canvas.h"

namespace kerbside {

class FontLibrary;
class GlyphAtlas;
class UiPainter;

/// The UI device's part in the frame: it keeps the running canvases, lays them out after the late frame and hands
/// them to its painter, which the renderer draws over the cameras.
class UiSystem : public System {
public:
    static UiSystem& Current();

    UiSystem();
    ~UiSystem() override;

    void Join(Canvas& canvas);
    void Leave(Canvas& canvas);
    /// Running root canvases in drawing order.
    std::vector<Ref<Canvas>> RootCanvases() const;

    FontLibrary& Fonts() { return *fonts; }
    GlyphAtlas& Atlas() { return *atlas; }

    void AfterLateFrame() override;

private:
    void ConnectPainter();

    std::vector<Ref<Canvas>> canvases;  ///< in the order they started running
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<UiPainter> painter;
    bool connected = false;
};

}  // namespace kerbside
