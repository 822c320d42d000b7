#pragma once

#include <optional>

#include "engine/core/Shapes.h"

namespace kerbside {

/// A collider's shape in the world, simple enough to test against another by hand. Trigger overlaps use these
/// rather than Bullet's pair cache, which reports bounds that merely touch.
struct ShapeVolume {
    enum class Kind : uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vec3 center{0};                                      ///< box and sphere; for a capsule, the middle of its segment
    Vec3 axes[3]{Axis::Right, Axis::Up, Axis::Forward};  ///< box: unit edge directions
    Vec3 half{0};                                        ///< box: metres from the centre to each face
    Vec3 a{0}, b{0};                                     ///< capsule: the segment's ends
    float radius = 0;                                    ///< sphere and capsule

    static ShapeVolume Box(Vec3 center, Quat rotation, Vec3 half);
    static ShapeVolume Sphere(Vec3 center, float radius);
    static ShapeVolume Capsule(Vec3 a, Vec3 b, float radius);

    Bounds WorldBounds() const;
};

/// Touching counts.
bool Overlaps(const ShapeVolume& first, const ShapeVolume& second);

/// Metres along the ray to where it enters the volume grown by `grow` (a sphere of that radius swept along the ray),
/// if within `maxDistance`. A start inside gives nothing.
std::optional<float> CastAgainst(const ShapeVolume& volume, Ray ray, float maxDistance, float grow = 0);

/// The outward direction of the surface nearest to a point on it.
Vec3 SurfaceNormal(const ShapeVolume& volume, Vec3 point);

}  // namespace kerbside
