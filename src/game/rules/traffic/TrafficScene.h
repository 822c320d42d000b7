#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/rules/traffic/TrafficLanes.h"
#include "kits/paths/LaneNetwork.h"

namespace kerbside {

class Material;
class MeshRenderer;
class Traffic;

/// Loads the scene that holds the town's traffic ("ITS") on top of the level when it is created.
class LoadITS : public Component {
public:
    static void Describe(Type<LoadITS>& type);

    std::string ITSSceneName = "ITS";

private:
    void OnCreate() override;
};

/// Rides with the camera rig, so that what it carries (the traffic's focus) travels with the camera. In lessons 1 to
/// 3 it switches itself off.
class AssignTrafficToCamera : public Component {
public:
    static void Describe(Type<AssignTrafficToCamera>&) {}

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Puts the town's lanes under the Traffic on its object: reads the baked lanes of each map part that is loaded,
/// joined where two meet, and lays them anew when a part comes or goes; times each signalled junction, keeps the
/// traffic round its focus (round the main camera while the focus rides no camera rig, and nowhere while the focus is
/// switched off, so that the first lessons stay quiet), makes the player's car and the lesson's own vehicles obstacles
/// to it, and lights the
/// town's own signal lamps as the traffic's signals stand. Under a weak sun (night) its cars drive with their dipped
/// lamps and tail lamps lit.
class TownTraffic : public Component {
public:
    static void Describe(Type<TownTraffic>& type);

    /// Map parts whose lanes are driven while they are loaded.
    std::vector<std::string> districts{"Downtown", "Homes", "Industry", "Highway"};
    float lookSeconds = 1;  ///< how often it looks for map parts that came or went
    float greenSeconds = 12, yellowSeconds = 3, clearSeconds = 2;
    float nightBelow = 0.35f;  ///< sun intensity below which the cars' lamps are lit
    Asset<Material> redOn, redOff, amberOn, amberOff, greenOn, greenOff;

    const std::shared_ptr<LaneNetwork>& Network() const { return network; }
    /// Per lane of the network, its map part and name there: "Homes:SchoolRoad/0/1".
    const std::vector<std::string>& LaneIds() const { return laneIds; }

private:
    struct Lamp {
        int signal;
        Ref<MeshRenderer> red, amber, green;
        Signal shown;
    };

    void OnStart() override;
    void OnFrame() override;
    std::vector<std::shared_ptr<const DistrictLanes>> Loaded() const;
    void LayLanes(const std::vector<std::shared_ptr<const DistrictLanes>>& loaded);
    void MoveCars(const std::vector<std::string>& ids);
    void FindLamps(const std::vector<std::string>& names);
    void ShowSignal(Lamp& lamp, Signal state);
    void LightCars();
    void FindStanding();

    Ref<Traffic> traffic;
    Ref<Object> focus;
    std::shared_ptr<LaneNetwork> network;
    std::vector<std::shared_ptr<const DistrictLanes>> known;  ///< every map part that has lanes
    std::vector<std::shared_ptr<const DistrictLanes>> laid;   ///< those whose lanes the network holds
    std::vector<std::string> laneIds;
    float sinceLook = 0;  ///< seconds
    std::vector<Lamp> lamps;
    bool night = false;
    std::vector<Ref<Object>> lit;  ///< cars whose lamps are on
    /// The lesson's own vehicles on the road, which the cars keep their distance from as from the player's car: its
    /// waypoint cars and whatever it tags "TrafficObstacle" (a lorry at work at the kerb).
    std::vector<Ref<Object>> standing;
};

/// Makes walks for pedestrians on the town's pavements: `count` waypoint sets as children of its object, each a
/// `WaypointContainer` with its points along the footpaths, out and back, never over a road. A
/// SmartPedestrianController on the same object then puts a pedestrian on each.
class FootpathWalks : public Component {
public:
    static void Describe(Type<FootpathWalks>& type);

    std::string footpaths = "city/Downtown/Footpaths";
    int count = 24;
    int steps = 8;      ///< footpath points in each direction of a walk
    Ref<Object> near;   ///< walks start within `reach` metres of it, or of the player's car when unset
    float reach = 120;  ///< metres
    int seed = 3;

private:
    void OnCreate() override;
};

}  // namespace kerbside
