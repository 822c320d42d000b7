#include "playtest/RoadUsers.h"

#include "engine/physics/Rigidbody.h"
#include "game/city/LaneGraph.h"

#include <limits>

namespace kerbside {
namespace {

constexpr float SampleStep = 0.5f;
/// Metres from the route's line within which another is in the car's way, and metres kept to its centre.
constexpr float WayHalfWidth = 2.3f;
constexpr float KeepBehind = 4.5f;
/// Metres off the route's line beyond which a standing car is squeezed past by a driver who ignores the rules.
constexpr float SqueezeBy = 1.0f;
/// Metres from the route's line within which a person stands in the car's way: one on the pavement beside a kerbside
/// bay or a parking lane is passed.
constexpr float PersonHalfWidth = 1.4f;
/// Metres either side of the route watched for someone about to step or pull across it, and how far ahead.
constexpr float WatchBeside = 7;
constexpr float WatchAhead = 30;
/// Metres a second across the route that counts as heading onto it, metres from the way at which a person is at the
/// kerb, and metres a second at which a car counts as moving.
constexpr float Crossing = 0.4f;
constexpr float KerbReach = 2.5f;
constexpr float Moving = 1;
/// Metres round a junction in which traffic is waited for, and in which anyone at all holds the car back.
constexpr float JunctionWatch = 30;
constexpr float JunctionBox = 10;
/// Frames between looks for who is about.
constexpr int FramesBetweenSearches = 15;
/// Metres from a zebra at which a person waiting or walking holds the car back.
constexpr float ZebraWatch = 3;
/// Metres a second under which a walker near a zebra is taken to stand.
constexpr float StandingStill = 0.1f;
/// Metres above the car beyond which something is overhead, such as a rock on a shelf, and not on the road.
constexpr float Overhead = 3;

float ToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 span = Flat(to - from), offset = Flat(point - from);
    const float t = Clamp(Dot(offset, span) / std::max(1e-4f, Dot(span, span)), 0, 1);
    return Length(offset - span * t);
}

/// The first metres along the route, past `from`, within `width` of the point; none within `reach`.
std::optional<float> Passes(const Route& route, Vec3 point, float from, float reach, float width) {
    for (float at = from; at <= from + reach; at += SampleStep)
        if (Distance(Flat(route.path.PointAt(at)), Flat(point)) <= width) return at;
    return std::nullopt;
}

/// Metres between the point and the route over the stretch where the route first comes within reach of it.
float ClosestApproach(const Route& route, Vec3 point, float from) {
    float closest = std::numeric_limits<float>::max();
    for (float at = from; at <= from + 2 * WayHalfWidth; at += SampleStep)
        closest = std::min(closest, Distance(Flat(route.path.PointAt(at)), Flat(point)));
    return closest;
}

/// Where the route, from `from` over `reach`, passes closest to the point; and the way across the route's line from the
/// point to it, so that one who keeps pace beside the route, or comes down the next lane, is not taken to cross it.
struct Nearest {
    float at = 0;     ///< metres along the route
    float gap = 0;    ///< metres from the point
    Vec3 towards{0};  ///< unit, across the route's line, from the point's side to the line
};

std::optional<Nearest> Abreast(const Route& route, Vec3 point, float from, float reach) {
    std::optional<Nearest> best;
    for (float at = from; at <= std::min(from + reach, route.path.Length()); at += SampleStep) {
        const float gap = Distance(Flat(route.path.PointAt(at)), Flat(point));
        if (!best || gap < best->gap) best = Nearest{at, gap, Vec3(0)};
    }
    if (!best) return best;
    const Vec3 onto = Flat(route.path.PointAt(best->at) - point);
    const Vec3 along = Normalized(Flat(route.path.DirectionAt(best->at)));
    const Vec3 across = onto - along * Dot(onto, along);
    best->towards = Length(across) > 1e-3f ? Normalized(across) : Vec3(0);
    return best;
}

}  // namespace

void RoadUsers::Sense(const Object& car, float frameSeconds) {
    // Finding them walks the whole town, so who is about is looked for now and then; where they are, every frame.
    if (sinceSearch-- <= 0) {
        sinceSearch = FramesBetweenSearches;
        about.clear();
        for (const Ref<Object>& person : Object::FindAllWithTag("Pedestrian")) about.emplace_back(person, true);
        for (const Ref<Rigidbody>& body : Object::FindAllOfType<Rigidbody>())
            if (!body->Owner().IsWithin(car)) about.emplace_back(&body->Owner(), false);
    }
    std::map<const Object*, Vec3> now;
    users.clear();
    for (const auto& [other, walking] : about) {
        if (!other || !other->IsActive() || now.contains(other.Get())) continue;
        const Vec3 at = other->Position();
        if (at.y - car.Position().y > Overhead) continue;
        now[other.Get()] = at;
        const auto before = seen.find(other.Get());
        const Vec3 velocity = before == seen.end() ? Vec3(0) : (at - before->second) / frameSeconds;
        users.push_back({at, Flat(velocity), walking});
    }
    seen = std::move(now);
}

bool RoadUsers::ClearBehind(Vec3 at, Vec3 forward, float reach) const {
    const Vec3 back = -Normalized(Flat(forward));
    return std::ranges::none_of(users, [&](const User& user) {
        const Vec3 offset = Flat(user.at - at);
        const float behind = Dot(offset, back);
        return behind > 0 && behind < reach && Length(offset - back * behind) < WayHalfWidth;
    });
}

void RoadUsers::Read(std::vector<Limit>& limits, const Route& route, const LaneGraph& graph, float along, float reach,
                     float nose, bool courtesy) const {
    InTheWay(limits, route, along, reach, nose, courtesy);
    if (!courtesy) return;
    AboutToCross(limits, route, along, nose);
    GiveWay(limits, route, graph, along, nose);
    Zebras(limits, route, graph, along, reach, nose);
}

void RoadUsers::InTheWay(std::vector<Limit>& limits, const Route& route, float along, float reach, float nose,
                         bool courtesy) const {
    const Vec3 centre = route.path.PointAt(along), heading = route.path.DirectionAt(along);
    for (const User& user : users) {
        // Beside or behind the car's centre is not ahead of it, even where the route turns across its lane: a car that
        // waits there for this one to pull out is waited for in turn, and neither would go.
        if (Dot(Flat(user.at - centre), Flat(heading)) < 1) continue;
        const auto at = Passes(route, user.at, along + 1, reach, user.walking ? PersonHalfWidth : WayHalfWidth);
        if (!at) continue;
        const float pace = std::max(0.f, Dot(user.velocity, route.path.DirectionAt(*at)));
        // A reckless driver squeezes past a car that stands beside its line, which may itself be waiting for it.
        if (!courtesy && !user.walking && Length(user.velocity) < Moving &&
            ClosestApproach(route, user.at, *at) > SqueezeBy)
            continue;
        limits.push_back(
            {std::max(along, *at - nose - KeepBehind), pace > 0.5f ? pace * 0.9f : 0, std::string(CarInTheWay)});
    }
}

void RoadUsers::AboutToCross(std::vector<Limit>& limits, const Route& route, float along, float nose) const {
    const Vec3 centre = route.path.PointAt(along), heading = route.path.DirectionAt(along);
    for (const User& user : users) {
        // One beside or behind the car that steers in would meet its side or tail, which no braking spares.
        if (Dot(Flat(user.at - centre), Flat(heading)) < 0) continue;
        const auto abreast = Abreast(route, user.at, along + 1, WatchAhead);
        if (!abreast || abreast->gap > WatchBeside) continue;
        // People count from the kerb; cars from further off, while they move.
        const bool near = user.walking ? abreast->gap < WayHalfWidth + KerbReach : Length(user.velocity) > Moving;
        if (!near || abreast->gap <= WayHalfWidth || Dot(user.velocity, abreast->towards) < Crossing) continue;
        limits.push_back({std::max(along, abreast->at - nose - KeepBehind), 0, "someone crossing"});
    }
}

void RoadUsers::GiveWay(std::vector<Limit>& limits, const Route& route, const LaneGraph& graph, float along,
                        float nose) const {
    for (const JunctionPass& pass : route.junctions) {
        if (!pass.yields || pass.junction < 0 || pass.at < along || pass.at - along > WatchAhead) continue;
        const Vec3 centre = graph.Junctions()[pass.junction].at;
        const bool busy = std::ranges::any_of(users, [&](const User& user) {
            // One following the car in gives way to it, not the other way round.
            if (Passes(route, user.at, std::max(0.f, along - JunctionWatch), JunctionWatch + 1, WayHalfWidth))
                return false;
            // People are waited for at the zebras; a car that stands is waiting itself, and would wait for ever.
            if (user.walking || Length(user.velocity) < Moving) return false;
            const Vec3 towards = Flat(centre - user.at);
            const float distance = Length(towards);
            return distance < JunctionBox || (distance < JunctionWatch && Dot(user.velocity, towards) > 0);
        });
        const float waitAt = (pass.line >= 0 ? pass.line : pass.at) - nose - 0.5f;
        if (busy) limits.push_back({std::max(along, waitAt), 0, "give way"});
    }
}

void RoadUsers::Zebras(std::vector<Limit>& limits, const Route& route, const LaneGraph& graph, float along, float reach,
                       float nose) const {
    for (const ZebraCrossing& zebra : graph.Crossings()) {
        std::optional<float> at;
        for (float s = along + 1; s <= along + reach && !at; s += SampleStep)
            if (ToSegment(route.path.PointAt(s), zebra.from, zebra.to) < zebra.depth / 2) at = s;
        if (!at) continue;
        const bool waiting = std::ranges::any_of(users, [&](const User& user) {
            // People out of the camera's sight stand still and would be waited for for ever; wait for one who is
            // on the stripes or still walking.
            const float off = ToSegment(user.at, zebra.from, zebra.to);
            const bool onStripes = off < zebra.depth / 2;
            return user.walking && off < ZebraWatch && (onStripes || Length(user.velocity) > StandingStill);
        });
        if (waiting) limits.push_back({std::max(along, *at - nose - 1), 0, "zebra"});
    }
}

}  // namespace kerbside
