#include "game/state/StateTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/state/DateMaster.h"

namespace kerbside {

void RegisterStateTypes(TypeRegistry& types) { types.Add<DateMaster>(); }

}  // namespace kerbside
