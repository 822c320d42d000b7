#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"

namespace kerbside {

/// The size of what is drawn to, in pixels, with or without a window. The origin is bottom left.
class Screen : public System {
public:
    static int Width() { return Current().width; }
    static int Height() { return Current().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }

    /// For the window and for tests.
    static void Resize(int width, int height) {
        Current().width = std::max(width, 1);
        Current().height = std::max(height, 1);
    }

private:
    static Screen& Current() { return Engine::Current().Get<Screen>(); }

    int width = 1280;
    int height = 720;
};

}  // namespace kerbside
