/*
 * Keeps a running distance for each point beside the points themselves, so that a distance along
 * the path can be turned into a place and a place into a distance. The two lists are equally long
 * and the distances never fall, which the binary search in PieceAt relies on.
 */
#include "game/city/Polyline.h"

namespace kerbside {

// Points 3 m and then 4 m apart give the lengths 0, 3 and 7.
Polyline::Polyline(std::vector<Vec3> path) : points(std::move(path)) {
    float total = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) total += glm::length(points[i] - points[i - 1]);
        lengths.push_back(total);
    }
}

Polyline Polyline::Read(const Node& list) {
    std::vector<Vec3> points;
    for (const Node& item : list.Items()) {
        const Node::List& xyz = item.Items();
        if (xyz.size() != 3) throw ContentError("a point is [x, y, z]");
        points.push_back({xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()});
    }
    if (points.size() < 2) throw ContentError("a path needs two points or more");
    return Polyline(std::move(points));
}

// Needs two points or more, which its callers check. With lengths 0, 3 and 7, a distance of 3
// falls in piece 1, where that piece starts; -1 is held to piece 0 and 9 to piece 1.
size_t Polyline::PieceAt(float metres) const {
    const auto after = std::ranges::upper_bound(lengths, metres);
    const auto index = static_cast<size_t>(std::max<ptrdiff_t>(after - lengths.begin(), 1));
    return std::min(index, points.size() - 1) - 1;
}

Vec3 Polyline::PointAt(float metres) const {
    if (points.empty()) return Vec3(0);
    if (points.size() == 1) return points[0];
    const size_t piece = PieceAt(metres);
    const float span = lengths[piece + 1] - lengths[piece];
    // Two equal points in a row make a piece of no length, which must not be divided by.
    const float t = span > 0 ? Clamp01((metres - lengths[piece]) / span) : 0;
    return glm::mix(points[piece], points[piece + 1], t);
}

Vec3 Polyline::DirectionAt(float metres) const {
    if (points.size() < 2) return Axis::Forward;
    const size_t piece = PieceAt(metres);
    const Vec3 along = points[piece + 1] - points[piece];
    return glm::length(along) > 0 ? glm::normalize(along) : Axis::Forward;
}

// For a piece from (0, 0) to (10, 0) and a point at (4, 3), t is 40 / 100 = 0.4 and the distance
// 3. The same t then runs between the stored lengths, which do include height, so the result fits
// PointAt. With fewer than two points the distance stays 1e30.
Polyline::Closest Polyline::Nearest(Vec3 point) const {
    Closest best{0, 1e30f};
    const Vec2 p(point.x, point.z);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a(points[i].x, points[i].z), b(points[i + 1].x, points[i + 1].z);
        const float span = glm::dot(b - a, b - a);
        const float t = span > 0 ? Clamp01(glm::dot(p - a, b - a) / span) : 0;
        const float distance = glm::length(p - glm::mix(a, b, t));
        if (distance < best.distance) best = {glm::mix(lengths[i], lengths[i + 1], t), distance};
    }
    return best;
}

}  // namespace kerbside
