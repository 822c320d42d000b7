/*
 * Hands one engine to each kit's installer in turn and adds the sound component straight to the
 * engine's type registry.
 */
#include "kits/Kits.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "kits/cameras/Cameras.h"
#include "kits/sound/EngineSound.h"
#include "kits/traffic/TrafficKit.h"
#include "kits/ui/KitUi.h"

namespace kerbside {

void InstallKits(Engine& engine) {
    InstallCameras(engine);
    engine.Types().Add<EngineSound>();
    InstallUiKit(engine);
    InstallTrafficKit(engine);
}

}  // namespace kerbside
