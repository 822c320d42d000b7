/*
 * Answers overlap, ray and swept-sphere questions about boxes, spheres and capsules, in closed
 * form or by short searches with a fixed limit of steps. The static makers fill in a volume, and
 * Overlaps and CastAgainst then pick a routine by its kind. Distances are mostly compared squared,
 * which spares a root. A sweep is a ray against the volume grown by the moving sphere's radius.
 * CastAgainst first makes the ray's direction unit length, and the cast helpers rely on that.
 * Nothing is kept between calls.
 */
#include "engine/physics/ShapeVolume.h"

#include <limits>

namespace kerbside {
namespace {

// Mostly compared with squared lengths, so a segment shorter than about a millimetre counts as a
// point.
constexpr float Epsilon = 1e-6f;
/// A point's distance to a box is convex along a segment, so a golden-section search finds the nearest place.
constexpr int SegmentSearchSteps = 24;

Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float length2 = Dot(ab, ab);
    // Without this a segment of no length would divide by zero below.
    if (length2 < Epsilon) return a;
    // The clamp holds the answer between the ends: on a segment from 0 to 4, a point at 6 gives 24
    // / 16 = 1.5, clamped to 1, which is the far end.
    return a + ab * Clamp01(Dot(point - a, ab) / length2);
}

// Finds the nearest points p1 + d1 * s and p2 + d2 * t, with s and t both held to 0..1. Either
// segment may have no length, and CastCapsule uses that to measure from a single point.
float SegmentDistance2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0, t = 0;
    if (a < Epsilon && e < Epsilon) return Dot(r, r);
    if (a < Epsilon) {
        t = Clamp01(f / e);
    } else {
        const float c = Dot(d1, r);
        if (e < Epsilon) {
            s = Clamp01(-c / a);
        } else {
            const float b = Dot(d1, d2), denominator = a * e - b * b;
            // Parallel segments bring the denominator to about zero. Many pairs of points are then
            // equally near, so s may start at 0 and t follows from it.
            s = denominator > Epsilon ? Clamp01((b * f - c * e) / denominator) : 0;
            t = (b * s + f) / e;
            // When t falls off its segment it is pinned to that end, and s must be solved again
            // for the pinned point, since the old s belonged to the unclamped t.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const Vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(gap, gap);
}

// Works in the box's own axes and sums only the overshoot past each pair of faces, so a point
// inside or on the box gives 0.
float BoxDistance2(const ShapeVolume& box, Vec3 point) {
    const Vec3 offset = point - box.center;
    float distance2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float along = Dot(offset, box.axes[i]);
        const float outside = std::abs(along) - box.half[i];
        if (outside > 0) distance2 += outside * outside;
    }
    return distance2;
}

float SegmentBoxDistance2(const ShapeVolume& box, Vec3 a, Vec3 b) {
    constexpr float Ratio = 0.618034f;
    float low = 0, high = 1;
    const auto at = [&](float t) { return BoxDistance2(box, a + (b - a) * t); };
    float t1 = high - Ratio * (high - low), t2 = low + Ratio * (high - low);
    float f1 = at(t1), f2 = at(t2);
    // Stops early once a probe lies in the box, as no distance can be below 0. Otherwise each step
    // keeps 0.618 of the range, and 24 steps leave about a hundred-thousandth of the segment.
    for (int step = 0; step < SegmentSearchSteps && (f1 > 0 && f2 > 0); ++step) {
        if (f1 < f2) {
            // The ratio makes the surviving probe land where the other one is next needed, so each
            // step measures only one new point. The old probe must be copied before it is
            // overwritten.
            high = t2, t2 = t1, f2 = f1;
            t1 = high - Ratio * (high - low), f1 = at(t1);
        } else {
            low = t1, t1 = t2, f1 = f2;
            t2 = low + Ratio * (high - low), f2 = at(t2);
        }
    }
    // The search closes in on the ends but never samples them, so they are measured here.
    return std::min({f1, f2, at(0), at(1)});
}

// Half the length of the box's shadow on the axis, scaled by the axis's own length. A box with
// halves of 1 turned 45 degrees about up reaches 0.707 + 0.707 = 1.414 along world right.
float ProjectedRadius(const ShapeVolume& box, Vec3 axis) {
    return box.half.x * std::abs(Dot(box.axes[0], axis)) + box.half.y * std::abs(Dot(box.axes[1], axis)) +
           box.half.z * std::abs(Dot(box.axes[2], axis));
}

/// Separating axes: three faces each and the nine edge pairs.
bool BoxesOverlap(const ShapeVolume& p, const ShapeVolume& q) {
    const Vec3 gap = q.center - p.center;
    const auto separates = [&](Vec3 axis) {
        // Nearly parallel edges give a cross product near zero, whose direction is mostly rounding
        // error. It is skipped, as the face axes already settle that case.
        if (Dot(axis, axis) < Epsilon) return false;
        // Both sides scale with the axis's length, so cross products need no normalizing. The
        // strict comparison lets boxes that just touch count as overlapping.
        return std::abs(Dot(gap, axis)) > ProjectedRadius(p, axis) + ProjectedRadius(q, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(p.axes[i]) || separates(q.axes[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(Cross(p.axes[i], q.axes[j]))) return false;
        }
    }
    return true;
}

/// Entry distance of a ray into a sphere, or nothing.
std::optional<float> CastSphere(Vec3 center, float radius, Ray ray) {
    const Vec3 offset = ray.origin - center;
    const float b = Dot(offset, ray.direction), c = Dot(offset, offset) - radius * radius;
    // A start inside or on the sphere has no entry ahead.
    if (c <= 0) return std::nullopt;
    const float discriminant = b * b - c;
    // A positive b means the ray is heading away from the centre. From 5 metres before the centre
    // of a sphere of radius 1, b is -5 and c is 24, so the root is 1 and the entry is at 4.
    if (discriminant < 0 || b > 0) return std::nullopt;
    return -b - std::sqrt(discriminant);
}

// Narrows the stretch of ray lying between all three pairs of faces, each pushed out by `grow`. As
// `enter` starts at 0, a box wholly behind the ray ends with `leave` below it and gives nothing.
std::optional<std::pair<float, float>> Slabs(const ShapeVolume& box, Ray ray, float grow) {
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float origin = Dot(ray.origin - box.center, box.axes[i]);
        const float direction = Dot(ray.direction, box.axes[i]);
        const float half = box.half[i] + grow;
        // A ray parallel to these faces can't be divided by its direction. It either misses
        // outright or is left unlimited by this axis.
        if (std::abs(direction) < Epsilon) {
            if (std::abs(origin) > half) return std::nullopt;
            continue;
        }
        float t1 = (-half - origin) / direction, t2 = (half - origin) / direction;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    return std::pair{enter, leave};
}

/// The box grown by `grow` with rounded edges and corners, as a swept sphere meets it. The slabs give the square
/// entry; past an edge, the distance to the box, convex along the ray, is searched for where it first reaches `grow`.
std::optional<float> CastBox(const ShapeVolume& box, Ray ray, float grow) {
    if (BoxDistance2(box, ray.origin) <= grow * grow) return std::nullopt;
    const std::optional<std::pair<float, float>> span = Slabs(box, ray, grow);
    if (!span) return std::nullopt;
    const auto [enter, leave] = *span;
    // The slack absorbs rounding, since an entry through a flat face lies at exactly `grow` from
    // the box.
    const float reach2 = grow * grow * (1 + 1e-4f) + Epsilon;
    if (BoxDistance2(box, ray.At(enter)) <= reach2) return enter;
    float low = enter, high = leave;
    for (int step = 0; step < SegmentSearchSteps; ++step) {
        const float third = (high - low) / 3;
        // Convexity means the farther of the two probes can't have the minimum beyond it, so that
        // outer third can be dropped.
        if (BoxDistance2(box, ray.At(low + third)) < BoxDistance2(box, ray.At(high - third))) {
            high = high - third;
        } else {
            low = low + third;
        }
    }
    // Halves the gap between a point out of reach and one within it. With a box of half 1, `grow`
    // 1 and a ray along x from -5 at z 1.8, the slabs give 3, but the rounded edge is met at 3.4.
    float outside = enter, inside = (low + high) / 2;
    if (BoxDistance2(box, ray.At(inside)) > reach2) return std::nullopt;
    for (int step = 0; step < SegmentSearchSteps; ++step) {
        const float middle = (outside + inside) / 2;
        (BoxDistance2(box, ray.At(middle)) > grow * grow ? outside : inside) = middle;
    }
    return inside;
}

/// The capsule is a cylinder between two spheres; take the nearest of the three entries.
std::optional<float> CastCapsule(const ShapeVolume& capsule, Ray ray, float radius) {
    if (SegmentDistance2(ray.origin, ray.origin, capsule.a, capsule.b) <= radius * radius) return std::nullopt;
    std::optional<float> nearest;
    const auto take = [&](std::optional<float> t) {
        if (t && (!nearest || *t < *nearest)) nearest = t;
    };
    take(CastSphere(capsule.a, radius, ray));
    take(CastSphere(capsule.b, radius, ray));
    const Vec3 axis = capsule.b - capsule.a;
    const float length2 = Dot(axis, axis);
    // So short a capsule is covered by its end spheres, and its axis has no usable direction.
    if (length2 < Epsilon) return nearest;
    const Vec3 unit = axis / std::sqrt(length2);
    const Vec3 offset = ray.origin - capsule.a;
    // Removing the part along the axis leaves a ray against a circle. The remaining direction is
    // shorter than 1, so its squared length stays in the quadratic.
    const Vec3 d = ray.direction - unit * Dot(ray.direction, unit);
    const Vec3 o = offset - unit * Dot(offset, unit);
    const float a = Dot(d, d), b = Dot(o, d), c = Dot(o, o) - radius * radius;
    const float discriminant = b * b - a * c;
    // A ray running along the axis can enter only through an end sphere.
    if (a > Epsilon && discriminant >= 0) {
        const float t = (-b - std::sqrt(discriminant)) / a;
        const float along = Dot(offset + ray.direction * t, unit);
        // Hits beyond either end belong to the spheres. Since `along` is already at least 0,
        // comparing squares is enough.
        if (t >= 0 && along >= 0 && along * along <= length2) take(t);
    }
    return nearest;
}

}  // namespace

ShapeVolume ShapeVolume::Box(Vec3 center, Quat rotation, Vec3 half) {
    ShapeVolume box;
    box.kind = Kind::Box;
    box.center = center;
    box.axes[0] = rotation * Axis::Right;
    box.axes[1] = rotation * Axis::Up;
    box.axes[2] = rotation * Axis::Forward;
    box.half = half;
    return box;
}

ShapeVolume ShapeVolume::Sphere(Vec3 center, float radius) {
    ShapeVolume sphere;
    // The kind is left at its default, which is Sphere.
    sphere.center = center;
    sphere.radius = radius;
    return sphere;
}

ShapeVolume ShapeVolume::Capsule(Vec3 a, Vec3 b, float radius) {
    ShapeVolume capsule;
    capsule.kind = Kind::Capsule;
    capsule.center = (a + b) * 0.5f;
    capsule.a = a;
    capsule.b = b;
    capsule.radius = radius;
    return capsule;
}

Bounds ShapeVolume::WorldBounds() const {
    switch (kind) {
        case Kind::Box: {
            const Vec3 reach(ProjectedRadius(*this, Axis::Right), ProjectedRadius(*this, Axis::Up),
                             ProjectedRadius(*this, Axis::Forward));
            return {center - reach, center + reach};
        }
        case Kind::Sphere: return {center - Vec3(radius), center + Vec3(radius)};
        case Kind::Capsule: return {glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
    }
    return {};
}

bool Overlaps(const ShapeVolume& first, const ShapeVolume& second) {
    using Kind = ShapeVolume::Kind;
    // Orders the pair as Box, Sphere, Capsule, so the cases below need each mixed pairing only one
    // way round. The swapped call can't swap again.
    if (first.kind > second.kind) return Overlaps(second, first);
    const float reach = first.radius + second.radius;
    switch (first.kind) {
        case Kind::Box:
            switch (second.kind) {
                case Kind::Box: return BoxesOverlap(first, second);
                case Kind::Sphere: return BoxDistance2(first, second.center) <= second.radius * second.radius;
                case Kind::Capsule:
                    return SegmentBoxDistance2(first, second.a, second.b) <= second.radius * second.radius;
            }
            break;
        case Kind::Sphere:
            if (second.kind == Kind::Sphere) return LengthSquared(first.center - second.center) <= reach * reach;
            return LengthSquared(first.center - ClosestOnSegment(first.center, second.a, second.b)) <= reach * reach;
        case Kind::Capsule: return SegmentDistance2(first.a, first.b, second.a, second.b) <= reach * reach;
    }
    return false;
}

std::optional<float> CastAgainst(const ShapeVolume& volume, Ray ray, float maxDistance, float grow) {
    const float length = Length(ray.direction);
    if (length < Epsilon) return std::nullopt;
    // Makes the result metres whatever length of direction the caller passed, so it can be
    // compared with `maxDistance`.
    ray.direction /= length;
    std::optional<float> t;
    switch (volume.kind) {
        case ShapeVolume::Kind::Box: t = CastBox(volume, ray, grow); break;
        case ShapeVolume::Kind::Sphere: t = CastSphere(volume.center, volume.radius + grow, ray); break;
        case ShapeVolume::Kind::Capsule: t = CastCapsule(volume, ray, volume.radius + grow); break;
    }
    if (t && *t > maxDistance) return std::nullopt;
    return t;
}

Vec3 SurfaceNormal(const ShapeVolume& volume, Vec3 point) {
    switch (volume.kind) {
        case ShapeVolume::Kind::Box: {
            const Vec3 offset = point - volume.center;
            int face = 0;
            float most = -1;
            for (int i = 0; i < 3; ++i) {
                // Measures each offset as a share of that half size, so long boxes pick the right
                // face: with halves of 4, 1 and 1, an offset of 3, 1, 0 gives 0.75, 1 and 0,
                // choosing the second axis. The floor avoids dividing by zero on a flat box.
                const float share = std::abs(Dot(offset, volume.axes[i])) / std::max(volume.half[i], Epsilon);
                if (share > most) most = share, face = i;
            }
            return volume.axes[face] * Sign(Dot(offset, volume.axes[face]));
        }
        case ShapeVolume::Kind::Sphere: return Normalized(point - volume.center);
        case ShapeVolume::Kind::Capsule: return Normalized(point - ClosestOnSegment(point, volume.a, volume.b));
    }
    return Axis::Up;
}

}  // namespace kerbside
