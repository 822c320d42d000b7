/*
 * Paints a few flat meshes into a 16 x 16 target and judges lighting, depth, fog, glass and
 * shadows by single pixels. There is no view matrix, so the camera sits at the origin: walls at a
 * positive distance are in view, and one at -3 is behind it. For shadows a test first casts a list
 * of surfaces into a ShadowMap and then paints with that map; the two lists are separate, so a
 * caster need not be painted. Surfaces hold pointers to meshes and materials, which must outlive
 * the painting.
 */
#include "engine/render/WorldPainter.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Window.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/gl/RenderTarget.h"

namespace kerbside {
namespace {

class WorldPainterTest : public testing::Test {
protected:
    Surface Wall(const Material& material, float distance) const {
        return {&triangle, 0, &material, glm::translate(Mat4(1), {0, 0, distance})};
    }
    Picture Paint(std::vector<Surface> surfaces, const Lighting& lighting = {},
                  const ShadowMap* shadows = nullptr) const {
        // The field of view is 1 radian, so at 8 m half the view is 8 * tan(0.5) = 4.37 m and a
        // pixel is about 0.55 m wide. Pixel (8, 8) is just off the middle, about 0.3 m each way.
        const RenderTarget target({16, 16});
        WorldPainter().Paint({.worldToClip = glm::perspective(1.f, 1.f, 0.1f, 100.f), .shadows = shadows}, lighting,
                             surfaces);
        return target.Read();
    }

    // Members are built in the order of declaration and destroyed in reverse, so the window is
    // there before the mesh and materials and outlasts them.
    Window window{{.headless = true}};
    Mesh triangle{{{{-2, -2, 0}}, {{0, 2, 0}}, {{2, -2, 0}}}, {{0, 1, 2}}};
    Material red{Colors::Red}, green{Colors::Green};
};

TEST_F(WorldPainterTest, NearSurfacesHideFarOnesAndTheSkyFillsTheRest) {
    // The nearer wall comes first, so painting in list order without a depth test would leave
    // green on top.
    const Picture picture = Paint({Wall(red, 8), Wall(green, 9)});
    EXPECT_EQ(picture.At(8, 8), Colors::Red);
    EXPECT_LT(picture.At(0, 0).r, picture.At(0, 7).r);
    EXPECT_GT(picture.At(0, 0).b, 0.9f);
}

TEST_F(WorldPainterTest, SunFogAndGlassChangeASurface) {
    const Material glass{Colors::Black.WithAlpha(0.5f)};
    // With the sun straight below, ambient light is what remains, and the wall's own red of 1
    // leaves skyAmbient.r unchanged. In the fog case the wall has no green, so any green comes
    // from the haze. Half-transparent black over red gives 0.5 * 0 + 0.5 * 1 = 0.5.
    EXPECT_NEAR(Paint({Wall(red, 8)}, {.toSun = -Axis::Up}).At(8, 8).r, Lighting().skyAmbient.r, 0.01f);
    EXPECT_NEAR(Paint({Wall(red, 8)}, {.fogDensity = 1}).At(8, 8).g, Lighting().horizon.g, 0.01f);
    EXPECT_NEAR(Paint({Wall(glass, 5), Wall(red, 8)}).At(8, 8).r, 0.5f, 0.01f);
}

TEST_F(WorldPainterTest, ASurfaceBehindTheCameraStillCastsItsShadow) {
    // The normals point back towards the camera and the sun behind it, so the wall is fully lit
    // unless something shadows it.
    const Mesh facing({{{-2, -2, 0}, -Axis::Forward}, {{0, 2, 0}, -Axis::Forward}, {{2, -2, 0}, -Axis::Forward}},
                      {{0, 1, 2}});
    Surface wall = Wall(red, 8);
    wall.mesh = &facing;
    const Lighting sunBehind{.toSun = -Axis::Forward};
    ShadowMap shadows(256, 10);

    // The wall alone in the map must not shadow itself, so it stays exactly red. Casting again
    // into the same map adds the green wall at -3, between the sun and the red one.
    shadows.Cast({0, 0, 8}, sunBehind.toSun, std::vector{wall});
    EXPECT_EQ(Paint({wall}, sunBehind, &shadows).At(8, 8), Colors::Red);
    shadows.Cast({0, 0, 8}, sunBehind.toSun, std::vector{wall, Wall(green, -3)});
    EXPECT_LT(Paint({wall}, sunBehind, &shadows).At(8, 8).r, 0.4f);
}

// The programs leave out spot lights and the shadow map for what lies beyond their reach, judged by a surface's bounds:
// a wide wall whose middle is out of reach is still lit and shadowed where it comes within it.
TEST_F(WorldPainterTest, SpotsAndShadowsReachAWideSurfaceWhoseMiddleIsOutOfTheirReach) {
    const Vec3 back = -Axis::Forward;
    // The wall runs from x = -2 to 40, so its middle is at 19, far from the spot at x = 0, while
    // pixel (8, 8) sees it at about 0.3.
    const Mesh wide({{{-2, -2, 0}, back}, {{-2, 2, 0}, back}, {{40, 2, 0}, back}, {{40, -2, 0}, back}},
                    {{0, 1, 2, 0, 2, 3}});
    Surface wall = Wall(red, 8);
    wall.mesh = &wide;
    const Lighting dark{.toSun = -Axis::Forward, .sun = Colors::Black};
    const auto spotReaching = [&](float range) {
        Lighting lit = dark;
        // The spot is 2 m in front of the wall at z = 8: a range of 4 reaches it, and 1.5 stops
        // half a metre short.
        lit.spots.push_back({.position = {0, 0, 6}, .color = Colors::White, .range = range, .cosHalfAngle = 0.5f});
        return lit;
    };
    const float unlit = Paint({wall}, dark).At(8, 8).r;
    EXPECT_GT(Paint({wall}, spotReaching(4)).At(8, 8).r, unlit + 0.1f);
    EXPECT_FLOAT_EQ(Paint({wall}, spotReaching(1.5f)).At(8, 8).r, unlit);

    const Lighting sunBehind{.toSun = -Axis::Forward};
    ShadowMap shadows(256, 10);
    shadows.Cast({0, 0, 8}, sunBehind.toSun, std::vector{wall, Wall(green, -3)});
    EXPECT_LT(Paint({wall}, sunBehind, &shadows).At(8, 8).r, 0.4f);
}

// The shadow pass draws a mesh's neighbouring parts at once; a see-through part between them still casts nothing.
TEST_F(WorldPainterTest, EachOpaquePartOfAMeshCastsItsShadowAndGlassNone) {
    const Vec3 back = -Axis::Forward;
    const auto quad = [&](float left, float right, float side) {
        return std::vector<Vertex>{
            {{left, -side, 0}, back}, {{left, side, 0}, back}, {{right, side, 0}, back}, {{right, -side, 0}, back}};
    };
    std::vector<Vertex> corners;
    std::vector<Mesh::Part> parts;
    for (const auto& [left, right] : {std::pair{-3.f, -1.f}, {-1.f, 1.f}, {1.f, 2.f}, {2.f, 3.f}}) {
        // Parts index into one shared list of corners, so the offset is taken before the new
        // corners are added. The second part, for example, starts at 4 and becomes {4, 5, 6, 4, 6,
        // 7}.
        const auto first = static_cast<uint32_t>(corners.size());
        for (const Vertex& corner : quad(left, right, 2)) corners.push_back(corner);
        parts.push_back({first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const Mesh blocker(std::move(corners), std::move(parts)), screen(quad(-4, 4, 4), {{0, 1, 2, 0, 2, 3}});
    const Material glass{Colors::White.WithAlpha(0.3f)};
    Surface wall = Wall(red, 8);
    wall.mesh = &screen;
    const Mat4 behind = glm::translate(Mat4(1), {0, 0, -3});
    // The second value is the part of the mesh. Parts 2 and 3 are opaque neighbours, while glass
    // part 1 separates them from part 0, so one draw from 0 to 3 would wrongly shadow the middle.
    const std::vector<Surface> casters{wall,
                                       {&blocker, 0, &red, behind},
                                       {&blocker, 1, &glass, behind},
                                       {&blocker, 2, &red, behind},
                                       {&blocker, 3, &red, behind}};
    const Lighting sunBehind{.toSun = -Axis::Forward};
    ShadowMap shadows(256, 10);
    shadows.Cast({0, 0, 8}, sunBehind.toSun, casters);

    const Picture picture = Paint({wall}, sunBehind, &shadows);
    // Pixels 4, 8, 10 and 12 see the wall 8 m off at -1.9, 0.3, 1.4 and 2.5 m from the middle.
    for (const auto& [x, shadowed] : {std::pair{4, true}, {8, false}, {10, true}, {12, true}})
        EXPECT_EQ(picture.At(x, 8).r < 0.4f, shadowed) << x;
}

}  // namespace
}  // namespace kerbside
