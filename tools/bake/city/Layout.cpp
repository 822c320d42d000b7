/*
 * Turns a street network into plan geometry: kerb and pavement curves at each node, the stretch of
 * each road left between junctions, and the ground inside a block. The constructor gathers both
 * ends of each road at their nodes, sorts them by direction, sets how far each is cut back, and
 * then builds the corners from neighbouring ends. The stretches come last because they read those
 * cut-backs. Outline works on the finished nodes and roads. The network is held by reference and
 * road ends point into its roads, so it must outlive the layout and its roads must stay put.
 */
#include "bake/city/Layout.h"

namespace kerbside::city {
namespace {

// Gives nine points to a curve. The outside of a bend divides by CornerSteps - 2, so this must
// stay above 2.
constexpr int CornerSteps = 8;
constexpr float StraightOn = 10 * DegToRad;  // corners this close to straight are drawn straight
constexpr float RingWalk = 5;                // metres beyond a roundabout's kerb kept for its pavement

Vec2 Turned(Vec2 v) { return {-v.y, v.x}; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Where the line through `a` along `da` meets the line through `b` along `db`.
Vec2 Meet(Vec2 a, Vec2 da, Vec2 b, Vec2 db) {
    // For unit directions this is the sine of the angle between the lines, so it nears zero as
    // they become parallel.
    const float d = Cross(da, db);
    // Parallel lines give no crossing to divide for, so the midpoint of the two given points
    // stands in.
    if (std::abs(d) < 1e-6f) return (a + b) * 0.5f;
    // From (0, 0) along (1, 0), and (3, 2) along (0, 1): d is 1, the other cross product is 3, and
    // the lines meet at (3, 0).
    return a + da * (Cross(b - a, db) / d);
}

// Expects `b` to be the next end anticlockwise from `a`, with both trims already set. The angle
// between them picks one of three shapes, and both curves gain a point at each step, which keeps
// them paired by index.
Corner MakeCorner(Vec2 at, const RoadEnd& a, const RoadEnd& b) {
    // An `extra` of 0 gives the kerb and a pavement's width gives its back. Road b subtracts its
    // side because the kerb facing `a` is on its clockwise side.
    const auto kerbA = [&](float extra) { return at + a.out * a.trim + a.side * (a.half + extra); };
    const auto kerbB = [&](float extra) { return at + b.out * b.trim - b.side * (b.half + extra); };
    // The signed angle from a to b, at most half a turn either way. A negative one is the long way
    // round, so -90 degrees becomes 270.
    float gap = std::atan2(Cross(a.out, b.out), glm::dot(a.out, b.out));
    if (gap <= 0) gap += 2 * Pi;
    Corner corner;
    for (int i = 0; i <= CornerSteps; ++i) {
        const float t = static_cast<float>(i) / CornerSteps;
        if (gap < Pi - StraightOn) {
            // Below 170 degrees the kerb is a quadratic curve pulled towards the crossing of the
            // two kerb lines. It starts exactly on p and ends exactly on q, so it joins the roads'
            // own kerbs.
            const Vec2 p = kerbA(0), q = kerbB(0);
            const Vec2 c = Meet(p, a.out, q, b.out);
            corner.kerb.push_back((1 - t) * (1 - t) * p + 2 * t * (1 - t) * c + t * t * q);
            const Vec2 po = kerbA(a.walkSide), qo = kerbB(b.walkOther);
            const Vec2 co = Meet(po, a.out, qo, b.out);
            // The back of the pavement keeps a sharp corner: straight to the crossing, reached at
            // step 4 where t is 0.5, then straight on to the next road.
            corner.outer.push_back(t < 0.5f ? glm::mix(po, co, 2 * t) : glm::mix(co, qo, 2 * t - 1));
        } else if (gap <= Pi + StraightOn) {
            // Between 170 and 190 degrees the lines are so nearly parallel that their crossing
            // could lie far away, so the points are simply blended.
            corner.kerb.push_back(glm::mix(kerbA(0), kerbB(0), t));
            corner.outer.push_back(glm::mix(kerbA(a.walkSide), kerbB(b.walkOther), t));
        } else {
            // The outside of a bend: back along the first road to the node, round it, and out along the next.
            const auto round = [&](float extraA, float extraB) {
                if (i == 0) return kerbA(extraA);
                if (i == CornerSteps) return kerbB(extraB);
                // Steps 0 and 8 are the roads' own ends, so steps 1 to 7 carry u from 0 to 1.
                const float u = static_cast<float>(i - 1) / (CornerSteps - 2);
                // The facing kerbs lie a quarter turn inside each road's direction, which leaves
                // gap - Pi to sweep. A gap of 270 degrees sweeps 90.
                const float angle = std::atan2(a.side.y, a.side.x) + u * (gap - Pi);
                const float radius = glm::mix(a.half + extraA, b.half + extraB, u);
                return at + Vec2(std::cos(angle), std::sin(angle)) * radius;
            };
            corner.kerb.push_back(round(0, 0));
            corner.outer.push_back(round(a.walkSide, b.walkOther));
        }
    }
    return corner;
}

/// The ring's kerb between two roads, anticlockwise round the roundabout.
Corner RingCorner(const NodeLayout& node, const RoadEnd& a, const RoadEnd& b) {
    // Both points lie on the ring, because trim and half are the two short sides of a triangle
    // whose long side is the ring's radius.
    const Vec2 p = node.at + a.out * a.trim + a.side * a.half, q = node.at + b.out * b.trim - b.side * b.half;
    const float from = std::atan2(p.y - node.at.y, p.x - node.at.x);
    // Raised by whole turns until it passes `from`, so the arc runs anticlockwise: from 170 to
    // -170 degrees becomes 170 to 190.
    float to = std::atan2(q.y - node.at.y, q.x - node.at.x);
    while (to <= from) to += 2 * Pi;
    Corner corner;
    for (int i = 0; i <= CornerSteps; ++i) {
        const float t = static_cast<float>(i) / CornerSteps, angle = glm::mix(from, to, t);
        const Vec2 dir(std::cos(angle), std::sin(angle));
        corner.kerb.push_back(node.at + dir * node.ring);
        // The ends meet the pavements of the roads exactly; between them the back of the pavement rounds the ring.
        corner.outer.push_back(i == 0             ? p + a.side * a.walkSide
                               : i == CornerSteps ? q - b.side * b.walkOther
                                                  : node.at + dir * (node.ring + glm::mix(a.walkSide, b.walkOther, t)));
    }
    return corner;
}

}  // namespace

// Finds a line for each side first, then joins side i - 1 to side i at corner i. Each pair of
// neighbouring corners must have a road between them, which ReadNetwork checks. A roundabout
// corner adds two points, so the outline can be longer than the list of corners.
std::vector<Vec2> Layout::Outline(const Block& block) const {
    const size_t count = block.corners.size();
    // Each side's line along the back of its road's pavement, facing into the block.
    std::vector<std::pair<Vec2, Vec2>> lines;
    Vec2 centre(0);
    for (const std::string& corner : block.corners) centre += network.At(corner) / static_cast<float>(count);
    for (size_t i = 0; i < count; ++i) {
        const std::string& a = block.corners[i];
        const std::string& b = block.corners[(i + 1) % count];
        const Road& road = *network.Between(a, b);
        const RoadLayout& layout = roads.at(road.name);
        const Vec2 mid = (network.At(a) + network.At(b)) * 0.5f;
        const bool onRight = glm::dot(centre - mid, layout.right) > 0;
        const float offset = road.Width() / 2 + (onRight ? road.sidewalkRight : road.sidewalkLeft);
        lines.push_back({mid + layout.right * (onRight ? offset : -offset), layout.along});
    }
    std::vector<Vec2> outline;
    for (size_t i = 0; i < count; ++i) {
        // Adding count before taking 1 keeps the unsigned index from wrapping below zero at the
        // first corner.
        const auto& [p, dp] = lines[(i + count - 1) % count];
        const auto& [q, dq] = lines[i];
        const std::string& corner = block.corners[i];
        const NodeLayout& node = nodes.at(corner);
        const Vec2 meet = std::abs(Cross(dp, dq)) < 1e-4f ? q : Meet(p, dp, q, dq);
        if (node.ring > 0 && glm::length(meet - node.at) < node.ring + RingWalk) {
            // A roundabout's pavement curves inside the corner: the block keeps behind it, on each side's line.
            const auto onLine = [&](Vec2 from, Vec2 dir) {
                const Vec2 w = from - node.at;
                const float b = glm::dot(w, dir), c = glm::dot(w, w) - (node.ring + RingWalk) * (node.ring + RingWalk);
                // A line that misses the circle would give a negative root; clamped to 0, it
                // yields the line's nearest point to the node.
                const float root = std::sqrt(std::max(b * b - c, 0.f));
                // Of the two crossings, the one nearer the sides' meeting point is on the block's
                // side of the node.
                const float t0 = -b - root, t1 = -b + root, tm = glm::dot(meet - from, dir);
                return from + dir * (std::abs(t0 - tm) < std::abs(t1 - tm) ? t0 : t1);
            };
            outline.push_back(onLine(p, dp));
            outline.push_back(onLine(q, dq));
        } else if (std::abs(Cross(dp, dq)) < 1e-4f) {
            // Straight on through a node: drop the node's foot on the line.
            outline.push_back(q + dq * glm::dot(node.at - q, dq));
        } else {
            outline.push_back(Meet(p, dp, q, dq));
        }
    }
    return outline;
}

Layout::Layout(const Network& network) : network(network) {
    for (const auto& [name, point] : network.nodes) nodes[name].at = point;
    for (const Road& road : network.roads) {
        const Vec2 a = network.At(road.from), b = network.At(road.to);
        const Vec2 along = glm::normalize(b - a);
        for (const bool atFrom : {true, false}) {
            RoadEnd end{&road, atFrom, atFrom ? along : -along};
            end.side = Turned(end.out);
            end.half = road.Width() / 2;
            // From `from`, the anticlockwise side is the road's left.
            end.walkSide = atFrom ? road.sidewalkLeft : road.sidewalkRight;
            end.walkOther = atFrom ? road.sidewalkRight : road.sidewalkLeft;
            nodes[atFrom ? road.from : road.to].ends.push_back(end);
        }
    }
    for (auto& [name, node] : nodes) {
        // Corners pair each end with the next one in this order, the last with the first.
        std::ranges::sort(node.ends, {}, [](const RoadEnd& e) { return std::atan2(e.out.y, e.out.x); });
        // A node with a single road keeps a trim of 0 and gets no corners, so the road runs right
        // up to it.
        if (node.ends.size() < 2) continue;
        float widest = 0;
        for (const RoadEnd& end : node.ends) widest = std::max(widest, end.half);
        const Junction& junction = network.JunctionAt(name);
        if (junction.kind == JunctionKind::Roundabout) {
            // With no radius given, a widest half of 3.5 m gives 12 m and one of 7 m gives 15 m.
            node.ring = junction.ringRadius > 0 ? junction.ringRadius : std::max(12.f, widest + 8);
            // Leaves room for the ring's lane inside its kerb, and keeps the square root below
            // positive.
            if (node.ring < widest + RingLane) throw ContentError(name + "'s ring is too small for its roads");
            // Each road's kerbs run on to meet the ring's.
            for (RoadEnd& end : node.ends) end.trim = std::sqrt(node.ring * node.ring - end.half * end.half);
            for (size_t i = 0; i < node.ends.size(); ++i)
                node.corners.push_back(RingCorner(node, node.ends[i], node.ends[(i + 1) % node.ends.size()]));
            continue;
        }
        const float radius = junction.cornerRadius;
        // All ends share the widest road's half width plus the corner radius. A radius of 0 is
        // kept; only a negative one falls back to the network's.
        for (RoadEnd& end : node.ends) end.trim = widest + (radius >= 0 ? radius : network.cornerRadius);
        for (size_t i = 0; i < node.ends.size(); ++i)
            node.corners.push_back(MakeCorner(node.at, node.ends[i], node.ends[(i + 1) % node.ends.size()]));
    }
    for (const Road& road : network.roads) {
        RoadLayout& layout = roads[road.name];
        layout.start = network.At(road.from);
        layout.along = glm::normalize(network.At(road.to) - layout.start);
        layout.right = {layout.along.y, -layout.along.x};
        const float length = glm::length(network.At(road.to) - layout.start);
        // A node lists ends of several roads, so the road's address and the end's direction
        // together pick out this one.
        for (const RoadEnd& end : nodes[road.from].ends) {
            if (end.road == &road && end.atFrom) layout.begin = end.trim;
        }
        for (const RoadEnd& end : nodes[road.to].ends) {
            // Measured from `from` like begin: a 50 m road trimmed by 10 m at its far end stops at
            // 40.
            if (end.road == &road && !end.atFrom) layout.end = length - end.trim;
        }
        if (layout.end - layout.begin < 1) throw ContentError(road.name + " is too short for its junctions");
    }
}

}  // namespace kerbside::city
