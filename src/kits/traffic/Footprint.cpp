/*
 * Reduces an object's solid colliders to one flat rectangle and walks its edge as evenly spaced
 * points. Of takes the corners of each collider, measures them along the object's own flat axes
 * and keeps the extremes; Outline then works from that stored rectangle alone.
 */
#include "kits/traffic/Footprint.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeVolume.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Object.h"

namespace kerbside {
namespace {

/// The flat axis of `axis`, or `fallback` when it stands upright (a car on its nose).
Vec3 FlatAxis(Vec3 axis, Vec3 fallback) {
    const Vec3 flat = Flat(axis);
    // For a unit axis, 0.1 is about 6 degrees from upright; any nearer and its flat part gives no
    // steady heading.
    return Length(flat) > 0.1f ? Normalized(flat) : fallback;
}

/// The corners of a collider's shape: its box, or the box round it in the world.
std::vector<Vec3> Corners(const Collider& collider) {
    std::vector<Vec3> corners;
    ShapeVolume volume;
    if (collider.GetVolume(volume) && volume.kind == ShapeVolume::Kind::Box) {
        for (float x : {-1.f, 1.f})
            for (float y : {-1.f, 1.f})
                for (float z : {-1.f, 1.f})
                    corners.push_back(volume.center + volume.axes[0] * (x * volume.half.x) +
                                      volume.axes[1] * (y * volume.half.y) + volume.axes[2] * (z * volume.half.z));
        return corners;
    }
    const Bounds bounds = collider.WorldBounds();
    if (bounds.IsEmpty()) return corners;
    // Four corners at mid height are enough here, because Of flattens them anyway.
    for (float x : {bounds.min.x, bounds.max.x})
        for (float z : {bounds.min.z, bounds.max.z}) corners.emplace_back(x, bounds.Center().y, z);
    return corners;
}

}  // namespace

Footprint Footprint::Of(const Object& object) {
    Footprint print;
    print.forward = FlatAxis(object.Forward(), Axis::Forward);
    print.right = Normalized(Cross(Axis::Up, print.forward));
    const Vec3 origin = Flat(object.Position());
    print.centre = origin;
    // Starting at infinity also marks that no corner was found, which the isfinite test below
    // relies on.
    float left = INFINITY, rightmost = -INFINITY, back = INFINITY, front = -INFINITY;
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        if (collider->IsTrigger() || dynamic_cast<const WheelCollider*>(collider.Get())) continue;
        for (Vec3 corner : Corners(*collider)) {
            const float across = Dot(Flat(corner) - origin, print.right),
                        along = Dot(Flat(corner) - origin, print.forward);
            left = std::min(left, across), rightmost = std::max(rightmost, across);
            back = std::min(back, along), front = std::max(front, along);
        }
    }
    if (!std::isfinite(left)) return print;
    // The object's origin need not be the middle: with back at -1 and front at 3, the centre moves
    // 1 m forward and halfLength is 2.
    print.centre = origin + print.right * ((left + rightmost) / 2) + print.forward * ((back + front) / 2);
    print.halfWidth = (rightmost - left) / 2, print.halfLength = (front - back) / 2;
    return print;
}

void Footprint::Outline(float spacing, std::vector<Vec3>& points) const {
    points.clear();
    const Vec3 corners[] = {
        centre + forward * halfLength + right * halfWidth, centre + forward * halfLength - right * halfWidth,
        centre - forward * halfLength - right * halfWidth, centre - forward * halfLength + right * halfWidth};
    for (int side = 0; side < 4; ++side) {
        const Vec3 from = corners[side], to = corners[(side + 1) % 4];
        // A 4.2 m side at 0.5 m spacing gets 9 steps. At least one step keeps the corner of a side
        // with no length, so a bare point gives four equal points. The spacing must be above zero.
        const int steps = std::max(CeilToInt(Distance(from, to) / spacing), 1);
        // Stops short of `to`, which the next side adds as its first point.
        for (int step = 0; step < steps; ++step) points.push_back(Lerp(from, to, static_cast<float>(step) / steps));
    }
}

}  // namespace kerbside
