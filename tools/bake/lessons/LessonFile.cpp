/*
 * Turns the node tree of a grade file into Lesson values, throwing ContentError where an entry
 * breaks the format. ReadGrade looks up the grade in an ordered list, which fixes the numbers its
 * lessons may have, and runs ReadLesson on each entry inside Within. ReadLesson checks the keys
 * first, then fills a Lesson through the small readers for places, bays and rules, and leaves
 * cars, blueprints and vehicles to ReadCast. Lesson::Spots joins route and bays into the single
 * order in which the scene walks them.
 */
#include <fmt/format.h>

#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {
namespace {

// The order matters: a grade's index here decides the first number of its lessons, so moving a
// name changes the numbers it accepts.
const std::vector<std::string> Grades{"NOVICE", "SKILLED", "SEASONED", "PROFICIENT", "ADVANCED", "EXPERT"};
constexpr int LessonsAGrade = 25;
// A new key must be listed here before a reader can use it, since ReadLesson refuses a lesson that
// has any other.
const std::vector<std::string> LessonKeys{"lesson", "teaches", "start", "route", "rules",      "district", "weather",
                                          "car",    "bays",    "cars",  "relay", "blueprints", "vehicles"};

/// [x, z, heading]
Place ReadPlace(const Node& node) {
    if (node.Items().size() != 3) throw ContentError("a place is [east, north, heading]");
    // North goes into Vec2's y, which the scene later writes as z.
    return {Vec2(node.Items()[0].AsFloat(), node.Items()[1].AsFloat()), node.Items()[2].AsFloat()};
}

/// `{bay: [x, z, heading]}`, `{reverse: ...}`, `{end: ...}`, or a kerbside bay `{pickup: ...}` or `{dropoff: ...}`.
Spot ReadBay(const Node& node) {
    if (node.Members().size() != 1)
        throw ContentError("a bay is {bay|reverse|end|pickup|dropoff: [east, north, heading]}");
    const auto& [kind, place] = node.Members().front();
    if (kind == "bay") return {SpotKind::Bay, ReadPlace(place)};
    if (kind == "reverse") return {SpotKind::ReverseBay, ReadPlace(place)};
    if (kind == "end") return {SpotKind::EndSpot, ReadPlace(place)};
    // Passenger bays share SpotKind::Bay, so the scene builds them like plain bays and only the
    // rider tells them apart.
    if (kind == "pickup") return {SpotKind::Bay, ReadPlace(place), Rider::PickUp};
    if (kind == "dropoff") return {SpotKind::Bay, ReadPlace(place), Rider::DropOff};
    throw ContentError("there is no kind of bay " + kind);
}

/// `{StopSign: [x, z, heading]}`, or with the template's parameters `{AuthorisedBay: [...], with: {...}}`.
PlacedRule ReadRule(const Node& node) {
    const size_t members = node.Members().size();
    // Of two members one must be `with`, which rules out two templates in one entry.
    if (members == 0 || members > 2 || (members == 2 && !node.Has("with")))
        throw ContentError("a rule is {Template: [east, north, heading]} and may have its with: {...}");
    const auto& [rule, place] = node.Members().front();
    // Only the first member is taken as the template, so the order in the file counts; a lone
    // `with` is refused here too.
    if (rule == "with") throw ContentError("a rule names its template first, then its with: {...}");
    return {rule, ReadPlace(place), node["with"]};
}

Lesson ReadLesson(const Node& node, const std::string& grade, int firstNumber) {
    // This comes before any reading, so a misspelt optional key raises an error instead of quietly
    // leaving the default in place.
    for (const auto& [key, value] : node.Members())
        if (std::ranges::find(LessonKeys, key) == LessonKeys.end()) throw ContentError("a lesson has no " + key);
    Lesson lesson;
    lesson.number = node["lesson"].AsInt();
    lesson.grade = grade;
    if (lesson.number < firstNumber || lesson.number >= firstNumber + LessonsAGrade)
        throw ContentError(
            fmt::format("lessons of {} are numbered {} to {}", grade, firstNumber, firstNumber + LessonsAGrade - 1));
    lesson.teaches = node["teaches"].AsString();
    lesson.start = ReadPlace(node["start"]);
    for (const Node& point : node["route"].Items()) lesson.route.push_back({SpotKind::Checkpoint, ReadPlace(point)});
    for (const Node& rule : node["rules"].Items()) lesson.rules.push_back(ReadRule(rule));
    lesson.district = node["district"].AsString("downtown");
    lesson.weather = node["weather"].AsString("day");
    MapParts(lesson);  // a district or weather that the town has not is refused here, naming the lesson
    lesson.car = node["car"].AsString("");
    for (const Node& bay : node["bays"].Items()) lesson.bays.push_back(ReadBay(bay));
    // Spots() is therefore never empty for a lesson read here, even when the route is.
    if (lesson.bays.empty()) throw ContentError("a lesson ends in a bay or at an end spot");
    // By now the start, rules, route and bays are filled in, so ReadCast can build on them.
    ReadCast(node, lesson);
    return lesson;
}

}  // namespace

std::vector<Spot> Lesson::Spots() const {
    std::vector<Spot> spots = route;
    spots.insert(spots.end(), bays.begin(), bays.end());
    return spots;
}

std::vector<Lesson> ReadGrade(const Node& file) {
    const std::string grade = file["grade"].AsString();
    const auto found = std::ranges::find(Grades, grade);
    if (found == Grades.end()) throw ContentError("there is no grade " + grade);
    // SKILLED has index 1, so its first number is 1 * 25 + 1 = 26 and ReadLesson accepts 26 to 50.
    const int firstNumber = static_cast<int>(found - Grades.begin()) * LessonsAGrade + 1;
    std::vector<Lesson> lessons;
    for (const Node& node : file["lessons"].Items()) {
        lessons.push_back(Within(fmt::format("lesson {}", node["lesson"].ToText()),
                                 [&] { return ReadLesson(node, grade, firstNumber); }));
    }
    return lessons;
}

}  // namespace kerbside::lessons
