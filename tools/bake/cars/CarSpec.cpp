/*
 * Reads a car and its body from content nodes into a checked CarDescription. ReadCarDescription
 * takes the body and size first, tests that the two fit together, then reads the paint and trim.
 * Each map is checked for stray keys before its values are read, and a bad value throws
 * ContentError instead of being corrected. Many limits depend on values read just before them, so
 * the order of the reads matters.
 */
#include "bake/cars/CarDescription.h"

#include <fmt/format.h>

namespace kerbside {
namespace {

/// A misspelt key would quietly leave a default in place, so every key must be one we know.
void OnlyKeys(const Node& map, std::initializer_list<std::string_view> known) {
    // A null node is refused too, so a section that may be left out has to be tested or replaced
    // before it gets here.
    if (!map.IsMap())
        throw ContentError(fmt::format("expected a map, found {}", map.IsNull() ? "nothing" : map.ToText()));
    for (const Node::Member& member : map.Members()) {
        if (std::ranges::find(known, member.key) == known.end())
            throw ContentError(fmt::format("{} is not a known key", member.key));
    }
}

float Number(const Node& map, std::string_view key, float absent, float low, float high) {
    return Within(key, [&] {
        const float value = map[key].AsFloat(absent);
        // Written as a negated test so that NaN, which fails every comparison, is refused as well.
        // The default passes through the same check, so it must fit the limits in force; both
        // limits are allowed values.
        if (!(value >= low && value <= high))
            throw ContentError(fmt::format("{} lies outside {} to {}", value, low, high));
        return value;
    });
}

std::string Word(const Node& map, std::string_view key, std::string_view absent,
                 std::initializer_list<std::string_view> allowed) {
    return Within(key, [&] {
        std::string word = map[key].AsString(absent);
        // The default is looked up like any other word, so it too must be in the list. Matching is
        // exact, case included.
        if (std::ranges::find(allowed, word) == allowed.end())
            throw ContentError(fmt::format("{} is none of {}", word, fmt::join(allowed, ", ")));
        return word;
    });
}

Color ColorOf(const Node& map, std::string_view key, Color absent) {
    return Within(key, [&] {
        // Only a missing colour takes the default; one that can't be parsed is an error.
        if (map[key].IsNull()) return absent;
        const std::optional<Color> color = Color::Parse(map[key].AsString());
        if (!color) throw ContentError(map[key].AsString() + " is not a colour like \"#3366cc\"");
        return *color;
    });
}

// Stations run from 0 at the nose to 1 at the tail, with values from 0 to `high`.
Curve CurveOf(const Node& map, std::string_view key, float high) {
    return Within(key, [&] {
        Curve curve;
        for (const Node& point : map[key].Items()) {
            if (!point.IsList() || point.Items().size() != 2) throw ContentError("each point is [station, value]");
            const Vec2 p(point.Items()[0].AsFloat(), point.Items()[1].AsFloat());
            if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > high)
                throw ContentError(fmt::format("the point [{}, {}] lies outside the car", p.x, p.y));
            // Equal stations are let through, which gives the curve a sudden step. Going backwards
            // is not, since Curve::At takes the first point at or past the station.
            if (!curve.points.empty() && p.x < curve.points.back().x)
                throw ContentError("stations must run from the nose to the tail");
            curve.points.push_back(p);
        }
        // Curve::At reads the first and last points without a check, so an empty curve must not
        // get out of here.
        if (curve.points.size() < 2) throw ContentError("a curve needs two points or more");
        return curve;
    });
}

BodyProfile::Cabin CabinOf(const Node& cabin) {
    OnlyKeys(cabin, {"screen", "roof", "roofEnd", "tail", "height", "width", "corner", "pillars", "open", "glassFrom",
                     "glassTo", "glassTop"});
    BodyProfile::Cabin c;
    // Each station is the lower limit of the next, so the cabin runs in order from nose to tail.
    // With `screen` at 0.3, a `roof` of 0.25 is refused, even when it is the default.
    c.screen = Number(cabin, "screen", c.screen, 0, 1);
    c.roof = Number(cabin, "roof", c.roof, c.screen, 1);
    c.roofEnd = Number(cabin, "roofEnd", c.roofEnd, c.roof, 1);
    c.tail = Number(cabin, "tail", c.tail, c.roofEnd, 1);
    c.height = Number(cabin, "height", c.height, 0.2f, 1);
    c.width = Number(cabin, "width", c.width, 0.3f, 1.05f);
    c.corner = Number(cabin, "corner", c.corner, 0, 1);
    // The cast drops any fraction, so 2.7 gives 2 pillars; the range check before it keeps the
    // value fit for an int.
    c.pillars = static_cast<int>(Number(cabin, "pillars", float(c.pillars), 0, 20));
    c.open = Within("open", [&] { return cabin["open"].AsBool(false); });
    // A negative value asks for the window edge to be worked out from the cabin: with `screen` at
    // 0.3 and `roof` at 0.4 the side glass starts at 0.35.
    c.glassFrom = Number(cabin, "glassFrom", c.glassFrom, -1, 1);
    c.glassTo = Number(cabin, "glassTo", c.glassTo, -1, 1);
    c.glassTop = Number(cabin, "glassTop", c.glassTop, 0.2f, 1);
    return c;
}

ShapeBlock BlockOf(const Node& block) {
    OnlyKeys(block, {"from", "to", "bottom", "top", "inset", "round", "slot", "hollow"});
    ShapeBlock b;
    b.from = Number(block, "from", b.from, 0, 1);
    // The end can't come before the start, nor the top lie below the bottom. Both may be equal.
    b.to = Number(block, "to", b.to, b.from, 1);
    b.bottom = Number(block, "bottom", b.bottom, 0, 1);
    b.top = Number(block, "top", b.top, b.bottom, 1.2f);
    b.inset = Number(block, "inset", b.inset, 0, 0.9f);
    b.round = Number(block, "round", b.round, 0, 1);
    b.slot = Word(block, "slot", b.slot, {"Paint", "Decal", "Trim", "Interior", "Chrome"});
    b.hollow = Within("hollow", [&] { return block["hollow"].AsBool(false); });
    return b;
}

CarSize SizeOf(const Node& size) {
    OnlyKeys(size, {"length", "width", "height", "wheelbase", "track", "wheelRadius", "rearWheelRadius", "wheelWidth",
                    "rideHeight"});
    CarSize s;
    s.length = Number(size, "length", s.length, 2, 16);
    s.width = Number(size, "width", s.width, 1, 3);
    s.height = Number(size, "height", s.height, 0.8f, 4.5f);
    // The upper limit follows the length just read: a 4 m car may have a wheelbase of up to 3.4 m.
    // Whether the axles then fit the body is tested in ReadCarDescription.
    s.wheelbase = Number(size, "wheelbase", s.wheelbase, 1.5f, s.length * 0.85f);
    s.track = Number(size, "track", s.track, 0.8f, s.width);
    s.wheelRadius = Number(size, "wheelRadius", s.wheelRadius, 0.2f, 1);
    // The rear wheels take the front radius unless told otherwise, so `wheelRadius` must be read
    // first.
    s.rearWheelRadius = Number(size, "rearWheelRadius", s.wheelRadius, 0.2f, 1);
    s.wheelWidth = Number(size, "wheelWidth", s.wheelWidth, 0.1f, 0.6f);
    s.rideHeight = Number(size, "rideHeight", s.rideHeight, 0.05f, 1.6f);
    return s;
}

CarTrim TrimOf(const Node& trim) {
    OnlyKeys(trim,
             {"frontLamps", "rearLamps", "grille", "bumpers", "arches", "spoiler", "stripes", "stripeColor", "roofRack",
              "ladder", "bullBar", "spareWheel", "sign", "mirrors", "boom", "lightBar", "spokes", "exhausts"});
    CarTrim t;
    t.frontLamps = Word(trim, "frontLamps", t.frontLamps, {"wide", "round", "slim", "twin", "tall", "pods"});
    t.rearLamps = Word(trim, "rearLamps", t.rearLamps, {"wide", "round", "strip", "tall"});
    t.grille = Word(trim, "grille", t.grille, {"slots", "mesh", "tall", "bars", "none"});
    t.bumpers = Word(trim, "bumpers", t.bumpers, {"paint", "trim", "chrome"});
    t.arches = Word(trim, "arches", t.arches, {"paint", "trim", "flares", "fenders", "rearfenders"});
    t.spoiler = Word(trim, "spoiler", t.spoiler, {"none", "lip", "wing", "ducktail"});
    t.stripes = Word(trim, "stripes", t.stripes, {"none", "centre", "side", "band", "check"});
    t.stripeColor = ColorOf(trim, "stripeColor", t.stripeColor);
    // Each switch is paired with its key, and the value already in the flag serves as its default.
    for (auto [key, flag] : {std::pair{"roofRack", &t.roofRack},
                             {"ladder", &t.ladder},
                             {"bullBar", &t.bullBar},
                             {"spareWheel", &t.spareWheel},
                             {"sign", &t.sign},
                             {"mirrors", &t.mirrors},
                             {"boom", &t.boom}}) {
        *flag = Within(key, [&] { return trim[key].AsBool(*flag); });
    }
    // The key's presence turns the bar on and its value gives the colour. `sign` must already be
    // read, as the default colour depends on it.
    t.lightBar = trim.Has("lightBar");
    // A taxi's roof sign glows warm white unless the car also carries beacons.
    t.beaconColor = ColorOf(trim, "lightBar", t.lightBar || !t.sign ? t.beaconColor : Color{1, 0.93f, 0.7f});
    t.spokes = static_cast<int>(Number(trim, "spokes", float(t.spokes), 0, 16));
    t.exhausts = static_cast<int>(Number(trim, "exhausts", float(t.exhausts), 0, 4));
    return t;
}

}  // namespace

// The exact words accepted as a description's `category`, underscore and capitals included.
const std::vector<std::string> CarCategories = {"SUV",    "SPORTS", "_911",  "SAVAGE",  "HATCHBACK", "CONCEPT",
                                                "TRUCKS", "MUSCLE", "SEDAN", "VINTAGE", "BUS",       "HOTROD"};

float Curve::At(float station) const {
    // Before the first point and after the last the curve stays level.
    if (station <= points.front().x) return points.front().y;
    for (size_t k = 1; k < points.size(); ++k) {
        if (station <= points[k].x) {
            const Vec2 a = points[k - 1], b = points[k];
            // Two points at almost the same station form a step, and dividing by their distance
            // would blow up.
            if (b.x - a.x < 1e-6f) return b.y;
            // Smooth between points, so that the bonnet and roof curve rather than fold.
            const float t = (station - a.x) / (b.x - a.x);
            // Half smoothstep, half straight line. From 0.4 to 0.8 at t = 0.25 the blend is 0.078
            // + 0.125 = 0.203, giving 0.481 where a straight line gives 0.5.
            return a.y + (b.y - a.y) * (t * t * (3 - 2 * t) * 0.5f + t * 0.5f);
        }
    }
    return points.back().y;
}

BodyProfile ReadBodyProfile(const Node& profile) {
    OnlyKeys(profile, {"axle", "top", "bottom", "plan", "round", "shoulder", "tumble", "cabin", "arch", "door",
                       "doorLength", "blocks"});
    BodyProfile p;
    p.axle = Number(profile, "axle", p.axle, 0.02f, 0.6f);
    p.top = CurveOf(profile, "top", 1);
    p.bottom = CurveOf(profile, "bottom", 0.8f);
    p.plan = CurveOf(profile, "plan", 1);
    // `round` is in metres, whereas `shoulder` is a share of the section's height and `tumble` a
    // share of its half-width.
    p.round = Number(profile, "round", p.round, 0, 1);
    p.shoulder = Number(profile, "shoulder", p.shoulder, 0, 0.5f);
    p.tumble = Number(profile, "tumble", p.tumble, 0, 0.4f);
    p.cabin = Within("cabin", [&] { return CabinOf(profile["cabin"]); });
    // A factor on the wheel's radius; below 1 the arch would be smaller than the wheel.
    p.arch = Number(profile, "arch", p.arch, 1, 1.6f);
    p.doorFrom = Number(profile, "door", p.doorFrom, -1, 1);
    p.doorLength = Number(profile, "doorLength", p.doorLength, 0.4f, 2);
    Within("blocks", [&] {
        // Blocks are optional, and a body without them keeps an empty list.
        if (!profile["blocks"].IsNull()) {
            for (const Node& block : profile["blocks"].Items()) p.blocks.push_back(BlockOf(block));
        }
    });
    return p;
}

CarDescription ReadCarDescription(const std::string& name, const Node& description, const Node& body) {
    OnlyKeys(description, {"name", "category", "body", "size", "paint", "trim"});
    CarDescription car;
    car.name = name;
    car.displayName = Within("name", [&] { return description["name"].AsString(); });
    car.category = Within("category", [&] {
        std::string category = description["category"].AsString();
        if (std::ranges::find(CarCategories, category) == CarCategories.end())
            throw ContentError(fmt::format("{} is none of {}", category, fmt::join(CarCategories, ", ")));
        return category;
    });
    car.bodyName = Within("body", [&] { return description["body"].AsString(); });
    car.body = Within(car.bodyName, [&] { return ReadBodyProfile(body); });
    car.size = Within("size", [&] { return SizeOf(description["size"]); });
    // Needs both the body and the size. With a length of 4, an `axle` of 0.2 and a rear radius of
    // 0.35, a wheelbase of 3 reaches 0.8 + 3 + 0.35 = 4.15 and is refused, while 2.7 reaches 3.85
    // and passes.
    const float rearAxle = car.body.axle * car.size.length + car.size.wheelbase;
    if (rearAxle + car.size.rearWheelRadius > car.size.length)
        throw ContentError(fmt::format("size: a wheelbase of {} m puts the rear wheels behind the tail of this {}",
                                       car.size.wheelbase, car.bodyName));
    car.paint = ColorOf(description, "paint", Colors::White);
    // An absent trim becomes an empty map, because OnlyKeys refuses null; each trim value then
    // takes its default.
    car.trim =
        Within("trim", [&] { return TrimOf(description["trim"].IsNull() ? Node(Node::Map{}) : description["trim"]); });
    return car;
}

}  // namespace kerbside
