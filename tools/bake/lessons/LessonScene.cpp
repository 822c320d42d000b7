/*
 * Builds the node tree of a lesson's level scene out of templates, positions and overrides.
 * LessonScene walks the lesson's spots once, producing both the objects to place and the ordered
 * list of paths that the hub follows. CastScene then adds its own settings to that hub before
 * everything is moved into the level's overrides. Rules placed on the road and a cast that has
 * children become separate top-level objects beside the level. SignRows lays out the intro card
 * for the signs that are new in this lesson.
 */
#include <cmath>

#include <fmt/format.h>

#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {
namespace {

// A row is drawn 8 pixels shorter than this, at 112, so a face of 110 still fits and neighbouring
// rows keep a gap.
constexpr float RowHeight = 120;     // pixels of the intro card given to each new sign
constexpr float FaceSize = 110;      // pixels
// This leaves 24 pixels between the face, 110 wide from the left edge, and the text.
constexpr float TextIndent = 134;    // pixels from the row's left edge to its explanation
constexpr float CaptionHeight = 40;  // pixels
constexpr float Room = 310;          // pixels between the task and the Start button

// Vec2 holds east and north, so its y becomes the scene's z and the height is 0.
Node Ground(Vec2 at) { return Node::List{at.x, 0, at.y}; }
Node Yaw(float degrees) { return Node::List{0, degrees, 0}; }

/// A bay's own +X runs the way the nose of a car parked in it points.
float BayYaw(float heading) { return std::fmod(heading + 270, 360.f); }

/// Checkpoints and end spots lie across the road, facing the traffic that meets them.
Node SpotObject(const Spot& spot, const std::string& name) {
    // A new SpotKind needs an entry here, because at() throws for a kind that the map lacks.
    static const std::map<SpotKind, std::string> templates{{SpotKind::Checkpoint, "play/Checkpoint"},
                                                           {SpotKind::Bay, "play/Bay"},
                                                           {SpotKind::ReverseBay, "play/ReverseBay"},
                                                           {SpotKind::EndSpot, "play/EndSpot"}};
    // Bays are turned so that their +X follows the parked car: heading 0 gives yaw 270, and
    // heading 90 gives 360, which wraps to 0. Other spots use the heading as it is.
    const bool isBay = spot.kind == SpotKind::Bay || spot.kind == SpotKind::ReverseBay;
    return Node::Map{{"name", name},
                     {"from", templates.at(spot.kind)},
                     {"position", Ground(spot.place.at)},
                     {"rotation", Yaw(isBay ? BayYaw(spot.place.heading) : spot.place.heading)}};
}

Node Pair(Vec2 v) { return Node::List{v.x, v.y}; }

Node UiRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    return Node::Map{{"anchorMin", Pair(anchorMin)},
                     {"anchorMax", Pair(anchorMax)},
                     {"pivot", Pair(pivot)},
                     {"anchoredPosition", Pair(position)},
                     {"sizeDelta", Pair(size)}};
}

/// One row of the intro for each sign the lesson brings in: its face, and what it asks of the driver.
Node SignRows(const std::vector<std::string>& newRules, const Node& signs) {
    // The texts are left empty throughout the card, and the LocaliseText key beside each names the
    // wording to show.
    Node::List rows{
        Node::Map{{"name", "Caption"},
                  {"UiRect", UiRect(Vec2(0, 1), Vec2(1, 1), Vec2(0.5, 1), Vec2(0, 0), Vec2(0, CaptionHeight))},
                  {"Text", Node::Map{{"text", ""},
                                     {"fontSize", 20},
                                     {"fontStyle", "bold"},
                                     {"color", "=color.textMuted"},
                                     {"alignment", "middleLeft"}}},
                  {"LocaliseText", Node::Map{{"Key", std::string(NewSignsKey)}}}}};
    for (size_t i = 0; i < newRules.size(); ++i) {
        const std::string& rule = newRules[i];
        // A rule without a picture in `signs` still gets its row, with the explanation starting at
        // the left edge.
        const bool hasFace = signs.Has(rule);
        Node::List parts;
        if (hasFace) {
            parts.push_back(Node::Map{
                {"name", "Face"},
                {"UiRect", UiRect(Vec2(0, 0.5), Vec2(0, 0.5), Vec2(0, 0.5), Vec2(0, 0), Vec2(FaceSize, FaceSize))},
                {"RawImage", Node::Map{{"texture", signs[rule].AsString()}, {"raycastTarget", false}}}});
        }
        const float indent = hasFace ? TextIndent : 0;
        // The width shrinks by the same indent that shifts the text, so its right edge stays at
        // the edge of the row.
        parts.push_back(Node::Map{
            {"name", "Explanation"},
            {"UiRect", UiRect(Vec2(0, 0), Vec2(1, 1), Vec2(0, 0.5), Vec2(indent, 0), Vec2(-indent, 0))},
            {"Text", Node::Map{{"text", ""}, {"fontSize", 22}, {"color", "=color.text"}, {"alignment", "middleLeft"}}},
            {"LocaliseText", Node::Map{{"Key", "Sign." + rule}}}});
        // Rows hang below the caption: the first starts at -40, the second at -40 - 120 = -160.
        rows.push_back(Node::Map{
            {"name", fmt::format("Sign{}", i + 1)},
            {"UiRect", UiRect(Vec2(0, 1), Vec2(1, 1), Vec2(0.5, 1),
                              Vec2(0, -CaptionHeight - RowHeight * static_cast<float>(i)), Vec2(0, RowHeight - 8))},
            {"children", std::move(parts)}});
    }
    // Centred in the room between the task and the Start button.
    const float height = CaptionHeight + RowHeight * static_cast<float>(newRules.size());
    return Node::Map{{"name", "Signs"},
                     {"UiRect", UiRect(Vec2(0.5, 1), Vec2(0.5, 1), Vec2(0.5, 1), Vec2(0, -150 - (Room - height) / 2),
                                       Vec2(620, height))},
                     {"children", std::move(rows)}};
}

}  // namespace

Node LessonScene(const Lesson& lesson, const std::vector<std::string>& newRules, const Node& signs,
                 const Node& measures) {
    // Spots() returns a new vector, so it is kept in a local: firstBay and the loop below hold
    // iterators into it.
    const std::vector<Spot> spots = lesson.Spots();
    // The template's own bay serves the first plain bay; a lesson without one leaves it switched off.
    const auto firstBay = std::ranges::find(spots, SpotKind::Bay, &Spot::kind);
    // Without a plain bay the start merely fills the template's bay parameters, since Spot0 is
    // switched off further down.
    const Place bay = firstBay != spots.end() ? firstBay->place : lesson.start;

    Node::List parkings, extraSpots;
    Node firstBayCalls;
    // The counters are separate, so checkpoints and bays are each numbered from 1 and Spot0 stays
    // free for the template's own bay. Two checkpoints, a bay and a reverse bay give Check1,
    // Check2, Spot0 and Spot1.
    int checks = 0, bays = 0, riders = 0;
    for (auto spot = spots.begin(); spot != spots.end(); ++spot) {
        const bool first = spot == spots.begin();
        // This is worked out before the branch for the first bay, so a passenger waiting there is
        // counted too. Spots without a rider use up no number.
        const Node riderCalls = RiderCalls(*spot, spot->rider == Rider::None ? 0 : ++riders);
        if (spot == firstBay) {
            // The path is added inside the loop, though the object comes from the template, so
            // that allParkings keeps the driving order.
            parkings.push_back("../Spots/Spot0");
            firstBayCalls = riderCalls;
            continue;
        }
        const std::string name =
            spot->kind == SpotKind::Checkpoint ? fmt::format("Check{}", ++checks) : fmt::format("Spot{}", ++bays);
        Node object = SpotObject(*spot, name);
        if (!riderCalls.IsNull()) object.Set("MainParker", Node::Map{{"VehicleParked", riderCalls}});
        // The hub opens each spot in turn; only the first is open at the start.
        if (!first) object.Set("active", false);
        extraSpots.push_back(std::move(object));
        parkings.push_back("../Spots/" + name);
    }

    const std::string key = fmt::format("Lesson{}.", lesson.number);
    Node::Map hub{{"allParkings", std::move(parkings)}};
    // CastScene writes into `hub`, so it must run before the hub is moved into the settings.
    Node cast = CastScene(lesson, hub, measures);
    Node::Map settings{
        {"Hub", Node::Map{{"GamePlayManager", std::move(hub)}}},
        {"Spots", Node::Map{{"children", std::move(extraSpots)}}},
        {"Intro/Title", Node::Map{{"LocaliseText", Node::Map{{"Key", key + "Title"}}}}},
        // Three lines of room: a task runs longer in French, German and Russian than in English.
        {"Intro/Task", Node::Map{{"LocaliseText", Node::Map{{"Key", key + "Task"}}},
                                 {"UiRect", Node::Map{{"sizeDelta", Node::List{-80, 84}}}}}},
    };
    Node::Map spot0;
    // The template's bay follows the rule of the other spots and starts open only when it is the
    // lesson's first; this also covers a lesson with no plain bay, where firstBay is the end
    // iterator.
    if (firstBay != spots.begin()) spot0.push_back({"active", false});
    if (!firstBayCalls.IsNull()) spot0.push_back({"MainParker", Node::Map{{"VehicleParked", firstBayCalls}}});
    if (!spot0.empty()) settings.push_back({"Spot0", std::move(spot0)});
    // The intro shows either the keys, moved to their own position, or the new signs with the keys
    // hidden.
    if (newRules.empty()) {
        settings.push_back({"Intro/Keys", Node::Map{{"UiRect", Node::Map{{"anchoredPosition", Node::List{0, -172}}}}}});
    } else {
        settings.push_back({"Intro/Keys", Node::Map{{"active", false}}});
        settings.push_back({"Intro/Card", Node::Map{{"children", Node::List{SignRows(newRules, signs)}}}});
    }

    // Title and task are passed empty because the settings put localisation keys on them. The
    // settings are moved from here, so every override has to be added above.
    Node level = Node::Map{{"name", "Level"},
                           {"from", "play/Level"},
                           {"with", Node::Map{{"spawn", Ground(lesson.start.at)},
                                              {"spawnYaw", lesson.start.heading},
                                              {"bay", Ground(bay.at)},
                                              {"bayYaw", BayYaw(bay.heading)},
                                              {"title", ""},
                                              {"task", ""}}},
                           {"set", std::move(settings)}};

    Node::List rules;
    // The index runs over all rules, including those skipped below, so a name gives the rule's
    // position in the lesson: if the second rides on a vehicle, the road gets Rule1 and Rule3. It
    // also keeps names distinct when a template is used twice.
    for (size_t i = 0; i < lesson.rules.size(); ++i) {
        const PlacedRule& rule = lesson.rules[i];
        if (rule.vehicle >= 0) continue;  // it rides on its vehicle, in the cast
        Node object = Node::Map{{"name", fmt::format("Rule{} {}", i + 1, rule.rule)},
                                {"from", "rules/" + rule.rule},
                                {"position", Ground(rule.place.at)},
                                {"rotation", Yaw(rule.place.heading)}};
        if (!rule.with.IsNull()) object.Set("with", rule.with);
        rules.push_back(std::move(object));
    }
    Node::List scene{std::move(level), Node::Map{{"name", "Rules"}, {"children", std::move(rules)}}};
    // A lesson whose cast has no children gets no cast object at all.
    if (!cast["children"].Items().empty()) scene.push_back(std::move(cast));
    return scene;
}

}  // namespace kerbside::lessons
