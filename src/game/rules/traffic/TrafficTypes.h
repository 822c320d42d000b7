#pragma once

namespace kerbside {

class TypeRegistry;

/// Registers the traffic cars, waypoint cars, pedestrians and the town's traffic.
void RegisterTrafficTypes(TypeRegistry& types);

}  // namespace kerbside
