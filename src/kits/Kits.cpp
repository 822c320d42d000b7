#include "kits/Kits.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "kits/sound/EngineSound.h"

namespace kerbside {

void InstallKits(Engine& engine) { engine.Types().Add<EngineSound>(); }

}  // namespace kerbside
