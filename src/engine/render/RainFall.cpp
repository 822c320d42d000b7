#include "engine/render/RainFall.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// The value moved by whole spans of 2 * half into -half..half.
/// Radians: the most that a streak's head spans as seen, about four pixels of a 720-line screen.
constexpr float WidestAngle = 0.006f;
/// Of the radius that the box's centre lies ahead of the camera, along the ground.
constexpr float AheadShare = 0.6f;

float Centred(float value, float half) { return value - 2 * half * std::floor((value + half) / (2 * half)); }

}  // namespace

void RainFall::Describe(Type<RainFall>& type) {
    type.Extends<Drawable>()
        .Field("drops", &RainFall::count)
        .Field("radius", &RainFall::radius)
        .Field("height", &RainFall::height)
        .Field("fallSpeed", &RainFall::fallSpeed)
        .Field("wind", &RainFall::wind)
        .Field("length", &RainFall::length)
        .Field("width", &RainFall::width)
        .Field("color", &RainFall::color)
        .Field("clearance", &RainFall::clearance);
}

void RainFall::OnCreate() {
    centre = FollowedPoint();
    drops.resize(static_cast<size_t>(std::max(count, 0)));
    for (Vec3& drop : drops) {
        drop = centre +
               Vec3(random.Range(-radius, radius), random.Range(-height, height) * 0.5f, random.Range(-radius, radius));
    }
}

Vec3 RainFall::FollowedPoint() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Owner().Position();
    // Ahead of the camera, so that few drops are spent behind it.
    Vec3 ahead = camera->Owner().Forward();
    ahead.y = 0;
    const float level = Length(ahead);
    return camera->Owner().Position() + (level > 1e-3f ? ahead * (radius * AheadShare / level) : Vec3(0));
}

void RainFall::OnLateFrame() {
    centre = FollowedPoint();
    const Vec3 fall = Velocity() * Time::Delta();
    const float halfHeight = height * 0.5f;
    for (Vec3& drop : drops) {
        const Vec3 from = drop + fall - centre;
        drop = centre + Vec3(Centred(from.x, radius), Centred(from.y, halfHeight), Centred(from.z, radius));
    }
}

Bounds RainFall::WorldBounds() const {
    if (drops.empty()) return {};
    const Vec3 half(radius + length, height * 0.5f + length, radius + length);
    return {centre - half, centre + half};
}

void RainFall::Collect(Vec3 eye, std::vector<Surface>& into) const {
    if (drops.empty()) return;
    const Vec3 along = Normalized(Velocity());
    const glm::u8vec4 head = VertexColor(color), tail = VertexColor(color.WithAlpha(0));
    std::vector<Vertex> vertices;
    vertices.reserve(drops.size() * 3);
    Mesh::Part triangles;
    triangles.reserve(drops.size() * 3);
    for (const Vec3& drop : drops) {
        // Broadside to the eye, so that a streak never shows edge on; one triangle each, tapering up to its tail.
        const float distance = Length(drop - eye);
        if (distance < clearance) continue;
        const Vec3 across = Cross(along, drop - eye);
        const float reach = Length(across);
        if (reach < 1e-4f) continue;
        // Near ones would fill many pixels for little look; they stay as thin as a few pixels.
        const float breadth = std::min(width, distance * WidestAngle);
        const Vec3 side = across * (breadth * 0.5f / reach);
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.push_back({.position = drop - side, .normal = Axis::Up, .color = head});
        vertices.push_back({.position = drop + side, .normal = Axis::Up, .color = head});
        vertices.push_back({.position = drop - along * length, .normal = Axis::Up, .color = tail});
        for (const uint32_t corner : {0u, 1u, 2u}) triangles.push_back(first + corner);
    }
    if (triangles.empty()) return;
    streaks = Asset<Mesh>::Make(std::move(vertices), std::vector<Mesh::Part>{std::move(triangles)});
    into.push_back({.mesh = streaks.Get(), .material = &material, .castsShadow = false, .blended = true});
}

}  // namespace kerbside
