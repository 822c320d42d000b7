/*
 * Draws a vertical colour gradient as up to three stacked quads: solid bottom colour, blend, solid
 * top colour. Build works out the heights from the box and the two fractions on each call and
 * keeps no state between calls.
 */
#include "game/framework/ui/GradientBackground.h"

#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

void GradientBackground::Describe(Type<GradientBackground>& type) {
    type.Extends<Graphic>()
        .Field("TopColor", &GradientBackground::TopColor)
        .Field("BottomColor", &GradientBackground::BottomColor)
        .Field("NormalisedTop", &GradientBackground::NormalisedTop)
        .Field("NormalisedBottom", &GradientBackground::NormalisedBottom)
        .Method("DisplayGradient", &GradientBackground::DisplayGradient);
}

void GradientBackground::Build(UiMesh& mesh, float /*pixelsPerUnit*/) const {
    mesh.UseTexture(nullptr);
    const Rect box = Box().LocalRect();
    if (box.IsEmpty()) return;
    // The tint is multiplied in once here, so all the bands share it and their colours meet
    // without a seam.
    const Color bottom = BottomColor * GetColor(), top = TopColor * GetColor();
    const auto height = [&](float fraction) { return Lerp(box.min.y, box.max.y, fraction); };
    // The lower end is capped at the upper one, so a NormalisedBottom above NormalisedTop gives a
    // hard edge instead of bands that overlap.
    const float blendBottom = height(std::min(NormalisedBottom, NormalisedTop)), blendTop = height(NormalisedTop);
    // Positions count up from the bottom, corners anticlockwise from the bottom left.
    const auto band = [&](float from, float to, Color lower, Color upper) {
        // Bands without height add no quad; with the default fractions 0 and 1 only the blend is
        // drawn.
        if (to <= from) return;
        const auto corner = [](Vec2 at, Color color) { return UiVertex{.position = at, .color = color}; };
        mesh.AddQuad(corner({box.min.x, from}, lower), corner({box.max.x, from}, lower), corner({box.max.x, to}, upper),
                     corner({box.min.x, to}, upper));
    };
    // For a box from 0 to 100 with fractions 0.25 and 0.75, the bands are 0 to 25, 25 to 75 and 75
    // to 100.
    band(box.min.y, blendBottom, bottom, bottom);
    band(blendBottom, blendTop, bottom, top);
    band(blendTop, box.max.y, top, top);
}

}  // namespace kerbside
