/*
 * Bakes small courses held in memory and checks the cars, passengers and vehicles that a lesson's
 * cast puts into its scene. MakeSources turns YAML and CSV text into a Sources, BakeCourse turns
 * that into a map from output name to Node, and Cast and Hub pick out of the map what a test
 * compares. LorrySources builds on MakeSources for a vehicle that drives ahead. The last test
 * feeds in casts that do not fit and expects a ContentError with a telling message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LessonSources.h"
#include "bake/LocaleTables.h"
#include "bake/Yaml.h"
#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {
namespace {

// Kept as text, not as a parsed Node, because LorrySources appends a further top-level key before
// it parses the course.
const std::string Course = TestCourse(1, "{}", "[]");

// Two cars parked in turn; a relay of two against the clock; a fare picked up, a bay between, and set down.
constexpr std::string_view Grade = R"(
grade: NOVICE
lessons:
  - lesson: 1
    teaches: Two cars.
    start: [0, 0, 0]
    cars: [{car: small}, {car: big, at: [5, 20, 180]}]
    bays: [{bay: [0, 40, 0]}, {bay: [5, -20, 180]}]
  - lesson: 2
    teaches: A relay.
    start: [0, 1, 0]
    relay: [{car: small, seconds: 30}, {car: big, at: [5, 60, 0], seconds: 45}]
    blueprints: [[0, 20]]
    bays: [{bay: [0, 40, 0]}, {bay: [5, 100, 0]}]
  - lesson: 3
    teaches: A fare.
    start: [0, 2, 0]
    bays: [{pickup: [3, 40, 0]}, {bay: [0, 80, 0]}, {dropoff: [3, 120, 0]}]
)";

// Builds the sources for one grade file. Texts and levels are written for lessons 1 to 3 whether
// or not the grade has them, so a test may pass a grade with a single lesson.
Sources MakeSources(std::string_view grade = Grade) {
    Sources sources;
    sources.course = Parse(Course);
    sources.grades.push_back(Parse(grade));
    std::string texts = "KEY,English,French,German,Spanish,Russian,Arabic\n";
    for (const char* n : {"1", "2", "3"}) {
        // {0} puts the same number in both rows, and the letters a to f fill the six language
        // columns.
        texts += fmt::format("Lesson{0}.Title,a,b,c,d,e,f\nLesson{0}.Task,a,b,c,d,e,f\n", n);
        sources.levels[n] = Parse("{type: AcademyLevel, Difficulty: NOVICE, MapParts: [Roadsign_City_Common]}");
    }
    sources.texts = ParseCsv(texts);
    sources.ruleExists = [](const std::string&) { return true; };
    return sources;
}

/// The lesson scene's "Cast" objects, by name.
std::map<std::string, Node> Cast(const std::map<std::string, Node>& files, int lesson) {
    std::map<std::string, Node> cast;
    for (const Node& object : files.at(fmt::format("scenes/Level_{}", lesson)).Items())
        if (object["name"].AsString() == "Cast")
            for (const Node& child : object["children"].Items()) cast[child["name"].AsString()] = child;
    return cast;
}

// The reference points into files, so the map must outlive it. The first object of the scene is
// the level, and its set holds changes keyed by the part they apply to.
const Node& Hub(const std::map<std::string, Node>& files, int lesson) {
    return files.at(fmt::format("scenes/Level_{}", lesson)).Items().at(0)["set"]["Hub"]["GamePlayManager"];
}

TEST(LessonCastTest, SeveralCarsStandInTheSceneAndTheSwitchDrivesTheFirstFirst) {
    const auto files = BakeCourse(MakeSources());
    const auto cast = Cast(files, 1);
    EXPECT_EQ(cast.at("Car1")["from"].AsString(), "CarsPrefab/small");
    EXPECT_EQ(cast.at("Car2")["from"].AsString(), "CarsPrefab/big");
    // The cast gives [east, north, heading]: [5, 20, 180] becomes x 5 and z 20, the bake adds the
    // height 0.55, and the heading turns about y.
    EXPECT_EQ(cast.at("Car2")["position"], Node(Node::List{5, 0.55f, 20}));
    EXPECT_EQ(cast.at("Car2")["rotation"], Node(Node::List{0, 180, 0}));
    // The switch counts from 1 before it drives, so the first car heads its list twice.
    EXPECT_EQ(cast.at("Switch")["SwitchCar"]["cars"], Node(Node::List{"../Car1", "../Car1", "../Car2"}));
    EXPECT_TRUE(Hub(files, 1)["multiParkingLevel"].AsBool());
    EXPECT_FALSE(Hub(files, 1).Has("isTimetrial"));
}

TEST(LessonCastTest, ARelayGivesEachCarItsSecondsAndTheHubItsClock) {
    const auto files = BakeCourse(MakeSources());
    const auto cast = Cast(files, 2);
    const Node& relay = cast.at("Relay")["TimeTrail"];
    EXPECT_EQ(relay["cars"], Node(Node::List{"../Car1", "../Car2"}));
    EXPECT_EQ(relay["timers"], Node(Node::List{30, 45}));
    EXPECT_EQ(relay["tag"].AsString(), "../RelayView");
    EXPECT_TRUE(cast.at("RelayView").Has("Tag"));
    EXPECT_FALSE(cast.contains("Switch"));
    EXPECT_TRUE(Hub(files, 2)["isTimetrial"].AsBool());
    // The hub lies outside Cast, so it names the relay by a path from the scene's root, whereas
    // the relay names its neighbours with "../".
    EXPECT_EQ(Hub(files, 2)["tt"].AsString(), "/Cast/Relay");
    EXPECT_EQ(cast.at("Blueprint1")["from"].AsString(), "freedrive/Blueprint");
    EXPECT_EQ(cast.at("Blueprint1")["position"], Node(Node::List{0, 1.2f, 20}));
    // A relay is no rule: the level data counts none.
    EXPECT_EQ(files.at("Academy_level_data_1_1")["2"]["Rules"].AsInt(), 0);
}

TEST(LessonCastTest, APassengerWaitsAtThePickUpAndWalksBetweenTheKerbAndTheCarOnceItHasParked) {
    const auto files = BakeCourse(MakeSources());
    const auto cast = Cast(files, 3);
    const Node& waiting = cast.at("Rider1");
    // Riders are numbered among themselves, not by spot: the set-down is the lesson's third spot,
    // yet its rider is Rider2.
    const Node& setDown = cast.at("Rider2");
    EXPECT_TRUE(waiting["active"].AsBool());
    EXPECT_FALSE(setDown["active"].AsBool());
    // On the pavement to the right of the bay, facing the road, and the same person both times.
    EXPECT_EQ(waiting["position"], Node(Node::List{5.6f, 0, 40}));
    // The pick-up is at x 3 with heading 0, so right is east and the rider stands at 3 + 2.6 =
    // 5.6. Facing the road is a quarter turn left of the heading, 0 - 90, written as 270.
    EXPECT_EQ(waiting["rotation"], Node(Node::List{0, 270, 0}));
    EXPECT_EQ(waiting["with"], setDown["with"]);
    const Node& level = files.at("scenes/Level_3").Items().at(0);
    // The pick-up takes Spot0, the level template's own bay, so its hook is found under set; the
    // two later spots are children of Spots.
    const Node& pickUp = level["set"]["Spot0"]["MainParker"]["VehicleParked"];
    EXPECT_EQ(pickUp, Node(Node::List{Node::Map{{"target", "/Cast/Rider1"}, {"call", "KerbPassenger.Board"}}}));
    std::map<std::string, Node> spots;
    for (const Node& spot : level["set"]["Spots"]["children"].Items()) spots[spot["name"].AsString()] = spot;
    EXPECT_FALSE(spots.at("Spot1").Has("MainParker"));
    EXPECT_EQ(spots.at("Spot2")["MainParker"]["VehicleParked"],
              Node(Node::List{Node::Map{{"target", "/Cast/Rider2"}, {"call", "KerbPassenger.Alight"}}}));
    EXPECT_EQ(setDown["Animator"]["controller"].AsString(), "people/PassengerMoves");
}

/// A lorry sent ahead with its rule, in a course that knows its measures.
Sources LorrySources(std::string_view vehicles) {
    // Doubled braces are fmt's escape for literal ones. The single {} takes the vehicle's YAML
    // just as given, which lets a test pass a faulty one.
    Sources sources = MakeSources(
        fmt::format("grade: NOVICE\nlessons:\n  - {{lesson: 1, teaches: a, start: [0, 0, 0], vehicles: [{}], "
                    "bays: [{{bay: [0, 120, 0]}}]}}",
                    vehicles));
    // Course ends in a newline, so the added line starts at the margin and becomes a top-level key
    // of the course.
    sources.course = Parse(Course + "vehicles: {lorry: {radius: 0.5, length: 7, tail: 4}}\n");
    for (const char* key : {"Sign.KeepDistanceTruck", "Lesson.NewSigns"})
        sources.texts.push_back({key, "a", "b", "c", "d", "e", "f"});
    return sources;
}

TEST(LessonCastTest, AVehicleAheadStandsTillTheLearnerDrivesOffThenDrivesItsWayWithItsRuleAtItsTail) {
    const auto files = BakeCourse(
        LorrySources("{car: lorry, rule: KeepDistanceTruck, at: [0, 30, 0], way: [[0, 200], [40, 240]], speed: 8}"));
    const auto cast = Cast(files, 1);
    const Node& lorry = cast.at("Vehicle1");
    EXPECT_EQ(lorry["from"].AsString(), "traffic/TrafficCar");
    EXPECT_EQ(lorry["with"]["car"].AsString(), "CarsPrefab/lorry");
    EXPECT_EQ(lorry["with"]["radius"].AsFloat(), 0.5f);
    EXPECT_EQ(lorry["RouteDriver"]["route"].AsString(), "../Vehicle1Way");
    EXPECT_FALSE(lorry["RouteDriver"]["enabled"].AsBool()) << "it waits while the intro is read";
    const Node& rule = lorry["children"].Items().at(0);
    EXPECT_EQ(rule["from"].AsString(), "rules/KeepDistanceTruck");
    // The rule is a child of the lorry, so its position is relative to it: tail: 4 in the course
    // becomes z -4.
    EXPECT_EQ(rule["position"], Node(Node::List{0, 1.2f, -4}));
    // Its way starts where it stands.
    const Node& way = cast.at("Vehicle1Way");
    // The lesson writes two points; the lorry's own place, [0, 30], goes in front of them as P0,
    // which makes three.
    EXPECT_EQ(way["WaypointContainer"]["waypoints"], Node(Node::List{"./P0", "./P1", "./P2"}));
    EXPECT_EQ(way["children"].Items().at(0)["position"], Node(Node::List{0, 0, 30}));
    EXPECT_EQ(way["children"].Items().at(2)["position"], Node(Node::List{40, 0, 240}));
    const Node& wake = cast.at("VehiclesWake");
    EXPECT_EQ(wake["ObjectEnableTrigger"]["OnTriggerAction"].Items().at(0)["target"].AsString(), "../Vehicle1");
    EXPECT_GT(wake["position"].Items().at(2).AsFloat(), 0) << "ahead of the start, not round the car standing there";
    // The rule is the lesson's: it is counted and explained, but not placed on the road.
    EXPECT_EQ(files.at("Academy_level_data_1_1")["1"]["Rules"].AsInt(), 1);
    // The scene's second object holds the rules placed on the road. It is empty because this rule
    // hangs from the lorry.
    EXPECT_TRUE(files.at("scenes/Level_1").Items().at(1)["children"].Items().empty());
}

TEST(LessonCastTest, RefusesCastsThatDoNotFitTheLesson) {
    const std::string first = "grade: NOVICE\nlessons:\n  - {lesson: 1, teaches: a, start: [0, 0, 0], ";
    // Two spots match a cast of two cars, so the cases that use this cannot be refused for the
    // count of spots.
    const std::string twoBays = "bays: [{bay: [0, 40, 0]}, {bay: [0, 80, 0]}]}";
    const std::pair<std::string, std::string> cases[] = {
        {first + "cars: [{car: a}, {car: b, at: [0, 50, 0]}], bays: [{bay: [0, 40, 0]}]}", "2 cars for 1 spots"},
        {first + "cars: [{car: a}], bays: [{bay: [0, 40, 0]}]}", "two at least"},
        {first + "cars: [{car: a, at: [0, 0, 0]}, {car: b, at: [0, 50, 0]}], " + twoBays, "with no at"},
        {first + "cars: [{car: a}, {car: b}], " + twoBays, "needs its at"},
        {first + "relay: [{car: a}, {car: b, at: [0, 50, 0], seconds: 30}], " + twoBays, "needs its seconds"},
        {first + "relay: [{car: a, seconds: 5}, {car: b, at: [0, 50, 0], seconds: 30}], " + twoBays, "10 to 120 s"},
        {first + "car: lent, cars: [{car: a}, {car: b, at: [0, 50, 0]}], " + twoBays, "lends no car"},
        {first + "cars: [], relay: [], " + twoBays, "not both"},
        {first + "blueprints: [[0, 1, 2]], bays: [{bay: [0, 40, 0]}]}", "a blueprint is [east, north]"},
    };
    // The course has measures for the lorry alone, so the van fails on that; the other entries are
    // a valid lorry with one thing wrong.
    const std::pair<std::string, std::string> vehicles[] = {
        {"{car: van, rule: KeepDistanceTruck, at: [0, 30, 0], way: [[0, 200]], speed: 8}",
         "no measures of the vehicle van"},
        {"{car: lorry, rule: KeepDistanceTruck, at: [0, 30, 0], speed: 8}", "needs a way"},
        {"{car: lorry, rule: KeepDistanceTruck, at: [0, 30, 0], way: [[0, 200]], speed: 0}", "speed above 0"},
        {"{car: lorry, rule: KeepDistanceTruck, at: [0, 30], way: [[0, 200]], speed: 8}",
         "at is [east, north, heading]"},
        {"{car: lorry, rule: KeepDistanceTruck, at: [0, 30, 0], way: [[0, 200]], speed: 8, horn: 1}", "has no horn"},
    };
    for (const auto& [vehicle, complaint] : vehicles) {
        try {
            BakeCourse(LorrySources(vehicle));
            ADD_FAILURE() << "no complaint about " << vehicle;
        } catch (const ContentError& error) {
            // Parse throws ContentError too, so the type alone does not show that the cast was
            // refused; the message must hold the expected words. An exception of another type
            // escapes the loop and fails the test.
            EXPECT_THAT(error.what(), testing::HasSubstr(complaint)) << vehicle;
        }
    }
    for (const auto& [grade, complaint] : cases) {
        try {
            BakeCourse(MakeSources(grade));
            ADD_FAILURE() << "no complaint about " << grade;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(complaint)) << grade;
        }
    }
}

}  // namespace
}  // namespace kerbside::lessons
