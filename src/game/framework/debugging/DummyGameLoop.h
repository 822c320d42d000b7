#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;

/// Two buttons in a corner of its canvas, "Win" and "Lose", that end the running level either way: a shortcut for
/// trying a level scene's end without playing it. Sizes and gaps are in canvas units, pixels on a constant-pixel
/// canvas.
class DummyGameLoop : public Component {
public:
    enum class PlacementType { TopRight, TopLeft, BottomRight, BottomLeft };
    static void Describe(Type<DummyGameLoop>& type);

    /// Canvas units: the buttons' size, and their gap from the edges.
    static constexpr float Width = 75, Height = 25;

    PlacementType Placement = PlacementType::BottomRight;
    // Kept for scene files that set them; the buttons are always Width by Height.
    int ButtonWidth = 75, ButtonHeight = 25;

    void Win();
    void Lose();

private:
    void OnStart() override;
    void MakeButton(std::string_view label, float raise, void (DummyGameLoop::*press)());
};

}  // namespace kerbside
