/*
 * Turns the layout and traffic graph into flat white and yellow shapes lying just above the
 * asphalt. PaintRoads runs four passes: lane lines and symbols road by road, then junction lines
 * and arrows, zebra stripes and car park bays. Each pass works out positions on the ground plane
 * and passes them to small drawing helpers, which lift them to PaintHeight and send them to the
 * sink. No pass reads what another has drawn, but some spacings must match: the give-way triangle
 * has to clear the turn arrow, and parking marks share a 6 m step with the parked cars in
 * Props.cpp.
 */
#include "bake/city/Paint.h"

#include "bake/city/GraphSteps.h"
#include "bake/city/Streets.h"

namespace kerbside::city {
namespace {

constexpr float PaintHeight = 0.012f;  // metres above the asphalt, clear of it in the depth buffer
constexpr float LineWidth = 0.12f, StopWidth = 0.6f, GiveWayWidth = 0.3f;
constexpr float TriangleBack = 13;  // metres from the give-way line to the tip of the triangle that warns of it
constexpr float DashLength = 3, DashGap = 6;  // metres, lane lines
constexpr float ArrowBack = 7;                // metres from the stop line to the arrow's tip
constexpr float StripeWidth = 0.5f;           // metres, zebra stripes and the gaps between them
constexpr float HovSpacing = 40;              // metres between diamonds on an HOV lane
constexpr float BikeSpacing = 30;             // metres between bicycles painted on a bike lane

void Line(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, float width) {
    const Vec2 along = b - a;
    // Ends that nearly coincide give no direction to build the width from, so nothing is drawn;
    // this also keeps the division below away from zero.
    if (glm::length(along) < 1e-4f) return;
    // Half the width goes to each side of the segment: a LineWidth line reaches 0.06 m either way.
    const Vec2 across = Vec2(-along.y, along.x) / glm::length(along) * (width / 2);
    Flat(sink, slot, Ground(a - across, PaintHeight), Ground(b - across, PaintHeight), Ground(b + across, PaintHeight),
         Ground(a + across, PaintHeight));
}

/// A filled triangle, whichever way round its corners come.
void Solid(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, Vec2 c) {
    Vec3 p = Ground(a, PaintHeight), q = Ground(b, PaintHeight), r = Ground(c, PaintHeight);
    // The y of the cross product tells which way the triangle faces. If it is negative, swapping
    // two corners turns the face upwards.
    if (glm::cross(q - p, r - p).y < 0) std::swap(q, r);
    sink.Triangle(slot, p, q, r);
}

/// An HOV lane's diamond, long along the lane and bold enough to read from a driver's seat.
void Diamond(Sink& sink, Vec2 middle, Vec2 along) {
    // `along` must have unit length, because it scales the corners below: the outline is 6 m by
    // 1.8 m and the hole 4.4 m by 1.1 m.
    const Vec2 side(along.y, -along.x);
    const Vec2 outer[] = {middle - along * 3.f, middle + side * 0.9f, middle + along * 3.f, middle - side * 0.9f};
    const Vec2 inner[] = {middle - along * 2.2f, middle + side * 0.55f, middle + along * 2.2f, middle - side * 0.55f};
    // Each side is a band between the two outlines, cut into two triangles, so asphalt shows
    // through the middle.
    for (int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        Solid(sink, "Paint", outer[k], outer[n], inner[n]);
        Solid(sink, "Paint", outer[k], inner[n], inner[k]);
    }
}

/// A bicycle as painted on bike lanes: drawn from the side, laid along the lane, stretched so that it reads from a
/// low eye.
void Bicycle(Sink& sink, Vec2 middle, Vec2 along) {
    const Vec2 side(along.y, -along.x);
    // Places a point of the side-view drawing on the road. The drawing's upward direction is the
    // lane's left, which is why the saddle and bars have negative `across` values.
    const auto at = [&](float across, float ahead) { return middle + side * across + along * ahead; };
    constexpr int Sides = 12;
    for (const float wheel : {-0.9f, 0.9f}) {
        for (int i = 0; i < Sides; ++i) {
            const float a = 2 * Pi * i / Sides, b = 2 * Pi * (i + 1) / Sides;
            // The factors squash the wheel across the lane and stretch it along: the 0.5 m outer
            // radius becomes 0.4 m across and 0.6 m along. The ring between radii 0.5 and 0.4 is
            // the painted tyre.
            const auto rim = [&](float angle, float radius) {
                return at(std::cos(angle) * radius * 0.8f, wheel + std::sin(angle) * radius * 1.2f);
            };
            Solid(sink, "Paint", rim(a, 0.5f), rim(b, 0.5f), rim(b, 0.4f));
            Solid(sink, "Paint", rim(a, 0.5f), rim(b, 0.4f), rim(a, 0.4f));
        }
    }
    Line(sink, "Paint", at(0, -0.9f), at(-0.45f, 0.1f), 0.1f);  // from the back wheel up to the saddle
    Line(sink, "Paint", at(-0.45f, 0.1f), at(0, 0.9f), 0.1f);   // and down to the front wheel
    Line(sink, "Paint", at(0, -0.9f), at(0, 0.9f), 0.1f);
    Line(sink, "Paint", at(-0.6f, 0.65f), at(-0.6f, 1.05f), 0.12f);  // the bars
}

void Dashed(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, float width, float dash, float gap) {
    // Starting half a gap in keeps the ends clear, and the last dash is cut at `length`. With dash
    // 3 and gap 6, a 22 m line gets dashes at 3 to 6, 12 to 15 and 21 to 22. A zero length makes
    // `dir` meaningless, but the loop then draws nothing.
    const float length = glm::length(b - a);
    const Vec2 dir = (b - a) / length;
    for (float s = gap / 2; s < length; s += dash + gap)
        Line(sink, slot, a + dir * s, a + dir * std::min(s + dash, length), width);
}

/// The runs of a road between `from` and `to` metres that its gaps leave.
std::vector<Vec2> Runs(const Road& road, float from, float to) {
    // Starts with the whole stretch and lets each gap (x start, y end) cut every run left so far,
    // so gaps may overlap or come in any order. For 10 to 100, a gap of 40 to 60 leaves 10 to 40
    // and 60 to 100; a gap that covers a run removes it.
    std::vector<Vec2> runs{{from, to}};
    for (const Vec2& gap : road.gaps) {
        std::vector<Vec2> cut;
        for (const Vec2& run : runs) {
            if (gap.x > run.x) cut.push_back({run.x, std::min(run.y, gap.x)});
            if (gap.y < run.y) cut.push_back({std::max(run.x, gap.y), run.y});
        }
        runs = std::move(cut);
    }
    return runs;
}

void LaneLines(const Layout& layout, const Road& road, Sink& sink) {
    const RoadLayout& at = layout.roads.at(road.name);
    // Lane lines, diamonds and bicycles keep between these two stations, while the parking marks
    // further down measure from the road's own begin and end.
    const float from = StopStation(layout, road, true), to = StopStation(layout, road, false);
    for (const Vec2& run : Runs(road, from, to)) {
        // Only boundaries between two lanes are drawn, never the road's outer edges. Comparing i +
        // 1 with the size also keeps an empty lane list from wrapping below zero.
        for (size_t i = 0; i + 1 < road.lanes.size(); ++i) {
            const LaneSpec &left = road.lanes[i], &right = road.lanes[i + 1];
            const float offset = road.LaneOffset(i) + left.width / 2;
            const Vec2 a = at.At(run.x, offset), b = at.At(run.y, offset);
            // Opposing travel is tested first, so a parking or bike lane next to oncoming traffic
            // still gets the double yellow. Its 0.12 m lines are centred 0.2 m apart, leaving 0.08
            // m of asphalt between them.
            if (left.travel != right.travel) {
                Line(sink, "PaintYellow", at.At(run.x, offset - 0.1f), at.At(run.y, offset - 0.1f), LineWidth);
                Line(sink, "PaintYellow", at.At(run.x, offset + 0.1f), at.At(run.y, offset + 0.1f), LineWidth);
            } else if (left.kind == LaneKind::Bike || right.kind == LaneKind::Bike || left.kind == LaneKind::Parking ||
                       right.kind == LaneKind::Parking) {
                Line(sink, "Paint", a, b, LineWidth);
            } else {
                Dashed(sink, "Paint", a, b, LineWidth, DashLength, DashGap);
            }
        }
    }
    for (size_t i = 0; i < road.lanes.size(); ++i) {
        const LaneSpec& lane = road.lanes[i];
        const float middle = road.LaneOffset(i);
        // Drawn the way its traffic reads it.
        const Vec2 travel = lane.travel == Travel::Ahead ? at.along : -at.along;
        if (lane.kind == LaneKind::Parking) {
            // Marks stand 6, 12, 18 m and so on from the road's begin. ParkedCars centres its cars
            // at 9, 15, 21 m, so a change to the start or step here must be made there too.
            for (float s = at.begin + 6; s < at.end - 3; s += 6) {
                if (!road.InGap(s))
                    Line(sink, "Paint", at.At(s, middle - lane.width / 2), at.At(s, middle + lane.width / 2),
                         LineWidth);
            }
        }
        if (lane.kind == LaneKind::Hov) {
            // The first diamond is half a spacing in, and none is drawn in the last 10 m. Between
            // stations 0 and 100 they fall at 20 and 60.
            for (float s = from + HovSpacing / 2; s < to - HovSpacing / 4; s += HovSpacing) {
                if (!road.InGap(s)) Diamond(sink, at.At(s, middle), travel);
            }
        }
        if (lane.kind == LaneKind::Bike) {
            for (float s = from + BikeSpacing / 2; s < to - BikeSpacing / 4; s += BikeSpacing) {
                if (!road.InGap(s)) Bicycle(sink, at.At(s, middle), travel);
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
    // The shaft ends where the 1.2 m straight head begins. Without that head it ends at 1.8 m,
    // just far enough to cover the 0.18 m wide branch centred 1.9 m behind the tip.
    Line(sink, "Paint", at(0, -4.5f), at(0, straight ? -1.2f : -1.8f), 0.18f);
    if (straight) head(at(0, 0), dir);
    for (const auto& [wanted, hand] : {std::pair{left, -1.f}, std::pair{right, 1.f}}) {
        if (!wanted) continue;
        // The branch runs to 0.5 m, past the base of its head at 0.2 m, so no gap shows between
        // them.
        Line(sink, "Paint", at(0, -1.9f), at(hand * 0.5f, -1.9f), 0.18f);
        head(at(hand * 1.4f, -1.9f), side * hand);
    }
}

void JunctionPaint(const Layout& layout, const Graph& graph, Sink& sink) {
    for (const JunctionRecord& junction : graph.junctions) {
        const bool busy = layout.nodes.at(junction.name).ends.size() >= 3;
        for (size_t a = 0; a < junction.approaches.size(); ++a) {
            const Approach& approach = junction.approaches[a];
            // The first end of the stop line is at the kerb, on the driver's right, and the second
            // is towards the middle of the road. The direction below depends on this order: ends
            // (3.5, 0) and (0, 0) give (0, 1).
            const auto [left, centre] = approach.stopLine;
            // Into the junction, across the stop line.
            const Vec2 in = Vec2(centre.y - left.y, left.x - centre.x) / std::max(glm::length(centre - left), 1e-4f);
            // Signals put a stop line on every approach, a Stop junction only on those that yield.
            // Neither depends on `busy`, whereas give-way paint needs at least three road ends.
            if (junction.kind == JunctionKind::Signalled || (approach.yields && junction.kind == JunctionKind::Stop)) {
                Line(sink, "Paint", left, centre, StopWidth);
            } else if (approach.yields && busy) {
                // Two rows of dashes, and a triangle in each lane before them, bold enough to read from afar.
                for (const float back : {0.f, 0.6f})
                    Dashed(sink, "Paint", left - in * back, centre - in * back, GiveWayWidth, 0.6f, 0.6f);
                for (const std::string& id : approach.lanes) {
                    const Lane& lane = *graph.Find(id);
                    if (lane.kind == LaneKind::Bike) continue;
                    const Vec3 end = lane.points.back();
                    // How far the lane's end lies past the stop line, negative when short of it.
                    // Subtracting it measures the tip from the line itself: a lane ending 2 m
                    // short gives -2, so the tip is 11 m behind the lane's end and 13 m before the
                    // line.
                    const float stopBack = glm::dot(Vec2(end.x, end.z) - (left + centre) * 0.5f, in);
                    // A turn arrow covers 7 to 11.5 m before the line, so the triangle starts at
                    // 13 m to clear it. Roundabouts get no arrows, so theirs can start at 3 m.
                    const bool arrows = junction.kind != JunctionKind::Roundabout;
                    const Vec2 tip = Vec2(end.x, end.z) - in * (stopBack + (arrows ? TriangleBack : 3));
                    const Vec2 side(in.y, -in.x);
                    const float half = std::min(lane.width * 0.4f, 1.2f);
                    const Vec2 base = tip - in * 5.f;
                    Solid(sink, "Paint", tip, base + side * half, base - side * half);
                }
            }
            if (!busy || junction.kind == JunctionKind::Roundabout) continue;
            for (const std::string& id : approach.lanes) {
                const Lane& lane = *graph.Find(id);
                bool straight = false, leftTurn = false, rightTurn = false;
                for (const std::string& next : lane.next) {
                    const std::string& turn = graph.Find(next)->turn;
                    straight |= turn == "straight", leftTurn |= turn == "left", rightTurn |= turn == "right";
                }
                // A lane whose onward lanes carry none of these three turns gets no arrow.
                if (!straight && !leftTurn && !rightTurn) continue;
                const Vec3 end = lane.points.back(), before = lane.points[lane.points.size() - 2];
                // The lane's last segment sets the direction, so the arrow follows a lane that
                // meets the stop line at a slant. This needs at least two distinct points at the
                // lane's end.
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
        // Only whole stripes are painted, one per metre from 0.25 m in. A 7 m crossing gets seven,
        // the last from 6.25 to 6.75 m, leaving 0.25 m bare at each end.
        for (float s = StripeWidth / 2; s + StripeWidth <= width; s += 2 * StripeWidth) {
            const Vec2 middle = crossing.from + across * (s + StripeWidth / 2);
            Line(sink, "Paint", middle - deep, middle + deep, StripeWidth);
        }
    }
}

void BayLines(const Graph& graph, Sink& sink) {
    for (const Bay& bay : graph.bays) {
        const Vec2 side(bay.facing.y, -bay.facing.x);
        // `facing` points away from the aisle, so `front` is the edge a car drives in over. It
        // stays unpainted; the other three sides get lines.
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
