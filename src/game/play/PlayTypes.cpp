#include "game/play/PlayTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/UIManager.h"

namespace kerbside {

void RegisterPlayTypes(TypeRegistry& types) { types.Add<GamePlayManager, UIManager, MainParker>(); }

}  // namespace kerbside
