#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "support/SceneTest.h"

namespace kerbside {

/// Scenes with canvases, drawn on the offscreen driver at a chosen screen size.
class UiTest : public SceneTest {
protected:
    UiTest() {
        if (!engine->Find<Renderer>()) InstallRendering(*engine);
    }

    Picture Draw(int width, int height) {
        Screen::Resize(width, height);
        return engine->Get<Renderer>().Capture();
    }
    /// A pixel by screen position, origin bottom left as everywhere in the UI.
    static Color At(const Picture& picture, Vec2 screen) {
        return picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
    }
};

}  // namespace kerbside
