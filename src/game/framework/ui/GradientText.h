#pragma once

#include "engine/ui/MeshEffect.h"

namespace kerbside {

/// Colours the text on its object from `BottomColor` at its lowest corner to `TopColor` at its highest, in
/// proportion to each corner's height, in place of the text's own colour.
class GradientText : public MeshEffect {
public:
    static void Describe(Type<GradientText>& type);

    Color TopColor() const { return topColor; }
    void SetTopColor(Color color) { topColor = color; }
    Color BottomColor() const { return bottomColor; }
    void SetBottomColor(Color color) { bottomColor = color; }

    void ModifyMesh(UiMesh& mesh) const override;

private:
    Color topColor = Colors::White;
    Color bottomColor = Colors::Black;
};

}  // namespace kerbside
