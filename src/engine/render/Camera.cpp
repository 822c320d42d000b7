/*
 * Turns a camera's settings into matrices, screen rectangles and visibility answers. Enabled
 * cameras register with the DrawList, where Main looks for one. FrameSize feeds PixelRect, which
 * Aspect, ScreenToClip and WorldToScreenPoint build on, so projection and picking agree on the
 * same pixels. Sizes are worked out on each call and follow a resized window or a new target.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Type.h"

namespace kerbside {

// Cull distances go through their setter so that the per-layer array is rebuilt; near and far are
// plain fields, so they are checked together after reading.
void Camera::Describe(Type<Camera>& type) {
    type.Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Field("near", &Camera::nearPlane)
        .Field("far", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("viewport", &Camera::viewport)
        .Field("target", &Camera::target)
        .Property("cullDistances", &Camera::CullDistances, &Camera::SetCullDistances)
        .Field("cullDistanceScale", &Camera::cullDistanceScale)
        .AfterRead(&Camera::CheckPlanes);
}

void Camera::CheckPlanes() {
    if (nearPlane <= 0 || farPlane <= nearPlane)
        throw ContentError("a camera's far plane must lie beyond its near one");
}

Ref<Camera> Camera::Main() {
    const DrawList* list = DrawList::Find();
    if (!list) return nullptr;
    Ref<Camera> first;
    for (Camera* camera : list->Cameras()) {
        // The tag wins wherever the camera stands in the list, even with a target; otherwise the
        // first camera without one is taken.
        if (camera->HasTag("MainCamera")) return camera;
        if (!first && !camera->target) first = camera;
    }
    return first;
}

// Corrects bad values where CheckPlanes throws: near 1 and far 0.5 become 1 and 1.001.
void Camera::SetClipPlanes(float near, float far) {
    nearPlane = std::max(near, 0.001f);
    farPlane = std::max(far, nearPlane * 1.001f);
}

void Camera::SetCullDistance(std::string_view layer, float metres) {
    CullDistanceMap changed = cullDistances;
    changed[std::string(layer)] = metres;
    SetCullDistances(std::move(changed));
}

void Camera::SetCullDistances(CullDistanceMap metresByLayer) {
    // Filled apart from the members, so a throw from LayerNamed would leave the old distances
    // whole. Layers not named stay at 0, which CullDistance reads as the far plane.
    std::array<float, LayerCount> reach{};
    for (const auto& [name, metres] : metresByLayer) reach[LayerNamed(name)] = std::max(metres, 0.f);
    reachByLayer = reach;
    cullDistances = std::move(metresByLayer);
}

float Camera::CullDistance(int layer) const {
    const float metres = layer >= 0 && layer < LayerCount ? reachByLayer[layer] : 0;
    if (metres <= 0) return farPlane;
    const DrawList* list = DrawList::Find();
    return std::min(metres * cullDistanceScale * (list ? list->CullDistanceScale() : 1), farPlane);
}

glm::ivec2 Camera::FrameSize() const {
    if (target) return target->Size();
    return {Screen::Width(), Screen::Height()};
}

glm::ivec2 Camera::PixelRect(glm::ivec2 frameSize, glm::ivec2* origin) const {
    const Vec2 size(frameSize);
    const glm::ivec2 from = glm::round(Vec2(viewport.x, viewport.y) * size);
    // Both edges are rounded rather than the size, so viewports that meet share an edge: at 1001
    // pixels, 0.3 is 300 for both.
    const glm::ivec2 to = glm::round(Vec2(viewport.x + viewport.z, viewport.y + viewport.w) * size);
    if (origin) *origin = glm::clamp(from, glm::ivec2(0), frameSize);
    // At least one pixel each way, so Aspect never divides by zero.
    return glm::max(glm::min(to, frameSize) - glm::clamp(from, glm::ivec2(0), frameSize), glm::ivec2(1));
}

float Camera::Aspect() const {
    const Vec2 pixels(PixelRect(FrameSize()));
    return pixels.x / pixels.y;
}

Mat4 Camera::WorldToView() const { return glm::inverse(Compose(Owner().Position(), Owner().Rotation(), Vec3(1))); }

Mat4 Camera::ViewToClip() const { return glm::perspective(fieldOfView * DegToRad, Aspect(), nearPlane, farPlane); }

Vec2 Camera::ScreenToClip(Vec2 screen) const {
    glm::ivec2 origin;
    const Vec2 size(PixelRect(FrameSize(), &origin));
    return (screen - Vec2(origin)) / size * 2.f - 1.f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec4 clip = WorldToClip() * Vec4(world, 1);
    glm::ivec2 origin;
    const Vec2 size(PixelRect(FrameSize(), &origin));
    // A point with w at 0 cannot be projected and lands in the middle of the rectangle. A negative
    // z in the result means the point lies behind the camera.
    const Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {Vec2(origin) + (ndc * 0.5f + 0.5f) * size, Dot(world - Owner().Position(), Owner().Forward())};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 ndc = ScreenToClip(Vec2(screen));
    // Half the view's height at depth 1: for 90 degrees it is 1. Multiplying by screen.z then
    // moves the point to its depth.
    const float halfHeight = std::tan(fieldOfView * DegToRad * 0.5f);
    const Vec3 inView(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, 1);
    return Owner().PointToWorld(inView * screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 through = ScreenToWorldPoint({screen, 1});
    return {Owner().Position(), Normalized(through - Owner().Position())};
}

bool Camera::Sees(const Bounds& box, int layer, const Frustum& frustum) const {
    if (box.IsEmpty() || !cullingMask.Has(layer)) return false;
    const float reach = CullDistance(layer);
    if (reach < farPlane) {
        // The box's nearest point counts, so a large box stays while any of it is in reach: from x
        // = 0 with reach 15, a box from 10 to 30 is kept.
        const Vec3 nearest = glm::clamp(Owner().Position(), box.min, box.max);
        if (Distance(nearest, Owner().Position()) > reach) return false;
    }
    return frustum.Touches(box);
}

void Camera::OnEnable() {
    if (DrawList* list = DrawList::Find()) list->Add(*this);
}

void Camera::OnDisable() {
    if (DrawList* list = DrawList::Find()) list->Remove(*this);
}

}  // namespace kerbside
