#include "game/state/StateTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/state/DateMaster.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void RegisterStateTypes(TypeRegistry& types) { types.Add<DateMaster, ScoreManager, VeskGameConstants>(); }

}  // namespace kerbside
