/*
 * Adds the kit's component types to the given engine's type registry in one call and keeps no
 * state of its own.
 */
#include "kits/traffic/TrafficKit.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "kits/paths/PathFollower.h"
#include "kits/paths/PathPace.h"
#include "kits/paths/RouteDriver.h"
#include "kits/paths/Waypoints.h"
#include "kits/traffic/Traffic.h"

namespace kerbside {

void InstallTrafficKit(Engine& engine) {
    engine.Types().Add<PathFollower, Traffic, WaypointContainer, RouteDriver, PathPace>();
}

}  // namespace kerbside
