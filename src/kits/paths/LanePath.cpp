/*
 * Measures a line of points by the distance along it. The constructor adds up the length at each
 * point once; lookups by distance search that table, projection goes from a position back to a
 * distance, and the sideways offset uses both. Lengths include height, while positions are matched
 * on the flat.
 */
#include "kits/paths/LanePath.h"

#include <algorithm>

namespace kerbside {

LanePath::LanePath(std::vector<Vec3> pathPoints) : points(std::move(pathPoints)) {
    lengths.reserve(points.size());
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) length += Distance(points[i - 1], points[i]);
        lengths.push_back(length);
    }
}

// Needs at least two points, which the callers check. With lengths 0, 10, 25, a distance of 10
// starts piece 1, and 30 is clamped to it as the last piece.
int LanePath::PieceAt(float distance) const {
    const auto after = std::upper_bound(lengths.begin(), lengths.end(), distance);
    const int piece = static_cast<int>(after - lengths.begin()) - 1;
    return Clamp(piece, 0, static_cast<int>(points.size()) - 2);
}

Vec3 LanePath::PointAt(float distance) const {
    if (points.size() < 2) return points.empty() ? Vec3(0) : points[0];
    const int piece = PieceAt(distance);
    const float span = lengths[piece + 1] - lengths[piece];
    // Two points in the same place make a span of zero, which must not be divided by.
    return Lerp(points[piece], points[piece + 1], span > 0 ? (distance - lengths[piece]) / span : 0);
}

Vec3 LanePath::DirectionAt(float distance) const {
    if (points.size() < 2) return Axis::Forward;
    const int piece = PieceAt(distance);
    return Normalized(points[piece + 1] - points[piece]);
}

float LanePath::Project(Vec3 position) const {
    float best = 0, bestSquared = INFINITY;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = Flat(points[i]), along = Flat(points[i + 1]) - from;
        const float t = Clamp01(Dot(Flat(position) - from, along) / std::max(LengthSquared(along), 1e-6f));
        const float squared = LengthSquared(Flat(position) - (from + along * t));
        if (squared < bestSquared) {
            bestSquared = squared;
            // A piece is straight, so the share found on the flat also holds for its full length.
            best = Lerp(lengths[i], lengths[i + 1], t);
        }
    }
    return best;
}

float LanePath::Sideways(Vec3 position) const {
    const float distance = Project(position);
    const Vec3 offset = Flat(position - PointAt(distance));
    // Up crossed with forward points right, so the result is positive to the right of the
    // direction of travel and negative to the left.
    const Vec3 right = Cross(Axis::Up, Flat(DirectionAt(distance)));
    return Dot(offset, Normalized(right));
}

}  // namespace kerbside
