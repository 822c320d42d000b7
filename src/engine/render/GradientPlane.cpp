#include "engine/render/GradientPlane.h"

namespace kerbside {
namespace {

/// Half the view's height at 1 m for a 60 degree field: tan 30 degrees.
constexpr float HalfViewHeight = 0.577f;
/// Far wider than the widest screen at 1 m.
constexpr float HalfWidth = 100;

float HeightAt(float fraction) { return fraction * 2 * HalfViewHeight - HalfViewHeight; }

}  // namespace

Asset<Mesh> GradientPlaneMesh(const GradientBand& band) {
    const float top = HeightAt(band.top), bottom = HeightAt(band.bottom);
    const auto corner = [](float x, float y, Color color) {
        return Vertex{.position = {x, y, GradientPlaneDistance}, .normal = -Axis::Forward, .color = VertexColor(color)};
    };
    std::vector<Vertex> vertices{corner(-HalfWidth, top, band.topColor), corner(HalfWidth, top, band.topColor),
                                 corner(-HalfWidth, bottom, band.bottomColor),
                                 corner(HalfWidth, bottom, band.bottomColor)};
    // Clockwise as the camera sees it.
    return Asset<Mesh>::Make(std::move(vertices), std::vector<Mesh::Part>{{0, 1, 2, 1, 3, 2}});
}

Asset<Material> GradientPlaneMaterial() { return Asset<Material>::Make(Material{.lit = false}); }

}  // namespace kerbside
