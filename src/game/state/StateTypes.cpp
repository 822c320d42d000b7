/*
 * Adds four classes to the caller's type registry in a single call, which is what their headers
 * are included for.
 */
#include "game/state/StateTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/state/DateMaster.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/state/WorldClockDateMaster.h"

namespace kerbside {

void RegisterStateTypes(TypeRegistry& types) { types.Add<DateMaster, DateMaster_, ScoreManager, VeskGameConstants>(); }

}  // namespace kerbside
