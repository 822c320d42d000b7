#include "game/framework/ui/GradientBackground.h"

#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

void GradientBackground::Describe(Type<GradientBackground>& type) {
    type.Extends<Graphic>()
        .Field("TopColor", &GradientBackground::TopColor)
        .Field("BottomColor", &GradientBackground::BottomColor);
}

void GradientBackground::Build(UiMesh& mesh, float /*pixelsPerUnit*/) const {
    mesh.UseTexture(nullptr);
    const Rect box = Box().LocalRect();
    if (box.IsEmpty()) return;
    const Color bottom = BottomColor * GetColor(), top = TopColor * GetColor();
    const auto corner = [](Vec2 at, Color color) { return UiVertex{.position = at, .color = color}; };
    // Positions count up from the bottom, corners anticlockwise from the bottom left.
    mesh.AddQuad(corner(box.min, bottom), corner({box.max.x, box.min.y}, bottom), corner(box.max, top),
                 corner({box.min.x, box.max.y}, top));
}

}  // namespace kerbside
