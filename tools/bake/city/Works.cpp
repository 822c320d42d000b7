#include <fmt/format.h>

#include "bake/city/Dressing.h"
#include "bake/city/Solids.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float DeckDepth = 1.1f;      // metres from a bridge's road down to the underside of its deck
constexpr float ParapetHeight = 1.0f;  // metres above the pavement
constexpr float ParapetWidth = 0.3f;
constexpr float PierSpacing = 24;     // metres between a bridge's piers
constexpr float IslandWidth = 1.4f;   // metres across a toll booth's island, between two lanes
constexpr float IslandLength = 16;    // metres along the road
constexpr float CanopyHeight = 5.6f;  // metres to the underside of the toll plaza's roof
constexpr float PlateLength = 12;     // metres of weighing plate along the lane
constexpr float RampWidth = 5;        // metres across a runaway ramp's gravel bed
constexpr float RampRise = 0.07f;     // metres up for each metre along it
constexpr float RailGauge = 1.5f;     // metres between a track's rails
constexpr float BallastWidth = 3.2f;  // metres across the bed of stones and sleepers
constexpr float TrackStep = 20;       // metres of rail in one piece

float Heading(Vec2 dir) { return std::atan2(dir.x, dir.y) * RadToDeg; }

/// A quad facing up, or facing `out` for an upright one, whichever order its corners come in.
void Facing(Sink& sink, const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 out) {
    if (glm::dot(glm::cross(b - a, c - a), out) < 0) std::swap(b, d);
    sink.Quad(slot, a, b, c, d);
}

/// An upright face between two ground points and two heights, facing `out`, its texture in metres.
void Side(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, float bottom, float top, Vec2 out) {
    Vec3 p0 = Ground(a, bottom), p1 = Ground(a, top), p2 = Ground(b, top), p3 = Ground(b, bottom);
    if (glm::dot(glm::cross(p1 - p0, p2 - p0), Vec3(out.x, 0, out.y)) < 0) std::swap(p0, p3), std::swap(p1, p2);
    sink.Quad(slot, p0, p1, p2, p3, {0, (top - bottom) / 4}, {glm::length(b - a) / 4, 0});
}

struct Stretch {
    const Road& road;
    const RoadLayout& at;
    float half;       ///< metres from the middle to each kerb
    float outerLeft;  ///< metres from the middle to the back of each pavement
    float outerRight;
};

Stretch StretchOf(const Layout& layout, const Structure& structure) {
    const Road& road = *layout.network.RoadNamed(structure.road);
    const float half = road.Width() / 2;
    return {road, layout.roads.at(road.name), half, half + road.sidewalkLeft, half + road.sidewalkRight};
}

/// The deck's edges, its underside, parapets along the pavements and piers down into the water, from `from` to `to`.
void Deck(const Stretch& way, float from, float to, bool piers, Sink& sink) {
    const RoadLayout& at = way.at;
    for (const auto& [edge, hand] : {std::pair{-way.outerLeft, -1.f}, std::pair{way.outerRight, 1.f}}) {
        const Vec2 a = at.At(from, edge), b = at.At(to, edge), out = at.right * hand;
        Side(sink, "Wall", a, b, -DeckDepth, KerbHeight, out);
        const Vec2 ia = at.At(from, edge - hand * ParapetWidth), ib = at.At(to, edge - hand * ParapetWidth);
        Side(sink, "Wall", a, b, KerbHeight, KerbHeight + ParapetHeight, out);
        Side(sink, "Wall", ia, ib, KerbHeight, KerbHeight + ParapetHeight, -out);
        Facing(sink, "Wall", Ground(a, KerbHeight + ParapetHeight), Ground(b, KerbHeight + ParapetHeight),
               Ground(ib, KerbHeight + ParapetHeight), Ground(ia, KerbHeight + ParapetHeight), Axis::Up);
    }
    Facing(sink, "Wall", Ground(at.At(from, -way.outerLeft), -DeckDepth), Ground(at.At(to, -way.outerLeft), -DeckDepth),
           Ground(at.At(to, way.outerRight), -DeckDepth), Ground(at.At(from, way.outerRight), -DeckDepth), -Axis::Up);
    if (!piers) return;
    Solids solids{sink};
    const int count = std::max(1, static_cast<int>((to - from) / PierSpacing));
    for (int i = 1; i < count; ++i) {
        const float s = glm::mix(from, to, static_cast<float>(i) / count);
        const Vec2 middle = at.At(s, (way.outerRight - way.outerLeft) / 2);
        solids.Box("Wall", Ground(middle, (WaterBed - DeckDepth) / 2),
                   {way.outerLeft + way.outerRight - 2, -DeckDepth - WaterBed, 1.4f}, Heading(at.along));
    }
}

/// The lifting middle of a drawbridge, in the frame of its hinge: +z along the road, +x to its right.
void LoftSpan(const Stretch& way, float length, Sink& sink) {
    const auto at = [](float x, float z, float y = 0) { return Vec3(x, y, z); };
    const Road& road = way.road;
    for (size_t lane = 0; lane < road.lanes.size(); ++lane) {
        const float middle = road.LaneOffset(lane), half = road.lanes[lane].width / 2;
        Facing(sink, road.lanes[lane].kind == LaneKind::Bike ? "BikeLane" : "Asphalt", at(middle - half, 0),
               at(middle - half, length), at(middle + half, length), at(middle + half, 0), Axis::Up);
    }
    for (size_t i = 0; i + 1 < road.lanes.size(); ++i) {
        const float x = road.LaneOffset(i) + road.lanes[i].width / 2;
        const bool opposed = road.lanes[i].travel != road.lanes[i + 1].travel;
        for (const float nudge : opposed ? std::vector<float>{-0.1f, 0.1f} : std::vector<float>{0}) {
            Facing(sink, opposed ? "PaintYellow" : "Paint", at(x + nudge - 0.06f, 0.5f, 0.012f),
                   at(x + nudge - 0.06f, length - 0.5f, 0.012f), at(x + nudge + 0.06f, length - 0.5f, 0.012f),
                   at(x + nudge + 0.06f, 0.5f, 0.012f), Axis::Up);
        }
    }
    for (const auto& [kerb, outer] : {std::pair{-way.half, -way.outerLeft}, std::pair{way.half, way.outerRight}}) {
        const float hand = kerb > 0 ? 1.f : -1.f;
        Facing(sink, "Paving", at(kerb, 0, KerbHeight), at(kerb, length, KerbHeight), at(outer, length, KerbHeight),
               at(outer, 0, KerbHeight), Axis::Up);
        Facing(sink, "Kerb", at(kerb, 0), at(kerb, 0, KerbHeight), at(kerb, length, KerbHeight), at(kerb, length),
               Vec3(-hand, 0, 0));
        Facing(sink, "Wall", at(outer, 0, -DeckDepth), at(outer, 0, KerbHeight + ParapetHeight),
               at(outer, length, KerbHeight + ParapetHeight), at(outer, length, -DeckDepth), Vec3(hand, 0, 0));
        const float inner = outer - hand * ParapetWidth;
        Facing(sink, "Wall", at(inner, 0, KerbHeight), at(inner, 0, KerbHeight + ParapetHeight),
               at(inner, length, KerbHeight + ParapetHeight), at(inner, length, KerbHeight), Vec3(-hand, 0, 0));
        Facing(sink, "Wall", at(outer, 0, KerbHeight + ParapetHeight), at(outer, length, KerbHeight + ParapetHeight),
               at(inner, length, KerbHeight + ParapetHeight), at(inner, 0, KerbHeight + ParapetHeight), Axis::Up);
    }
    Facing(sink, "Wall", at(-way.outerLeft, 0, -DeckDepth), at(-way.outerLeft, length, -DeckDepth),
           at(way.outerRight, length, -DeckDepth), at(way.outerRight, 0, -DeckDepth), -Axis::Up);
    for (const auto& [z, facing] : {std::pair{0.f, -1.f}, std::pair{length, 1.f}}) {
        Facing(sink, "Wall", at(-way.outerLeft, z, -DeckDepth), at(-way.outerLeft, z, 0), at(way.outerRight, z, 0),
               at(way.outerRight, z, -DeckDepth), Vec3(0, 0, facing));
    }
}

/// The bore's walls and roof, with a row of lamps along the roof.
void Tube(const Stretch& way, float from, float to, Sink& sink) {
    const RoadLayout& at = way.at;
    const float half = TunnelHalfWidth(way.road);
    for (const float hand : {-1.f, 1.f}) {
        const Vec2 a = at.At(from, hand * half), b = at.At(to, hand * half);
        Side(sink, "Wall", a, b, 0, TunnelRoof, -at.right * hand);
    }
    Facing(sink, "Wall", Ground(at.At(from, -half), TunnelRoof), Ground(at.At(to, -half), TunnelRoof),
           Ground(at.At(to, half), TunnelRoof), Ground(at.At(from, half), TunnelRoof), -Axis::Up);
    for (float s = from + 6; s < to - 3; s += 12) {
        Facing(sink, "LampGlow", Ground(at.At(s, -0.3f), TunnelRoof - 0.02f),
               Ground(at.At(s + 3, -0.3f), TunnelRoof - 0.02f), Ground(at.At(s + 3, 0.3f), TunnelRoof - 0.02f),
               Ground(at.At(s, 0.3f), TunnelRoof - 0.02f), -Axis::Up);
    }
}

/// A raised island: a kerb round a slab of concrete.
void Island(Sink& sink, Vec2 middle, Vec2 along, Vec2 size) {
    const Vec2 side(along.y, -along.x);
    const Vec2 corners[] = {
        middle - along * (size.y / 2) - side * (size.x / 2), middle + along * (size.y / 2) - side * (size.x / 2),
        middle + along * (size.y / 2) + side * (size.x / 2), middle - along * (size.y / 2) + side * (size.x / 2)};
    constexpr float Height = 0.25f;
    for (int k = 0; k < 4; ++k) {
        const Vec2 a = corners[k], b = corners[(k + 1) % 4];
        Side(sink, "Kerb", a, b, 0, Height, (a + b) * 0.5f - middle);
    }
    Facing(sink, "Concrete", Ground(corners[0], Height), Ground(corners[1], Height), Ground(corners[2], Height),
           Ground(corners[3], Height), Axis::Up);
}

void Marker(std::vector<Placement>& places, std::string name, Vec2 at, Vec2 facing) {
    places.push_back({std::move(name), "", Ground(at), Heading(facing), Node()});
}

/// Booth islands on every line between lanes and beyond the outer ones, under one roof; a marker for each lane in
/// the direction it is driven.
void Toll(const Stretch& way, const Structure& structure, Sink& sink, std::vector<Placement>& places) {
    const Road& road = way.road;
    const RoadLayout& at = way.at;
    const float s = structure.from;
    // The outer islands stand on the kerbs, clear of the outer lanes, so that those are as wide as the rest.
    const auto islandAt = [&](size_t i) {
        return i == 0                   ? -way.half - IslandWidth / 2
               : i == road.lanes.size() ? way.half + IslandWidth / 2
                                        : road.LaneOffset(i) - road.lanes[i].width / 2;
    };
    for (size_t i = 0; i <= road.lanes.size(); ++i) {
        const float x = islandAt(i);
        Island(sink, at.At(s, x), at.along, {IslandWidth, IslandLength});
    }
    Solids solids{sink};
    const float width = way.outerLeft + way.outerRight;
    solids.Box("Wall", Ground(at.At(s, (way.outerRight - way.outerLeft) / 2), CanopyHeight + 0.4f),
               {width, 0.8f, IslandLength - 2}, Heading(at.along));
    for (size_t i = 0; i <= road.lanes.size(); i += std::max<size_t>(1, road.lanes.size() / 2)) {
        const float x = islandAt(i);
        for (const float along : {-5.f, 5.f})
            solids.Cylinder("Wall", Ground(at.At(s + along, x), 0.25f), 0.3f, CanopyHeight - 0.25f, 8);
    }
    int lane = 0;
    for (size_t i = 0; i < road.lanes.size(); ++i) {
        const Vec2 travel = road.lanes[i].travel == Travel::Ahead ? at.along : -at.along;
        Marker(places, fmt::format("{} lane {}", structure.name, ++lane), at.At(s, road.LaneOffset(i)), travel);
    }
}

/// A steel plate flush with the road across every lane that runs ahead.
void Weigh(const Stretch& way, const Structure& structure, Sink& sink) {
    const RoadLayout& at = way.at;
    const float s = structure.from;
    Facing(sink, "Steel", Ground(at.At(s - PlateLength / 2, -way.half), 0.01f),
           Ground(at.At(s + PlateLength / 2, -way.half), 0.01f), Ground(at.At(s + PlateLength / 2, way.half), 0.01f),
           Ground(at.At(s - PlateLength / 2, way.half), 0.01f), Axis::Up);
}

/// A bed of gravel beside the road, climbing away in the direction of travel, walled and ended by a bank of sand.
void Runaway(const Stretch& way, const Structure& structure, Sink& sink, std::vector<Placement>& places) {
    const RoadLayout& at = way.at;
    const float hand = structure.left ? -1.f : 1.f;
    const float inner = structure.left ? way.outerLeft : way.outerRight, outer = inner + RampWidth;
    // Traffic on the side of the ramp drives towards the stretch's start when the ramp is on the left.
    const float start = structure.left ? structure.to : structure.from;
    const float end = structure.left ? structure.from : structure.to;
    const float length = std::abs(end - start);
    const int pieces = std::max(1, static_cast<int>(length / 10));
    for (int i = 0; i < pieces; ++i) {
        const float s0 = glm::mix(start, end, static_cast<float>(i) / pieces);
        const float s1 = glm::mix(start, end, static_cast<float>(i + 1) / pieces);
        const float y0 = KerbHeight + RampRise * std::abs(s0 - start),
                    y1 = KerbHeight + RampRise * std::abs(s1 - start);
        Facing(sink, "Gravel", Ground(at.At(s0, hand * inner), y0), Ground(at.At(s1, hand * inner), y1),
               Ground(at.At(s1, hand * outer), y1), Ground(at.At(s0, hand * outer), y0), Axis::Up);
        for (const float edge : {inner, outer}) {
            Vec3 a = Ground(at.At(s0, hand * edge), -0.1f), b = Ground(at.At(s0, hand * edge), y0 + 0.5f),
                 c = Ground(at.At(s1, hand * edge), y1 + 0.5f), d = Ground(at.At(s1, hand * edge), -0.1f);
            const Vec2 out = at.right * hand * (edge == outer ? 1.f : -1.f);
            if (edge == inner) b.y = y0, c.y = y1;  // open to the road
            Facing(sink, "Wall", a, b, c, d, Vec3(out.x, 0, out.y));
        }
    }
    const float top = KerbHeight + RampRise * length;
    const Vec2 travel = end > start ? at.along : -at.along;
    Side(sink, "Kerb", at.At(end, hand * inner), at.At(end, hand * outer), -0.1f, top + 1.2f, -travel);
    Marker(places, structure.name, at.At(start, hand * (inner + outer) / 2), travel);
}

}  // namespace

void BuildStructures(const Layout& layout, Sink& streets, std::vector<Span>& spans, std::vector<Placement>& places) {
    for (const Structure& structure : layout.network.structures) {
        const Stretch way = StretchOf(layout, structure);
        const RoadLayout& at = way.at;
        const Vec2 middle = at.At((structure.from + structure.to) / 2, 0);
        switch (structure.kind) {
            case StructureKind::Bridge:
                Deck(way, structure.from, structure.to, true, streets);
                Marker(places, structure.name, middle, at.along);
                break;
            case StructureKind::Drawbridge: {
                const Vec2 gap = *std::ranges::find_if(
                    way.road.gaps, [&](Vec2 g) { return g.x >= structure.from && g.y <= structure.to; });
                Deck(way, structure.from, gap.x, true, streets);
                Deck(way, gap.y, structure.to, true, streets);
                Span span{structure.name + " span", Ground(at.At(gap.x, 0)), Heading(at.along)};
                LoftSpan(way, gap.y - gap.x, span.sink);
                spans.push_back(std::move(span));
                Marker(places, structure.name, at.At(gap.x, 0), at.along);
                break;
            }
            case StructureKind::Tunnel:
                Tube(way, structure.from, structure.to, streets);
                Marker(places, structure.name, at.At(structure.from, 0), at.along);
                break;
            case StructureKind::Toll:
                Toll(way, structure, streets, places);
                Marker(places, structure.name, middle, at.along);
                break;
            case StructureKind::Weigh:
                Weigh(way, structure, streets);
                Marker(places, structure.name, middle, at.along);
                break;
            case StructureKind::Runaway: Runaway(way, structure, streets, places); break;
        }
    }
}

void LayTracks(const Layout& layout, Sink& streets, std::vector<Placement>& places) {
    Solids solids{streets};
    for (const Railway& line : layout.network.railways) {
        const float length = glm::length(line.to - line.from);
        const Vec2 dir = (line.to - line.from) / length, side(dir.y, -dir.x);
        // Where the track meets a road: metres along the track, and how far each way the road's surface reaches.
        std::vector<Vec2> roads;
        for (const Road& road : layout.network.roads) {
            const Vec2 a = layout.network.At(road.from), b = layout.network.At(road.to);
            const Vec2 ab = b - a;
            const float d = dir.x * ab.y - dir.y * ab.x;
            if (std::abs(d) < 1e-6f) continue;
            const Vec2 w = a - line.from;
            const float t = (w.x * ab.y - w.y * ab.x) / d, u = (w.x * dir.y - w.y * dir.x) / d;
            if (t < 0 || t > length || u <= 0 || u >= 1) continue;
            const RoadLayout& at = layout.roads.at(road.name);
            const float s = u * glm::length(ab);
            if (s < at.begin || s > at.end)
                throw ContentError(line.name + " crosses " + road.name + " inside a junction");
            const float reach = (road.Width() / 2 + std::max(road.sidewalkLeft, road.sidewalkRight)) /
                                std::max(std::abs(glm::dot(side, at.along)), 0.3f);
            roads.push_back({t, reach});
            const float half = road.Width() / 2 / std::max(std::abs(glm::dot(side, at.along)), 0.3f);
            const Vec2 centre = line.from + dir * t;
            // A level crossing's panels between the rails and beside them, across the road.
            Facing(streets, "Crossing", Ground(centre - dir * half - side * (BallastWidth / 2), 0.01f),
                   Ground(centre + dir * half - side * (BallastWidth / 2), 0.01f),
                   Ground(centre + dir * half + side * (BallastWidth / 2), 0.01f),
                   Ground(centre - dir * half + side * (BallastWidth / 2), 0.01f), Axis::Up);
            for (const float rail : {-RailGauge / 2, RailGauge / 2}) {
                const Vec2 a = centre - dir * half + side * rail, b = centre + dir * half + side * rail;
                solids.Box("Steel", Ground((a + b) * 0.5f, 0.02f), {0.08f, 0.03f, 2 * half}, Heading(dir));
            }
            const Vec2 travel = at.along;
            Marker(places, fmt::format("{} crossing {}", line.name, road.street), centre, travel);
        }
        const auto onRoad = [&](float t) {
            return std::ranges::any_of(roads, [&](Vec2 r) { return std::abs(t - r.x) < r.y; });
        };
        std::vector<float> breaks{0, length};
        for (float t = TrackStep; t < length; t += TrackStep) breaks.push_back(t);
        for (const Vec2& r : roads) breaks.insert(breaks.end(), {r.x - r.y, r.x + r.y});
        std::ranges::sort(breaks);
        for (size_t i = 0; i + 1 < breaks.size(); ++i) {
            const float a = std::max(breaks[i], 0.f), b = std::min(breaks[i + 1], length);
            if (b - a < 0.1f || onRoad((a + b) / 2)) continue;
            const Vec2 p = line.from + dir * a, q = line.from + dir * b;
            Facing(streets, "Ballast", Ground(p - side * (BallastWidth / 2), 0.05f),
                   Ground(q - side * (BallastWidth / 2), 0.05f), Ground(q + side * (BallastWidth / 2), 0.05f),
                   Ground(p + side * (BallastWidth / 2), 0.05f), Axis::Up);
            for (const float rail : {-RailGauge / 2, RailGauge / 2})
                solids.Box("Steel", Ground((p + q) * 0.5f + side * rail, 0.125f), {0.08f, 0.15f, b - a}, Heading(dir));
        }
    }
}

}  // namespace kerbside::city
