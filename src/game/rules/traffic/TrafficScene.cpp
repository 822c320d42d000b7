#include "game/rules/traffic/TrafficScene.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/city/CityRoutes.h"
#include "game/city/LaneGraph.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/GamePlayManager.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/RouteDriver.h"
#include "kits/paths/Waypoints.h"
#include "kits/traffic/Traffic.h"

namespace kerbside {
namespace {

constexpr int LastQuietLevel = 3;  ///< lessons up to this one run without the camera follower
constexpr int WalkTries = 20;      ///< random starts tried for each walk

}  // namespace

void LoadITS::Describe(Type<LoadITS>& type) { type.Field("ITSSceneName", &LoadITS::ITSSceneName); }

void LoadITS::OnCreate() { Scenes::Load(ITSSceneName, LoadMode::Additive); }

void AssignTrafficToCamera::OnCreate() {
    if (!GameManager::IsActive()) return;
    const Level* selected = GameManager::Instance->Levels().Selected();
    if (selected && selected->Number <= LastQuietLevel) Owner().SetActive(false);
}

void AssignTrafficToCamera::OnStart() {
    if (!CarCameras::instance) return;
    Owner().SetParent(&CarCameras::instance->Owner());
    Owner().SetLocalPosition(Vec3(0));
}

void TownTraffic::Describe(Type<TownTraffic>& type) {
    type.Field("districts", &TownTraffic::districts)
        .Field("lookSeconds", &TownTraffic::lookSeconds)
        .Field("greenSeconds", &TownTraffic::greenSeconds)
        .Field("yellowSeconds", &TownTraffic::yellowSeconds)
        .Field("clearSeconds", &TownTraffic::clearSeconds)
        .Field("redOn", &TownTraffic::redOn)
        .Field("redOff", &TownTraffic::redOff)
        .Field("amberOn", &TownTraffic::amberOn)
        .Field("amberOff", &TownTraffic::amberOff)
        .Field("greenOn", &TownTraffic::greenOn)
        .Field("greenOff", &TownTraffic::greenOff)
        .Field("nightBelow", &TownTraffic::nightBelow);
}

void TownTraffic::OnStart() {
    traffic = Owner().Get<Traffic>();
    if (!traffic) return;
    for (const std::string& district : districts)
        if (auto lanes = DistrictLanes::Load(district)) known.push_back(std::move(lanes));
    network = std::make_shared<LaneNetwork>();
    traffic->SetGraph(network);
    LayLanes(Loaded());
    focus = traffic->focus;
    for (const Ref<Light>& light : Object::FindAllOfType<Light>())
        if (light->Kind() == LightKind::Sun) night = light->Intensity() < nightBelow;
}

/// The map parts whose objects stand in the scenes now: each is known by the marker at one of its seams.
std::vector<std::shared_ptr<const DistrictLanes>> TownTraffic::Loaded() const {
    std::vector<std::shared_ptr<const DistrictLanes>> loaded;
    for (const auto& district : known)
        if (std::ranges::any_of(district->seams, [](const DistrictLanes::Seam& seam) {
                return static_cast<bool>(Object::Find(seam.marker));
            }))
            loaded.push_back(district);
    return loaded;
}

/// Lays the lanes of the loaded parts into the one network that cars, lamps and judges share, keeping each car on its
/// lane where that lane is still driven.
void TownTraffic::LayLanes(const std::vector<std::shared_ptr<const DistrictLanes>>& loaded) {
    laid = loaded;
    TrafficLanes made = MakeTrafficLanes(loaded);
    *network = std::move(*made.network);
    traffic->ClearJunctions();
    for (auto& phases : made.junctionPhases) {
        TrafficLights& lights = traffic->AddJunction(std::move(phases));
        lights.greenSeconds = greenSeconds, lights.yellowSeconds = yellowSeconds, lights.clearSeconds = clearSeconds;
    }
    MoveCars(made.laneIds);
    laneIds = std::move(made.laneIds);
    lamps.clear();
    FindLamps(made.signalNames);
}

/// A car on a lane that is no longer driven (its part went away) goes with it.
void TownTraffic::MoveCars(const std::vector<std::string>& ids) {
    for (const Ref<PathFollower>& car : traffic->Cars()) {
        if (!car || car->LaneIndex() < 0 || car->LaneIndex() >= static_cast<int>(laneIds.size())) continue;
        const auto found = std::ranges::find(ids, laneIds[static_cast<size_t>(car->LaneIndex())]);
        if (found == ids.end()) {
            car->Owner().Destroy();
            continue;
        }
        car->SetRoute(network, static_cast<int>(found - ids.begin()), car->Distance());
    }
}

/// Each car that joins the traffic at night gets its dipped lamps on; its tail lamps are lit by the brake lamps'
/// glow, which its driver leaves on while it brakes.
void TownTraffic::LightCars() {
    std::erase_if(lit, [](const Ref<Object>& car) { return !car; });
    for (const Ref<PathFollower>& car : traffic->Cars()) {
        Object& owner = car->Owner();
        if (std::ranges::find(lit, Ref<Object>(&owner)) != lit.end()) continue;
        lit.push_back(&owner);
        if (const Ref<Object> beam = owner.FindChild("Lamps/DippedBeam")) beam->SetActive(true);
    }
}

void TownTraffic::FindStanding() {
    standing = Object::FindAllWithTag("TrafficObstacle");
    for (const Ref<RouteDriver>& driver : Object::FindAllOfType<RouteDriver>())
        if (driver->Owner().HasTag("ai")) standing.emplace_back(&driver->Owner());
}

void TownTraffic::FindLamps(const std::vector<std::string>& names) {
    for (size_t signal = 0; signal < names.size(); ++signal) {
        const Ref<Object> post = Object::Find("Signal " + names[signal]);
        if (!post) continue;
        const auto lamp = [&](std::string_view name) {
            const Ref<Object> found = post->FindChild(name);
            return found ? found->Get<MeshRenderer>() : nullptr;
        };
        lamps.push_back({static_cast<int>(signal), lamp("Red"), lamp("Amber"), lamp("Green"), Signal::Green});
        ShowSignal(lamps.back(), network->SignalState(static_cast<int>(signal)));
    }
}

void TownTraffic::ShowSignal(Lamp& lamp, Signal state) {
    if (lamp.shown == state) return;
    lamp.shown = state;
    const auto set = [](const Ref<MeshRenderer>& renderer, const Asset<Material>& material) {
        if (renderer && material) renderer->SetSharedMaterial("Lamp", material);
    };
    set(lamp.red, state == Signal::Red ? redOn : redOff);
    set(lamp.amber, state == Signal::Yellow ? amberOn : amberOff);
    set(lamp.green, state == Signal::Green ? greenOn : greenOff);
}

void TownTraffic::OnFrame() {
    if (!traffic || !network) return;
    if ((sinceLook += Time::RealDelta()) >= lookSeconds) {
        sinceLook = 0;
        if (auto loaded = Loaded(); loaded != laid) LayLanes(loaded);
        FindStanding();
    }
    // In the first lessons the focus stays behind, switched off, and the town stays quiet. A focus that rides no camera
    // rig (there is none) leaves the traffic to keep round the main camera itself.
    if (!focus || !focus->IsActive()) {
        traffic->focus = nullptr;
    } else if (!focus->Parent()) {
        const Ref<Object> camera = Object::FindWithTag("MainCamera");
        traffic->focus = camera ? camera : focus;
    } else {
        traffic->focus = focus;
    }
    traffic->obstacles.clear();
    if (const Ref<GamePlayManager> hub = GamePlayManager::gameManager; hub && hub->myCar)
        traffic->obstacles.push_back(&hub->myCar->Owner());
    for (const Ref<Object>& vehicle : standing)
        if (vehicle) traffic->obstacles.push_back(vehicle);
    for (Lamp& lamp : lamps) ShowSignal(lamp, network->SignalState(lamp.signal));
    if (night) LightCars();
}

void FootpathWalks::Describe(Type<FootpathWalks>& type) {
    type.Field("footpaths", &FootpathWalks::footpaths)
        .Field("count", &FootpathWalks::count)
        .Field("steps", &FootpathWalks::steps)
        .Field("near", &FootpathWalks::near)
        .Field("reach", &FootpathWalks::reach)
        .Field("seed", &FootpathWalks::seed);
}

/// Each walk runs from a random point along the pavement links, not turning back, and then returns the same way, so
/// that its loop never crosses a road.
void FootpathWalks::OnCreate() {
    const std::shared_ptr<const FootpathGraph> graph = FootpathGraph::Load(footpaths);
    if (!graph || graph->Points().empty()) return;
    RandomSource dice(static_cast<uint64_t>(seed));
    const std::vector<Vec3>& points = graph->Points();
    // Without a mark, walks gather round the player's car, where they are seen.
    const Ref<GamePlayManager> hub = GamePlayManager::gameManager;
    const Ref<Object> around = near ? near : hub && hub->myCar ? Ref<Object>(&hub->myCar->Owner()) : nullptr;
    const Vec3 centre = around ? around->Position() : Vec3(0);
    for (int walk = 0; walk < count; ++walk) {
        std::vector<int> route;
        for (int attempt = 0; attempt < WalkTries && route.empty(); ++attempt) {
            const int start = dice.Range(0, static_cast<int>(points.size()));
            if (around && Distance(Flat(points[start]), Flat(centre)) > reach) continue;
            route.push_back(start);
        }
        if (route.empty()) continue;
        for (int step = 0; step < steps; ++step) {
            std::vector<int> onward;
            for (const FootpathGraph::Link& link : graph->LinksFrom(route.back()))
                if (!link.crossing && (route.size() < 2 || link.to != route[route.size() - 2]))
                    onward.push_back(link.to);
            if (onward.empty()) break;
            route.push_back(onward[static_cast<size_t>(dice.Range(0, static_cast<int>(onward.size())))]);
        }
        if (route.size() < 2) continue;
        for (size_t back = route.size() - 1; back-- > 1;) route.push_back(route[back]);
        Object& set = Object::Create(fmt::format("Walk {}", walk), &Owner());
        Object& holder = Object::Create("Waypoints", &set);
        WaypointContainer& container = holder.Add<WaypointContainer>();
        for (size_t i = 0; i < route.size(); ++i) {
            Object& mark = Object::Create(fmt::format("{}", i), &holder);
            mark.SetPosition(points[static_cast<size_t>(route[i])]);
            container.waypoints.push_back(&mark);
        }
    }
}

}  // namespace kerbside
