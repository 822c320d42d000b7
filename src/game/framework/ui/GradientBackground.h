#pragma once

#include "engine/ui/Graphic.h"

namespace kerbside {

/// Fills its box with a vertical blend from `TopColor` at the top edge to `BottomColor` at the bottom, tinted by the
/// graphic's own colour. Menu screens put it behind everything; item screens recolour it per item.
class GradientBackground : public Graphic {
public:
    static void Describe(Type<GradientBackground>& type);

    Color TopColor = Colors::Blue;
    Color BottomColor = Colors::White;

    /// The canvas builds its graphics afresh each frame, so new colours show from the next frame on.
    void SetColors(Color top, Color bottom) {
        TopColor = top;
        BottomColor = bottom;
    }

    void Build(UiMesh& mesh, float pixelsPerUnit) const override;
};

}  // namespace kerbside
