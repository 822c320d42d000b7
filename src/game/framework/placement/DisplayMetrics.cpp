/*
 * Screen pixels are turned into inches by the display's density, and into world points by casting
 * a ray from the main camera onto a plane. The pointer helpers feed the current pointer position
 * into the same ray cast. The rest rotates points, merges collider boxes and tests a drawable's
 * box against the camera's view.
 */
#include "game/framework/placement/DisplayMetrics.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Object.h"

namespace kerbside {

bool DisplayMetrics::IsSystemDpiAvailable() { return !Approximately(Device::DotsPerInch(), 0); }
float DisplayMetrics::GetDpi() { return IsSystemDpiAvailable() ? Device::DotsPerInch() : DefaultDpi; }
// 320 dpi gives a scale of 2; a display without a reported density gives 1.
float DisplayMetrics::GetScale() { return GetDpi() / DefaultDpi; }
float DisplayMetrics::GetPhysicalHeight() { return static_cast<float>(Screen::Height()) / GetDpi(); }
float DisplayMetrics::GetPhysicalWidth() { return static_cast<float>(Screen::Width()) / GetDpi(); }

const DisplayMetricsAndroid& DisplayMetricsAndroid::Get() {
    static const DisplayMetricsAndroid metrics = [] {
        DisplayMetricsAndroid read;
        read.model = Device::Model();
        const Vec2 size = Device::ScreenSize();
        read.WidthPixels = static_cast<int>(size.x);
        read.HeightPixels = static_cast<int>(size.y);
        // The raw value is kept here, so an unreported density leaves these fields and the
        // densities below at 0, with no fallback to DefaultDpi.
        read.XDPI = read.YDPI = Device::DotsPerInch();
        read.DensityDPI = static_cast<int>(std::lround(read.XDPI));
        read.Density = read.ScaledDensity = read.XDPI / DisplayMetrics::DefaultDpi;
        return read;
    }();
    return metrics;
}

bool Plane::Raycast(const Ray& ray, float& along) const {
    const float facing = Dot(normal, ray.direction);
    // A ray almost parallel to the plane would divide by nearly zero; `along` is then left
    // untouched.
    if (std::abs(facing) < 1e-6f) return false;
    // From height 10 straight down to the plane at height 4: (4 - 10) / -1 = 6. A plane behind the
    // origin gives a negative result, which is still written to `along` although the call returns
    // false.
    along = (distance - Dot(normal, ray.origin)) / facing;
    return along > 0;
}

Vec3 PositionHelper::GetPositionOnPlane(Vec2 screenPixels, const Plane& plane) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vec3(0);
    const Ray ray = camera->ScreenPointToRay(screenPixels);
    float along = 0;
    return plane.Raycast(ray, along) ? ray.At(along) : Vec3(0);
}

Vec3 PositionHelper::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return RotatePointAroundPivot(point, pivot, FromEuler(angles));
}

Vec3 PositionHelper::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    // The pivot is moved to the origin for the turn and back after it: (3, 0, 0) turned half round
    // Y about (1, 0, 0) lands on (-1, 0, 0).
    return rotation * (point - pivot) + pivot;
}

Bounds PositionHelper::GetBoundsFromColliders(const Object& object) {
    Bounds bounds{Vec3(0), Vec3(0)};
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        const Bounds box = collider->WorldBounds();
        // Zero size means no box has been taken yet. Replacing it, not merging, keeps the world
        // origin out of the result; with no colliders the zero box is returned.
        if (bounds.Size() == Vec3(0)) {
            bounds = box;
        } else {
            bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
        }
    }
    return bounds;
}

Vec3 InputHelper::GetMousePositionOnXzPlane(float y) {
    return PositionHelper::GetPositionOnXzPlane(Input::PointerPosition(), y);
}

Vec3 InputHelper::GetMousePositionOnPlane(const Plane& plane) {
    return PositionHelper::GetPositionOnPlane(Input::PointerPosition(), plane);
}

bool RendererExtensions::IsVisibleFrom(const Drawable& renderer, const Camera& camera) {
    return Frustum(camera.WorldToClip()).Touches(renderer.WorldBounds());
}

}  // namespace kerbside
