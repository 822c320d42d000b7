/*
 * Recolours a text's mesh by height: one pass finds the lowest and highest corners, then each
 * corner gets a blend of the two colours by where it lies between them.
 */
#include "game/framework/ui/GradientText.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace kerbside {

void GradientText::Describe(Type<GradientText>& type) {
    type.Property("TopColor", &GradientText::TopColor, &GradientText::SetTopColor)
        .Property("BottomColor", &GradientText::BottomColor, &GradientText::SetBottomColor);
}

void GradientText::ModifyMesh(UiMesh& mesh) const {
    std::vector<UiVertex>& corners = mesh.EditVertices();
    if (corners.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax_element(corners, {}, [](const UiVertex& v) { return v.position.y; });
    const float bottom = lowest->position.y, height = highest->position.y - bottom;
    for (UiVertex& corner : corners) {
        // Corners at y 10, 20 and 30 give 0, 0.5 and 1; a mesh without height takes the top
        // colour, which avoids dividing by zero.
        const float t = height > 0 ? (corner.position.y - bottom) / height : 1;
        corner.color = Lerp(bottomColor, topColor, t);
    }
}

}  // namespace kerbside
