#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Shapes.h"

namespace kerbside {

class Camera;
class Drawable;
class Object;

/// The screen's physical size. A display that reports no dots per inch counts as a 160-dpi one.
namespace DisplayMetrics {
inline constexpr float DefaultDpi = 160;
bool IsSystemDpiAvailable();
float GetDpi();
float GetScale();
float GetPhysicalHeight();  ///< inches
float GetPhysicalWidth();   ///< inches
}  // namespace DisplayMetrics

/// The device's display facts and names as the platform reports them, read once. Unknown ones stay 0 or empty.
struct DisplayMetricsAndroid {
    static const DisplayMetricsAndroid& Get();
    std::string model, product, device;
    float Density = 0;
    int DensityDPI = 0;
    int HeightPixels = 0, WidthPixels = 0;
    float ScaledDensity = 0;
    float XDPI = 0, YDPI = 0;
};

/// A plane by its normal and its distance from the origin along it.
struct Plane {
    Vec3 normal = Axis::Up;
    float distance = 0;
    /// The distance along the ray to the plane, when the ray meets it ahead.
    bool Raycast(const Ray& ray, float& along) const;
};

/// Screen points onto planes through the main camera, and other placement sums.
namespace PositionHelper {
inline const Plane XzPlane{Axis::Up, 0};
inline const Plane XyPlane{Axis::Forward, 0};
/// The origin when the ray misses the plane or there is no main camera.
Vec3 GetPositionOnPlane(Vec2 screenPixels, const Plane& plane);
inline Vec3 GetPositionOnXzPlane(Vec2 screenPixels) { return GetPositionOnPlane(screenPixels, XzPlane); }
inline Vec3 GetPositionOnXzPlane(Vec2 screenPixels, float y) { return GetPositionOnPlane(screenPixels, {Axis::Up, y}); }
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);
/// The box around the colliders of the object and its active descendants.
Bounds GetBoundsFromColliders(const Object& object);
}  // namespace PositionHelper

/// The pointer onto planes.
namespace InputHelper {
Vec3 GetMousePositionOnXzPlane(float y);
Vec3 GetMousePositionOnPlane(const Plane& plane);
}  // namespace InputHelper

namespace RendererExtensions {
/// Whether any of the drawable's box lies in the camera's view.
bool IsVisibleFrom(const Drawable& renderer, const Camera& camera);
}  // namespace RendererExtensions

}  // namespace kerbside
