#include "game/framework/FrameworkTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/loop/CoreUpdateManager.h"

namespace kerbside {

void RegisterFrameworkTypes(TypeRegistry& types) { types.Add<CoreUpdateManager>(); }

}  // namespace kerbside
