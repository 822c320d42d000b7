/*
 * Small value types for 2D and 3D geometry. `Rect` leaves out its top and right edges, so
 * neighbours share no point, while `Bounds` includes its faces, so boxes that merely touch
 * overlap. Emptiness differs too: a `Rect` without area is empty, but a `Bounds` around a single
 * point is not.
 */
#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace kerbside {

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Rects that lie apart give a `max` below `min` on some axis, which `IsEmpty` reports.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows by `Include`.
struct Bounds {
    // Inverted extremes let the first `Include` set both corners without a special case.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The smallest box around this one after it has been transformed.
    Bounds Transformed(const Mat4& m) const {
        // The inverted corners of an empty box would turn into infinities in the arithmetic below.
        if (IsEmpty()) return *this;
        // Absolute columns add up how far each side reaches along each axis: a quarter turn about
        // z makes size (2, 4, 6) into (4, 2, 6).
        const glm::mat3 reach(glm::abs(Vec3(m[0])), glm::abs(Vec3(m[1])), glm::abs(Vec3(m[2])));
        return Around(Vec3(m * Vec4(Center(), 1)), reach * Size());
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace kerbside
