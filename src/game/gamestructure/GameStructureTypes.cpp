#include "game/gamestructure/GameStructureTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {

void RegisterGameStructureTypes(TypeRegistry& types) { types.Add<GameManager>(); }

}  // namespace kerbside
