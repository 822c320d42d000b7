/*
 * Builds the four wheels as separate meshes around the X axis, centred on the origin. Lathe spins
 * an outline into a tyre or rim, Disc supplies the points of flat round faces, and MakeWheel
 * combines them with box spokes. A wheel is modelled with its outer face towards +X and mirrored
 * for the left side. AddWheels fills the model's table by axle and side.
 */
#include "bake/cars/CarModel.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kerbside {
namespace {

constexpr float RimShare = 0.64f;  ///< the rim's radius over the tyre's

/// A surface of revolution about +X from (x, radius) points.
void Lathe(MeshBuilder& mesh, const std::string& slot, const std::vector<Vec2>& outline, int sides) {
    MeshBuilder::Grid grid;
    for (const Vec2& p : outline) {
        std::vector<Vec3> ring;
        for (int k = 0; k <= sides; ++k) {
            // The remainder makes the last point repeat the first exactly, with no rounding gap.
            // Surface counts on that repeat when it is told the grid is closed.
            const float angle = 2 * Pi * float(k % sides) / float(sides);
            ring.push_back({p.x, p.y * std::sin(angle), p.y * std::cos(angle)});
        }
        grid.push_back(std::move(ring));
    }
    mesh.Surface(
        grid, [&](size_t, size_t) { return slot; }, [](Vec3 p) { return Vec3(0, p.y, p.z); }, true);
}

std::vector<Vec3> Disc(float x, float radius, int sides) {
    std::vector<Vec3> points;
    for (int k = 0; k < sides; ++k) {
        const float angle = 2 * Pi * float(k) / float(sides);
        points.push_back({x, radius * std::sin(angle), radius * std::cos(angle)});
    }
    return points;
}

}  // namespace

MeshBuilder MakeWheel(float radius, float width, int spokes, bool facingRight, const Detail& detail) {
    MeshBuilder wheel;
    const float half = width / 2, rim = radius * RimShare;
    const int sides = detail.wheelSides;
    // Each point is (x, radius). The detailed tyre starts and ends slightly inside the rim and is
    // widest 55% of the way up the sidewall: with radius 0.5 the rim is 0.32 and the widest point
    // 0.419.
    const std::vector<Vec2> tyre =
        detail.small ? std::vector<Vec2>{{-half * 0.9f, rim * 0.98f},     {-half, rim + (radius - rim) * 0.55f},
                                         {-half * 0.8f, radius * 0.985f}, {0, radius},
                                         {half * 0.8f, radius * 0.985f},  {half, rim + (radius - rim) * 0.55f},
                                         {half * 0.9f, rim * 0.98f}}
                     : std::vector<Vec2>{{-half, rim}, {-half * 0.8f, radius}, {half * 0.8f, radius}, {half, rim}};
    Lathe(wheel, "Tyre", tyre, sides);

    const float face = half * 0.9f;
    if (!detail.small) {
        wheel.Polygon("Chrome", Disc(face, rim, sides), {1, 0, 0});
    } else {
        Lathe(wheel, "Chrome", {{face, rim}, {face + 0.004f, rim * 0.9f}, {face - 0.01f, rim * 0.84f}}, sides);
        // A recessed backing disc, seen between the spokes.
        wheel.Polygon("Trim", Disc(face - 0.05f, rim * 0.9f, sides), {1, 0, 0});
        const float hub = rim * 0.24f;
        wheel.Polygon("Chrome", Disc(face, hub, 8), {1, 0, 0});
        // Zero spokes means 16 thin bars; counts above eight are thin too, so that they don't
        // merge near the hub.
        const int count = spokes == 0 ? 16 : spokes;
        const float thickness = spokes == 0 || spokes > 8 ? 0.012f : rim * 0.16f;
        for (int k = 0; k < count; ++k) {
            const float angle = 2 * Pi * float(k) / float(count);
            const Vec3 out(0, std::sin(angle), std::cos(angle));
            // Both ends overlap their neighbours: the spoke starts inside the hub's radius and
            // ends past the rim ring's inner edge at 0.84, leaving no gap.
            const float from = hub * 0.8f, to = rim * 0.86f;
            wheel.Box("Chrome", Vec3(face - 0.015f, 0, 0) + out * ((from + to) / 2), {0.02f, to - from, thickness},
                      Cross(out, {1, 0, 0}), out);
        }
    }
    if (facingRight) return wheel;
    MeshBuilder left;
    // Mirroring in X turns the outer face to the left; Append also reverses the triangles' winding
    // for such a matrix.
    left.Append(wheel, glm::scale(Mat4(1), {-1, 1, 1}));
    return left;
}

void AddWheels(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    for (const bool front : {true, false}) {
        for (const bool right : {false, true}) {
            // The first index is 0 for front and 1 for rear, the second 0 for left and 1 for
            // right. Rear width follows the ratio of the radii: 0.2 wide with radii 0.3 and 0.36
            // becomes 0.24.
            model.wheels[front ? 0 : 1][right ? 1 : 0] = MakeWheel(
                frame.WheelRadius(front),
                described.size.wheelWidth * (front ? 1 : described.size.rearWheelRadius / described.size.wheelRadius),
                described.trim.spokes, right, frame.detail);
        }
    }
}

}  // namespace kerbside
