#pragma once

#include "engine/ui/Graphic.h"

namespace kerbside {

/// Fills its box with a vertical blend from `TopColor` to `BottomColor`, tinted by the graphic's own colour. The blend
/// runs from `NormalisedBottom` to `NormalisedTop` of the box's height (0 its bottom edge, 1 its top), each colour
/// held solid beyond its end. Menu screens put it behind everything; item screens recolour it per item.
class GradientBackground : public Graphic {
public:
    static void Describe(Type<GradientBackground>& type);

    Color TopColor = Colors::Blue;
    Color BottomColor = Colors::White;
    float NormalisedTop = 1, NormalisedBottom = 0;

    /// The canvas builds its graphics afresh each frame, so new colours or bounds show from the next frame on.
    void SetColors(Color top, Color bottom) {
        TopColor = top;
        BottomColor = bottom;
    }
    void DisplayGradient() {}

    void Build(UiMesh& mesh, float pixelsPerUnit) const override;
};

}  // namespace kerbside
