#include "bake/city/Paint.h"

#include "bake/city/GraphSteps.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float PaintHeight = 0.012f;  // metres above the asphalt, clear of it in the depth buffer
constexpr float LineWidth = 0.12f, StopWidth = 0.45f, GiveWayWidth = 0.3f;
constexpr float DashLength = 3, DashGap = 6;  // metres, lane lines
constexpr float ArrowBack = 7;                // metres from the stop line to the arrow's tip
constexpr float StripeWidth = 0.5f;           // metres, zebra stripes and the gaps between them
constexpr float HovSpacing = 40;              // metres between diamonds on an HOV lane

void Line(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, float width) {
    const Vec2 along = b - a;
    if (glm::length(along) < 1e-4f) return;
    const Vec2 across = Vec2(-along.y, along.x) / glm::length(along) * (width / 2);
    Flat(sink, slot, Ground(a - across, PaintHeight), Ground(b - across, PaintHeight), Ground(b + across, PaintHeight),
         Ground(a + across, PaintHeight));
}

void Dashed(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, float width, float dash, float gap) {
    const float length = glm::length(b - a);
    const Vec2 dir = (b - a) / length;
    for (float s = gap / 2; s < length; s += dash + gap)
        Line(sink, slot, a + dir * s, a + dir * std::min(s + dash, length), width);
}

void LaneLines(const Layout& layout, const Road& road, Sink& sink) {
    const RoadLayout& at = layout.roads.at(road.name);
    const float from = StopStation(layout, road, true), to = StopStation(layout, road, false);
    for (size_t i = 0; i + 1 < road.lanes.size(); ++i) {
        const LaneSpec &left = road.lanes[i], &right = road.lanes[i + 1];
        const float offset = road.LaneOffset(i) + left.width / 2;
        const Vec2 a = at.At(from, offset), b = at.At(to, offset);
        if (left.travel != right.travel) {
            Line(sink, "PaintYellow", at.At(from, offset - 0.1f), at.At(to, offset - 0.1f), LineWidth);
            Line(sink, "PaintYellow", at.At(from, offset + 0.1f), at.At(to, offset + 0.1f), LineWidth);
        } else if (left.kind == LaneKind::Bike || right.kind == LaneKind::Bike || left.kind == LaneKind::Parking ||
                   right.kind == LaneKind::Parking) {
            Line(sink, "Paint", a, b, LineWidth);
        } else {
            Dashed(sink, "Paint", a, b, LineWidth, DashLength, DashGap);
        }
    }
    for (size_t i = 0; i < road.lanes.size(); ++i) {
        const LaneSpec& lane = road.lanes[i];
        const float middle = road.LaneOffset(i);
        if (lane.kind == LaneKind::Parking) {
            for (float s = at.begin + 6; s < at.end - 3; s += 6)
                Line(sink, "Paint", at.At(s, middle - lane.width / 2), at.At(s, middle + lane.width / 2), LineWidth);
        }
        if (lane.kind == LaneKind::Hov) {
            for (float s = from + HovSpacing / 2; s < to - HovSpacing / 4; s += HovSpacing) {
                const Vec2 corners[] = {at.At(s - 2.5f, middle), at.At(s, middle + 0.7f), at.At(s + 2.5f, middle),
                                        at.At(s, middle - 0.7f)};
                for (int k = 0; k < 4; ++k) Line(sink, "Paint", corners[k], corners[(k + 1) % 4], 0.15f);
            }
        }
    }
}

/// An arrow whose tip is at `tip`, pointing along `dir`, with branches for each way the lane may go.
void Arrow(Sink& sink, Vec2 tip, Vec2 dir, bool straight, bool left, bool right) {
    const Vec2 side(dir.y, -dir.x);  // the driver's right
    const auto at = [&](float across, float along) { return tip + side * across + dir * along; };
    const auto head = [&](Vec2 point, Vec2 way) {
        const Vec2 wayRight(way.y, -way.x);
        Vec3 a = Ground(point, PaintHeight), b = Ground(point - way * 1.2f + wayRight * 0.35f, PaintHeight),
             c = Ground(point - way * 1.2f - wayRight * 0.35f, PaintHeight);
        if (glm::cross(b - a, c - a).y < 0) std::swap(b, c);
        sink.Triangle("Paint", a, b, c);
    };
    Line(sink, "Paint", at(0, -4.5f), at(0, straight ? -1.2f : -1.8f), 0.18f);
    if (straight) head(at(0, 0), dir);
    for (const auto& [wanted, hand] : {std::pair{left, -1.f}, std::pair{right, 1.f}}) {
        if (!wanted) continue;
        Line(sink, "Paint", at(0, -1.9f), at(hand * 0.5f, -1.9f), 0.18f);
        head(at(hand * 1.4f, -1.9f), side * hand);
    }
}

void JunctionPaint(const Layout& layout, const Graph& graph, Sink& sink) {
    for (const JunctionRecord& junction : graph.junctions) {
        const bool busy = layout.nodes.at(junction.name).ends.size() >= 3;
        for (size_t a = 0; a < junction.approaches.size(); ++a) {
            const Approach& approach = junction.approaches[a];
            const auto [left, centre] = approach.stopLine;
            if (junction.kind == JunctionKind::Signalled || (approach.yields && junction.kind == JunctionKind::Stop)) {
                Line(sink, "Paint", left, centre, StopWidth);
            } else if (approach.yields && busy) {
                Dashed(sink, "Paint", left, centre, GiveWayWidth, 0.6f, 0.6f);
            }
            if (!busy || junction.kind == JunctionKind::Roundabout) continue;
            for (const std::string& id : approach.lanes) {
                const Lane& lane = *graph.Find(id);
                bool straight = false, leftTurn = false, rightTurn = false;
                for (const std::string& next : lane.next) {
                    const std::string& turn = graph.Find(next)->turn;
                    straight |= turn == "straight", leftTurn |= turn == "left", rightTurn |= turn == "right";
                }
                if (!straight && !leftTurn && !rightTurn) continue;
                const Vec3 end = lane.points.back(), before = lane.points[lane.points.size() - 2];
                const Vec2 dir = glm::normalize(Vec2(end.x - before.x, end.z - before.z));
                const float stopBack = glm::dot(Vec2(end.x, end.z) - (left + centre) * 0.5f, dir);
                Arrow(sink, Vec2(end.x, end.z) - dir * (stopBack + ArrowBack), dir, straight, leftTurn, rightTurn);
            }
        }
    }
}

void Zebras(const Graph& graph, Sink& sink) {
    for (const Crossing& crossing : graph.crossings) {
        const float width = glm::length(crossing.to - crossing.from);
        const Vec2 across = (crossing.to - crossing.from) / width;
        const Vec2 deep = crossing.along * (crossing.depth / 2);
        for (float s = StripeWidth / 2; s + StripeWidth <= width; s += 2 * StripeWidth) {
            const Vec2 middle = crossing.from + across * (s + StripeWidth / 2);
            Line(sink, "Paint", middle - deep, middle + deep, StripeWidth);
        }
    }
}

void BayLines(const Graph& graph, Sink& sink) {
    for (const Bay& bay : graph.bays) {
        const Vec2 side(bay.facing.y, -bay.facing.x);
        const Vec2 front = bay.at - bay.facing * (bay.size.y / 2), back = bay.at + bay.facing * (bay.size.y / 2);
        for (const float hand : {-1.f, 1.f})
            Line(sink, "Paint", front + side * (hand * bay.size.x / 2), back + side * (hand * bay.size.x / 2),
                 LineWidth);
        Line(sink, "Paint", back - side * (bay.size.x / 2), back + side * (bay.size.x / 2), LineWidth);
    }
}

}  // namespace

void PaintRoads(const Layout& layout, const Graph& graph, Sink& sink) {
    for (const Road& road : layout.network.roads) LaneLines(layout, road, sink);
    JunctionPaint(layout, graph, sink);
    Zebras(graph, sink);
    BayLines(graph, sink);
}

}  // namespace kerbside::city
