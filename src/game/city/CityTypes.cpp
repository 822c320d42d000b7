/*
 * Adds the town's collider, mood and wet-surface components to the caller's registry in one call,
 * keeping no state.
 */
#include "game/city/CityTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/city/BakedCollider.h"
#include "game/city/MoodSwitch.h"
#include "game/city/WetRoads.h"

namespace kerbside {

void RegisterCityTypes(TypeRegistry& types) { types.Add<BakedCollider, MoodSwitch, WetRoads>(); }

}  // namespace kerbside
