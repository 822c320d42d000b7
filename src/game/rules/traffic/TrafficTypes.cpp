/*
 * Hands the type registry the component types of the traffic rules in four groups: lane cars with
 * their looks and parked cars, the town-wide traffic, waypoint cars with their holds, and
 * pedestrians.
 */
#include "game/rules/traffic/TrafficTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/rules/traffic/Pedestrians.h"
#include "game/rules/traffic/TrafficCars.h"
#include "game/rules/traffic/TrafficLooks.h"
#include "game/rules/traffic/TrafficScene.h"
#include "game/rules/traffic/WaypointCars.h"

namespace kerbside {

void RegisterTrafficTypes(TypeRegistry& types) {
    types.Add<TSSimpleCar, TSAIBehaviour, AiColorSwitch, ParkedCarsContainer, GenerateRandomCars>();
    types.Add<LoadITS, AssignTrafficToCamera, TownTraffic, FootpathWalks>();
    types.Add<WaypointCarHolds, AIBehaviour, SmartAICarFollowSigns, AIController>();
    types.Add<SmartPedestrianController, SmartPedestrian, MoveForward, pedestrianNew>();
}

}  // namespace kerbside
