// A lesson's cast: the cars that stand in it for the learner to drive one after another, the relay's clock, the
// blueprints over the road and the passengers who walk between the kerb and the car.
#include <cmath>

#include <fmt/format.h>

#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {
namespace {

constexpr float WheelLift = 0.55f;       // m a standing car is put above the road, to settle on its wheels
constexpr float BlueprintHeight = 1.2f;  // m above the road, where the car's body passes through it
constexpr float KerbOffset = 2.6f;       // m right of a bay's middle, on the pavement beside it
constexpr int ShortestRelayLeg = 10;     // s a relay's leg may add to the clock
constexpr int LongestRelayLeg = 120;     // s
constexpr float KeepBackHeight = 1.2f;   // m above the road, where a vehicle's rule rides at its tail
constexpr float VehicleMass = 2000;      // kg: a lorry driven ahead is loaded lightly, so that it gathers speed
constexpr float WakeAhead = 6;           // m past the learner's start where driving off sets the vehicles going

Node Ground(Vec2 at, float height = 0) { return Node::List{at.x, height, at.y}; }
Node Yaw(float degrees) { return Node::List{0, degrees, 0}; }

/// `{car: name}` for the first car, `{car: name, at: [east, north, heading]}` for the others; a relay's each
/// `seconds: s` too.
StandingCar ReadCar(const Node& node, bool first, bool relay) {
    for (const auto& [key, value] : node.Members())
        if (key != "car" && key != "at" && key != "seconds") throw ContentError("a lesson's car has no " + key);
    StandingCar car{.car = node["car"].AsString()};
    if (first == node.Has("at"))
        throw ContentError(first ? "the first car stands at the start, with no at" : "each later car needs its at");
    if (!first) {
        const Node::List& at = node["at"].Items();
        if (at.size() != 3) throw ContentError("a car's at is [east, north, heading]");
        car.place = {Vec2(at[0].AsFloat(), at[1].AsFloat()), at[2].AsFloat()};
    }
    if (relay != node.Has("seconds"))
        throw ContentError(relay ? "a relay's car needs its seconds" : "only a relay's car has seconds");
    car.seconds = node["seconds"].AsInt(0);
    if (relay && (car.seconds < ShortestRelayLeg || car.seconds > LongestRelayLeg))
        throw ContentError(fmt::format("a relay's leg adds {} to {} s", ShortestRelayLeg, LongestRelayLeg));
    return car;
}

/// A passenger: a figure beside the bay on the pavement, facing the road, dressed as passenger `look` of the lesson.
Node RiderObject(const Spot& spot, int index, int look) {
    const float heading = spot.place.heading * static_cast<float>(DegToRad);
    const Vec2 right(std::cos(heading), -std::sin(heading));
    static const std::vector<Node> looks{Node::Map{{"skin", "people/materials/SkinLight"},
                                                   {"hair", "people/materials/HairFair"},
                                                   {"shirt", "people/materials/ShirtRed"},
                                                   {"trousers", "people/materials/TrousersGrey"}},
                                         Node::Map{{"skin", "people/materials/SkinWarm"},
                                                   {"hair", "people/materials/HairDark"},
                                                   {"shirt", "people/materials/ShirtBlue"},
                                                   {"trousers", "people/materials/TrousersNavy"}}};
    return Node::Map{{"name", fmt::format("Rider{}", index)},
                     {"from", "people/Person"},
                     {"with", looks[static_cast<size_t>(look) % looks.size()]},
                     {"position", Ground(spot.place.at + right * KerbOffset)},
                     {"rotation", Yaw(std::fmod(spot.place.heading + 270, 360.f))},
                     // One to pick up waits from the start; one set down appears once the car has stopped.
                     {"active", spot.rider == Rider::PickUp},
                     // The passenger's own steps to and from the car's door, with the figure's walk in place.
                     {"Animator", Node::Map{{"controller", "people/PassengerMoves"}, {"applyRootMotion", false}}},
                     {"KerbPassenger", Node::Map{{"animator", "."}}}};
}

/// `{car: name, rule: Template, at: [east, north, heading], way: [[east, north], ...], speed: metres a second}`
LeadVehicle ReadVehicle(const Node& node) {
    for (const auto& [key, value] : node.Members())
        if (key != "car" && key != "rule" && key != "at" && key != "way" && key != "speed")
            throw ContentError("a lesson's vehicle has no " + key);
    LeadVehicle vehicle{.car = node["car"].AsString(), .rule = node["rule"].AsString()};
    const Node::List& at = node["at"].Items();
    if (at.size() != 3) throw ContentError("a vehicle's at is [east, north, heading]");
    vehicle.start = {Vec2(at[0].AsFloat(), at[1].AsFloat()), at[2].AsFloat()};
    for (const Node& point : node["way"].Items()) {
        if (point.Items().size() != 2) throw ContentError("a vehicle's way is a list of [east, north]");
        vehicle.way.emplace_back(point.Items()[0].AsFloat(), point.Items()[1].AsFloat());
    }
    if (vehicle.way.empty()) throw ContentError("a vehicle needs a way to drive");
    vehicle.speed = node["speed"].AsFloat();
    if (vehicle.speed <= 0) throw ContentError("a vehicle drives at a speed above 0");
    return vehicle;
}

/// A line across the road just past the learner's start: driving off over it sets the vehicles going, which stand
/// till then, while the intro is read.
Node WakeObject(const Lesson& lesson) {
    const float heading = lesson.start.heading * static_cast<float>(DegToRad);
    const Vec2 ahead(std::sin(heading), std::cos(heading));
    Node::List calls;
    for (size_t i = 0; i < lesson.vehicles.size(); ++i)
        calls.push_back(Node::Map{
            {"target", fmt::format("../Vehicle{}", i + 1)}, {"call", "RouteDriver.SetEnabled"}, {"with", true}});
    return Node::Map{{"name", "VehiclesWake"},
                     {"position", Ground(lesson.start.at + ahead * WakeAhead, 1)},
                     {"rotation", Yaw(lesson.start.heading)},
                     {"BoxCollider", Node::Map{{"size", Node::List{10, 2, 2}}, {"trigger", true}}},
                     {"ObjectEnableTrigger", Node::Map{{"OnTriggerAction", std::move(calls)}}}};
}

/// The vehicle on its way, with its rule at the middle of its tail; and the way, as waypoints from its start.
Node::List VehicleObjects(const LeadVehicle& vehicle, int index, const Node& measures) {
    const Node& measured = measures[vehicle.car];
    if (!measured.IsMap()) throw ContentError("the course has no measures of the vehicle " + vehicle.car);
    const std::string name = fmt::format("Vehicle{}", index + 1), way = name + "Way";
    Node::List points, waypoints{Node::Map{{"name", "P0"}, {"position", Ground(vehicle.start.at)}}};
    for (size_t i = 0; i < vehicle.way.size(); ++i)
        waypoints.push_back(Node::Map{{"name", fmt::format("P{}", i + 1)}, {"position", Ground(vehicle.way[i])}});
    for (size_t i = 0; i < waypoints.size(); ++i) points.push_back(fmt::format("./P{}", i));
    return Node::List{
        Node::Map{{"name", name},
                  {"from", "traffic/TrafficCar"},
                  {"with", Node::Map{{"car", "CarsPrefab/" + vehicle.car},
                                     {"radius", measured["radius"]},
                                     {"mass", VehicleMass},
                                     {"length", measured["length"]}}},
                  {"position", Ground(vehicle.start.at, WheelLift)},
                  {"rotation", Yaw(vehicle.start.heading)},
                  {"PathFollower", Node::Map{{"topSpeed", vehicle.speed}}},
                  {"RouteDriver", Node::Map{{"route", "../" + way}, {"speed", vehicle.speed}, {"enabled", false}}},
                  {"children",
                   Node::List{Node::Map{{"name", "Rule " + vehicle.rule},
                                        {"from", "rules/" + vehicle.rule},
                                        {"position", Node::List{0, KeepBackHeight, -measured["tail"].AsFloat()}}}}}},
        Node::Map{{"name", way},
                  {"WaypointContainer", Node::Map{{"waypoints", std::move(points)}}},
                  {"children", std::move(waypoints)}}};
}

Node CarObject(const StandingCar& car, int index) {
    return Node::Map{{"name", fmt::format("Car{}", index + 1)},
                     {"from", "CarsPrefab/" + car.car},
                     {"position", Ground(car.place.at, WheelLift)},
                     {"rotation", Yaw(car.place.heading)}};
}

}  // namespace

void ReadCast(const Node& node, Lesson& lesson) {
    if (node.Has("cars") && node.Has("relay")) throw ContentError("a lesson has several cars or a relay, not both");
    lesson.relay = node.Has("relay");
    const Node::List& cars = node[lesson.relay ? "relay" : "cars"].Items();
    for (size_t i = 0; i < cars.size(); ++i) lesson.cars.push_back(ReadCar(cars[i], i == 0, lesson.relay));
    if (!lesson.cars.empty()) {
        lesson.cars.front().place = lesson.start;
        if (lesson.cars.size() < 2) throw ContentError("a lesson of several cars needs two at least");
        if (!lesson.car.empty()) throw ContentError("a lesson of several cars lends no car of its own");
        // Each spot done hands the wheel to the next car, so there is a car for every spot.
        if (lesson.cars.size() != lesson.Spots().size())
            throw ContentError(fmt::format("{} cars for {} spots", lesson.cars.size(), lesson.Spots().size()));
    }
    for (const Node& vehicle : node["vehicles"].Items()) {
        lesson.vehicles.push_back(
            Within(fmt::format("vehicle {}", lesson.vehicles.size() + 1), [&] { return ReadVehicle(vehicle); }));
        const LeadVehicle& read = lesson.vehicles.back();
        lesson.rules.push_back({read.rule, read.start, Node(), static_cast<int>(lesson.vehicles.size()) - 1});
    }
    for (const Node& at : node["blueprints"].Items()) {
        if (at.Items().size() != 2) throw ContentError("a blueprint is [east, north]");
        lesson.blueprints.emplace_back(at.Items()[0].AsFloat(), at.Items()[1].AsFloat());
    }
}

Vec2 LegStart(const Lesson& lesson, size_t spot, Vec2 previous) {
    return spot < lesson.cars.size() ? lesson.cars[spot].place.at : previous;
}

Node RiderCalls(const Spot& spot, int index) {
    if (spot.rider == Rider::None) return Node();
    // Picked up, the passenger walks to the car and gets in; set down, they get out and walk to the kerb.
    return Node::List{
        Node::Map{{"target", fmt::format("/Cast/Rider{}", index)},
                  {"call", spot.rider == Rider::DropOff ? "KerbPassenger.Alight" : "KerbPassenger.Board"}}};
}

Node CastScene(const Lesson& lesson, Node::Map& hub, const Node& measures) {
    Node::List cast;
    for (size_t i = 0; i < lesson.vehicles.size(); ++i)
        for (Node& object : VehicleObjects(lesson.vehicles[i], static_cast<int>(i), measures))
            cast.push_back(std::move(object));
    if (!lesson.vehicles.empty()) cast.push_back(WakeObject(lesson));
    if (!lesson.cars.empty()) {
        Node::List cars;
        for (size_t i = 0; i < lesson.cars.size(); ++i) {
            cast.push_back(CarObject(lesson.cars[i], static_cast<int>(i)));
            cars.push_back(fmt::format("../Car{}", i + 1));
        }
        // The cars stand in the scene, so the hub spawns none of its own.
        hub.push_back({"multiParkingLevel", true});
        if (lesson.relay) {
            Node::List seconds;
            for (const StandingCar& car : lesson.cars) seconds.push_back(car.seconds);
            cast.push_back(
                Node::Map{{"name", "RelayView"}, {"position", Ground(lesson.start.at)}, {"Tag", Node::Map{}}});
            cast.push_back(Node::Map{
                {"name", "Relay"},
                {"TimeTrail",
                 Node::Map{{"cars", std::move(cars)}, {"timers", std::move(seconds)}, {"tag", "../RelayView"}}}});
            hub.push_back({"isTimetrial", true});
            hub.push_back({"tt", "/Cast/Relay"});
        } else {
            // The switch drives the entry after the one it counted last, from 1: the first car heads the list twice.
            cars.insert(cars.begin(), cars.front());
            cast.push_back(Node::Map{{"name", "Switch"}, {"SwitchCar", Node::Map{{"cars", std::move(cars)}}}});
        }
    }
    for (size_t i = 0; i < lesson.blueprints.size(); ++i)
        cast.push_back(Node::Map{{"name", fmt::format("Blueprint{}", i + 1)},
                                 {"from", "freedrive/Blueprint"},
                                 {"position", Ground(lesson.blueprints[i], BlueprintHeight)}});
    // The one set down is the one picked up last, in the same clothes; one set down with none picked up came along.
    int riders = 0, passengers = 0;
    bool aboard = false;
    for (const Spot& spot : lesson.Spots()) {
        if (spot.rider == Rider::None) continue;
        if (spot.rider == Rider::PickUp || !aboard) ++passengers;
        aboard = spot.rider == Rider::PickUp;
        cast.push_back(RiderObject(spot, ++riders, passengers));
    }
    return Node::Map{{"name", "Cast"}, {"children", std::move(cast)}};
}

}  // namespace kerbside::lessons
