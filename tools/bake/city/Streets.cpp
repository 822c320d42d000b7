/*
 * Turns a street layout into surfaces in a Sink. LoftStreets takes each road between its begin and
 * end stations, then fills the nodes where at least two road ends meet, and last lays the car
 * parks. Roads and junctions share Pavement, which needs a kerb line and a back line with matching
 * points. Nearly everything passes through Flat, Floor or Wall, which correct the winding, so the
 * code above them need not track which way a line runs.
 */
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float StepMetres = 20;  // longest piece of a straight surface, so that tiles and lighting stay fine
constexpr float BackDrop = 0.2f;  // metres that the back of a pavement reaches down, past the land below it

/// A pavement beside a kerb line; `outer` runs along its back, point for point.
void Pavement(Sink& sink, const std::vector<Vec2>& kerb, const std::vector<Vec2>& outer) {
    for (size_t i = 0; i + 1 < kerb.size(); ++i) {
        const Vec2 k0 = kerb[i], k1 = kerb[i + 1], o0 = outer[i], o1 = outer[i + 1];
        // The floor on the width avoids dividing by zero where there is no pavement. A 2 m
        // pavement puts the kerbstone's inner edge at 0.25 / 2 = 0.125 of the way across. One
        // narrower than the kerbstone is kerb right to its back, and its empty paving quad is
        // dropped by the Sink.
        const float w0 = std::max(glm::length(o0 - k0), 1e-3f), w1 = std::max(glm::length(o1 - k1), 1e-3f);
        const Vec2 e0 = glm::mix(k0, o0, std::min(KerbWidth / w0, 1.f));
        const Vec2 e1 = glm::mix(k1, o1, std::min(KerbWidth / w1, 1.f));
        // Faces from the pavement towards the road; the wall along the back faces the opposite
        // way.
        Wall(sink, "Kerb", k0, k1, 0, KerbHeight, (k0 + k1 - o0 - o1) * 0.5f);
        Flat(sink, "Kerb", Ground(k0, KerbHeight), Ground(k1, KerbHeight), Ground(e1, KerbHeight),
             Ground(e0, KerbHeight));
        Flat(sink, "Paving", Ground(e0, KerbHeight), Ground(e1, KerbHeight), Ground(o1, KerbHeight),
             Ground(o0, KerbHeight));
        Wall(sink, "Paving", o0, o1, -BackDrop, KerbHeight, (o0 + o1 - k0 - k1) * 0.5f);
    }
}

void LoftRoad(const Road& road, const RoadLayout& at, bool openStart, bool openEnd, Sink& sink) {
    // Rounding up keeps each piece within StepMetres: a 50 m road gets 3 pieces of about 16.7 m.
    // Even a very short road gets one.
    const int pieces = std::max(1, static_cast<int>(std::ceil((at.end - at.begin) / StepMetres)));
    std::vector<float> stations;
    for (int i = 0; i <= pieces; ++i) stations.push_back(glm::mix(at.begin, at.end, static_cast<float>(i) / pieces));
    // With both ends of each gap as stations, no piece lies partly in a gap, so testing a piece's
    // middle is enough to decide on the whole of it.
    for (const Vec2& gap : road.gaps) stations.insert(stations.end(), {gap.x, gap.y});
    std::ranges::sort(stations);
    for (size_t lane = 0; lane < road.lanes.size(); ++lane) {
        const float middle = road.LaneOffset(lane), half = road.lanes[lane].width / 2;
        const std::string slot = road.lanes[lane].kind == LaneKind::Bike ? "BikeLane" : "Asphalt";
        for (size_t i = 0; i + 1 < stations.size(); ++i) {
            if (road.InGap((stations[i] + stations[i + 1]) / 2)) continue;
            Flat(sink, slot, Ground(at.At(stations[i], middle - half)), Ground(at.At(stations[i + 1], middle - half)),
                 Ground(at.At(stations[i + 1], middle + half)), Ground(at.At(stations[i], middle + half)));
        }
    }
    const float half = road.Width() / 2;
    for (const float side : {-1.f, 1.f}) {
        const float walk = side > 0 ? road.sidewalkRight : road.sidewalkLeft;
        // One pavement for each run of the road between its gaps.
        std::vector<Vec2> kerb, outer;
        // Closes the current run: builds its pavement, adds an end wall if the run stops in the
        // open, and empties both lines for the next run. A single point makes no pavement.
        const auto finish = [&](bool open) {
            if (kerb.size() >= 2) Pavement(sink, kerb, outer);
            if (open && !kerb.empty()) Wall(sink, "Kerb", kerb.back(), outer.back(), -BackDrop, KerbHeight, at.along);
            kerb.clear(), outer.clear();
        };
        for (size_t i = 0; i < stations.size(); ++i) {
            const float s = stations[i];
            // With stations 0, 20, 30, 40, 50, 60 and a gap from 30 to 50, the runs are 0 to 30
            // and 50 to 60. Station 40 has the gap on both sides and is skipped.
            const bool gapBefore = i > 0 && road.InGap((stations[i - 1] + s) / 2);
            const bool gapAfter = i + 1 < stations.size() && road.InGap((s + stations[i + 1]) / 2);
            if (gapBefore && gapAfter) continue;  // inside a gap
            kerb.push_back(at.At(s, side * half));
            outer.push_back(at.At(s, side * (half + walk)));
            if (kerb.size() == 1) {
                // Where a road ends without a junction, or at a gap, its pavements step down to what lies beyond.
                if ((i == 0 && openStart) || gapBefore)
                    Wall(sink, "Kerb", kerb.back(), outer.back(), -BackDrop, KerbHeight, -at.along);
            }
            // Comes after the station is added, so that the pavement reaches right up to the gap.
            if (gapAfter) finish(true);
        }
        finish(openEnd);
    }
}

/// A roundabout's island: grass behind a kerb, inside its lane.
void LoftIsland(const NodeLayout& node, Sink& sink) {
    constexpr int Sides = 24;
    const float radius = node.ring - RingLane;
    std::vector<Vec2> rim;
    for (int i = 0; i < Sides; ++i) {
        const float angle = 2 * Pi * i / Sides;
        rim.push_back(node.at + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    Floor(sink, "Lawn", rim, KerbHeight);
    for (int i = 0; i < Sides; ++i) {
        const Vec2 a = rim[i], b = rim[(i + 1) % Sides];
        // The middle of each side, measured from the node, points outwards, so the kerb faces the
        // traffic going round.
        Wall(sink, "Kerb", a, b, 0, KerbHeight, (a + b) * 0.5f - node.at);
    }
}

void LoftJunction(const NodeLayout& node, Sink& sink) {
    if (node.ring > 0) LoftIsland(node, sink);
    std::vector<Vec2> edge;
    for (const Corner& corner : node.corners) {
        // The corners must come in order round the node. The step from one corner's last kerb
        // point to the next corner's first then spans the gap between their kerbs.
        edge.insert(edge.end(), corner.kerb.begin(), corner.kerb.end());
        Pavement(sink, corner.kerb, corner.outer);
    }
    // A fan from the node's centre, closed by joining the last point to the first. It also runs
    // beneath a roundabout's island.
    for (size_t i = 0; i < edge.size(); ++i) {
        const Vec2 a = edge[i], b = edge[(i + 1) % edge.size()];
        Vec3 p = Ground(node.at), q = Ground(a), r = Ground(b);
        if (glm::cross(q - p, r - p).y < 0) std::swap(q, r);
        sink.Triangle("Asphalt", p, q, r);
    }
}

}  // namespace

void Flat(Sink& sink, const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Only the height part of the normal matters. The Sink maps flat quads from their positions,
    // so swapping corners leaves the texture where it was.
    if (glm::cross(b - a, c - a).y < 0) std::swap(b, d);
    sink.Quad(slot, a, b, c, d);
}

// Fans out from the average of the points, which must see the whole outline. An empty polygon adds
// nothing.
void Floor(Sink& sink, const std::string& slot, const std::vector<Vec2>& polygon, float height) {
    Vec2 centre(0);
    for (const Vec2& point : polygon) centre += point / static_cast<float>(polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec3 p = Ground(centre, height), q = Ground(polygon[i], height),
             r = Ground(polygon[(i + 1) % polygon.size()], height);
        if (glm::cross(q - p, r - p).y < 0) std::swap(q, r);
        sink.Triangle(slot, p, q, r);
    }
}

void Wall(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, float bottom, float top, Vec2 facing) {
    Vec3 p0 = Ground(a, bottom), p1 = Ground(a, top), p2 = Ground(b, top), p3 = Ground(b, bottom);
    const Vec3 normal = glm::cross(p1 - p0, p2 - p0);
    // Only the sign counts, so `facing` need not have unit length. Both ends are traded, bottom
    // with bottom and top with top, to keep the texture upright; swapping just two opposite
    // corners would lay it on its side.
    if (normal.x * facing.x + normal.z * facing.y < 0) std::swap(p0, p3), std::swap(p1, p2);
    const float length = glm::length(b - a);
    // Texture points are in metres, whatever repeat the slot has. A kerb 20 m long and 0.15 m high
    // runs from (0, 0.15) at the foot of one end to (20, 0) at the top of the other.
    sink.Quad(slot, p0, p1, p2, p3, {0, top - bottom}, {length, 0});
}

void LoftStreets(const Layout& layout, Sink& sink) {
    for (const Road& road : layout.network.roads) {
        // A node with a single road end is a dead end. It gets no junction, so the road has to
        // close off its own pavements there.
        const bool openStart = layout.nodes.at(road.from).ends.size() == 1;
        const bool openEnd = layout.nodes.at(road.to).ends.size() == 1;
        LoftRoad(road, layout.roads.at(road.name), openStart, openEnd, sink);
    }
    for (const auto& [name, node] : layout.nodes) {
        if (node.ends.size() >= 2) LoftJunction(node, sink);
    }
    // Lots lie at height 0, where the kerb faces start, and so KerbHeight below the pavements.
    for (const CarPark& park : layout.network.carParks)
        Floor(sink, "Asphalt", layout.Outline(*layout.network.BlockNamed(park.block)), 0);
}

}  // namespace kerbside::city
