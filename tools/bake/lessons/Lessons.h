#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/Bakery.h"
#include "engine/core/Math.h"

namespace kerbside::lessons {

/// Where a lesson puts something on the road: metres east and north, and the heading of the traffic that meets it
/// (degrees clockwise from north, as a car's yaw).
struct Place {
    Vec2 at{0};
    float heading = 0;
};

/// A place the car must reach: a checkpoint of the route, or where the lesson ends.
enum class SpotKind { Checkpoint, Bay, ReverseBay, EndSpot };

/// Who waits at a bay besides the learner: a passenger to pick up there, or one to set down.
enum class Rider { None, PickUp, DropOff };

struct Spot {
    SpotKind kind = SpotKind::Bay;
    Place place;  ///< a bay's heading is the car's when parked in it
    Rider rider = Rider::None;
};

/// A car that stands in the lesson for the learner to drive on one leg: of the cars parked in turn, or of a relay.
struct StandingCar {
    std::string car;  ///< catalogue name
    Place place;      ///< the first car stands at the lesson's start
    int seconds = 0;  ///< a relay's leg: s added to the clock when this car takes over
};

/// A rule template of content/rules, placed on the road.
struct PlacedRule {
    std::string rule;
    Place place;
    Node with;         ///< the template's parameters, for the few that take any; null for none
    int vehicle = -1;  ///< the lesson's vehicle that carries the rule at its tail; -1 for one placed on the road
};

/// A vehicle that drives ahead of the learner along a way of its own, with a rule riding on it: the lorry to keep
/// back from, the emergency vehicle on a call.
struct LeadVehicle {
    std::string car;  ///< catalogue name, with its measures in the course's `vehicles`
    std::string rule;
    Place start;
    std::vector<Vec2> way;  ///< metres east and north, after the start
    float speed = 0;        ///< metres a second
};

/// One lesson as written in content/lessons: what it teaches, where it starts, the checkpoints of its route, its rules,
/// weather, lent car and the bays that end it.
struct Lesson {
    int number = 0;
    std::string grade;  ///< NOVICE ... EXPERT
    std::string teaches;
    Place start;
    std::vector<Spot> route;  ///< checkpoints, in order
    std::vector<PlacedRule> rules;
    std::string district = "downtown";  ///< downtown, homes, industry or highway
    std::string weather = "day";        ///< day, night or rain
    std::string car;                    ///< catalogue name of a lent car; empty for the player's own
    std::vector<Spot> bays;             ///< bays and end spots, in order, after the route
    /// Several cars, each driven to the next spot in turn; as a relay, against the clock. Empty for one car.
    std::vector<StandingCar> cars;
    bool relay = false;
    std::vector<Vec2> blueprints;  ///< metres east and north, over the lane
    std::vector<LeadVehicle> vehicles;

    /// The route's checkpoints and then the bays: every spot the car must reach, in order.
    std::vector<Spot> Spots() const;
};

/// Reads a lesson's cars (`cars:` parked in turn, or `relay:` against the clock), blueprints and the vehicles that
/// drive ahead of the learner (`vehicles:`), whose rules join the lesson's. Throws ContentError when they do not fit.
void ReadCast(const Node& node, Lesson& lesson);

/// Where leg `spot` of the lesson starts: the car that drives it, or the spot before.
Vec2 LegStart(const Lesson& lesson, size_t spot, Vec2 previous);

/// What the lesson's cast adds to its scene: the hub's settings for several cars or a relay, in `hub`, and the cars,
/// the relay's clock, the blueprints, the passengers and the vehicles ahead, as the objects of "Cast". `measures`
/// gives each vehicle's wheel radius, length and tail (metres from its origin back to its tail), by car.
Node CastScene(const Lesson& lesson, Node::Map& hub, const Node& measures);

/// The calls a bay's park makes for its passenger, the `index`th of the lesson, from 1; null for none.
Node RiderCalls(const Spot& spot, int index);

/// The lessons of one grade file: `grade: NOVICE` and `lessons: [...]`. Throws ContentError, naming the lesson.
std::vector<Lesson> ReadGrade(const Node& file);

/// The text over the signs that a lesson brings in.
constexpr std::string_view NewSignsKey = "Lesson.NewSigns";

/// The level scene "Level_N": the level template over the town with the lesson's start, spots, rules and intro. The
/// intro shows and explains each rule in `newRules`, with the sign faces of `signs` (rule -> picture); `measures` are
/// those of the vehicles that drive ahead (see CastScene).
Node LessonScene(const Lesson& lesson, const std::vector<std::string>& newRules, const Node& signs,
                 const Node& measures);

/// The academy's level data: coins from the course's formulas, the true count of rules of each lesson, and each grade's
/// gift factor and keys reward.
Node LevelData(const Node& course, const std::vector<Lesson>& lessons);

/// The map parts a lesson's level loads, in order: downtown with the land and the day's light, the lesson's own
/// district, and the night or the rain over them. Throws ContentError for a district or weather the town has not.
Node MapParts(const Lesson& lesson);

/// Adds what a night or rainy lesson needs to its scene besides the light of its map parts: at night the car's
/// headlights, switched on at the start or, in the course's first night lesson, by the driver after its tutorial.
void AddWeather(Node& scene, const Lesson& lesson, bool nightTutorial);

/// What a whole course needs besides its files.
struct Sources {
    Node course;                                  ///< lessons/Course.yaml
    std::vector<Node> grades;                     ///< the grade files
    std::vector<std::vector<std::string>> texts;  ///< rows of locale/Localisation/Lessons.csv
    std::map<std::string, Node> levels;           ///< Level/Level_N records, by N
    std::function<bool(const std::string&)> ruleExists;
};

/// Every file the course bakes into, by name: "scenes/Level_N.json", "Level/Level_N.json" and the level data.
/// Throws ContentError when a lesson breaks a rule of the course (see Course.cpp).
std::map<std::string, Node> BakeCourse(const Sources& sources);

/// Plans the job that bakes content/lessons.
void PlanLessons(Bakery& bakery, const std::filesystem::path& content);

}  // namespace kerbside::lessons
