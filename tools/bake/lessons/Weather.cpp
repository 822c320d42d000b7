// Where and when a lesson is driven: the map parts of its district and weather, and the headlights of a night.
#include <fmt/format.h>

#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {
namespace {

/// Downtown, the land under the whole town and the day's light: every lesson loads it first.
constexpr std::string_view CommonPart = "Roadsign_City_Common";

const std::map<std::string, std::string> DistrictParts{
    {"downtown", ""}, {"homes", "City_Homes"}, {"industry", "City_Industry"}, {"highway", "City_Highway"}};
const std::map<std::string, std::string> WeatherParts{{"day", ""}, {"night", "City_Night"}, {"rain", "City_Rain"}};

const std::string& PartOf(const std::map<std::string, std::string>& parts, const std::string& name, const char* what) {
    const auto found = parts.find(name);
    if (found == parts.end()) throw ContentError(fmt::format("the town has no {} {}", what, name));
    return found->second;
}

}  // namespace

Node MapParts(const Lesson& lesson) {
    Node::List parts{std::string(CommonPart)};
    for (const std::string& part :
         {PartOf(DistrictParts, lesson.district, "district"), PartOf(WeatherParts, lesson.weather, "weather")})
        if (!part.empty()) parts.push_back(part);
    return parts;
}

void AddWeather(Node& scene, const Lesson& lesson, bool nightTutorial) {
    if (lesson.weather != "night") return;
    Node::Map start;
    if (nightTutorial) {
        scene.Add(Node::Map{{"name", "NightTutorial"}, {"from", "play/level/NightTutorial"}});
        start.push_back({"tutorial", "/NightTutorial"});
    }
    scene.Add(Node::Map{{"name", "NightStart"}, {"NightStart", std::move(start)}});
}

}  // namespace kerbside::lessons
