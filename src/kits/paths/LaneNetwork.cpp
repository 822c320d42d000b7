#include "kits/paths/LaneNetwork.h"

#include <algorithm>

namespace kerbside {
namespace {

constexpr float EndsMeet = 1;
constexpr float NearestNeighbour = 2.4f,
                FarthestNeighbour = 4.5f;  ///< metres between the lines of lanes side by side  ///< metres from a
                                           ///< lane's end within which a meeting is a split or a merge

/// Whether the two paths cross on the ground plan away from their ends.
bool Cross(const LanePath& a, const LanePath& b) {
    const std::vector<Vec3>&p = a.Points(), &q = b.Points();
    for (size_t i = 0; i + 1 < p.size(); ++i)
        for (size_t j = 0; j + 1 < q.size(); ++j) {
            const Vec2 a0(p[i].x, p[i].z), a1(p[i + 1].x, p[i + 1].z), b0(q[j].x, q[j].z), b1(q[j + 1].x, q[j + 1].z);
            const Vec2 r = a1 - a0, s = b1 - b0;
            const float denominator = r.x * s.y - r.y * s.x;
            if (std::abs(denominator) < 1e-6f) continue;
            const Vec2 d = b0 - a0;
            const float t = (d.x * s.y - d.y * s.x) / denominator, u = (d.x * r.y - d.y * r.x) / denominator;
            if (t < 0 || t > 1 || u < 0 || u > 1) continue;
            const Vec3 at = Lerp(p[i], p[i + 1], t);
            const float nearestEnd =
                std::min({Distance(Flat(at), Flat(p.front())), Distance(Flat(at), Flat(p.back())),
                          Distance(Flat(at), Flat(q.front())), Distance(Flat(at), Flat(q.back()))});
            if (nearestEnd > EndsMeet) return true;
        }
    return false;
}

}  // namespace

int LaneNetwork::AddLane(Lane lane) {
    lanes.push_back(std::move(lane));
    return LaneCount() - 1;
}

int LaneNetwork::AddSignal(Signal initial) {
    signals.push_back(initial);
    return SignalCount() - 1;
}

void LaneNetwork::FindCrossings() {
    for (Lane& lane : lanes) lane.crossing.clear();
    std::vector<std::pair<Vec3, Vec3>> bounds;
    for (const Lane& lane : lanes) {
        Vec3 low(INFINITY), high(-INFINITY);
        for (Vec3 point : lane.path.Points()) low = glm::min(low, point), high = glm::max(high, point);
        bounds.emplace_back(low, high);
    }
    for (int i = 0; i < LaneCount(); ++i)
        for (int j = i + 1; j < LaneCount(); ++j) {
            const auto& [lowA, highA] = bounds[i];
            const auto& [lowB, highB] = bounds[j];
            if (lowA.x > highB.x || lowB.x > highA.x || lowA.z > highB.z || lowB.z > highA.z) continue;
            if (!Cross(lanes[i].path, lanes[j].path)) continue;
            lanes[i].crossing.push_back(j);
            lanes[j].crossing.push_back(i);
        }
}

void LaneNetwork::FindNeighbours() {
    for (Lane& lane : lanes) lane.left = lane.right = -1;
    for (int i = 0; i < LaneCount(); ++i) {
        const LanePath& path = lanes[i].path;
        if (path.Length() < 20) continue;
        for (int j = 0; j < LaneCount(); ++j) {
            const LanePath& other = lanes[j].path;
            if (i == j || std::abs(other.Length() - path.Length()) > 0.1f * path.Length()) continue;
            // Side by side at both ends and half way, facing the same way.
            bool beside = true;
            float side = 0;
            for (float at : {0.1f, 0.5f, 0.9f}) {
                const Vec3 point = path.PointAt(at * path.Length());
                const float off = other.Sideways(point);
                const float along = other.Project(point);
                // Beside it, not beyond one of its ends, where the projection clamps.
                const float apart = Distance(Flat(point), Flat(other.PointAt(along)));
                beside = beside && along > 0 && along < other.Length() && apart > NearestNeighbour &&
                         apart < FarthestNeighbour &&
                         Dot(other.DirectionAt(along), path.DirectionAt(at * path.Length())) > 0.98f &&
                         (side == 0 || (off > 0) == (side > 0));
                side = off;
            }
            if (!beside) continue;
            // `other` lies to the left of lane i when lane i's points lie to its right.
            (side > 0 ? lanes[i].left : lanes[i].right) = j;
        }
    }
}

int LaneNetwork::NearestLane(Vec3 position, float reach) const {
    int nearest = -1;
    for (int i = 0; i < LaneCount(); ++i) {
        const float off = std::abs(lanes[i].path.Sideways(position));
        if (off <= reach) reach = off, nearest = i;
    }
    return nearest;
}

}  // namespace kerbside
