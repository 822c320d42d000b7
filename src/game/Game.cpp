#include "game/Game.h"

#include "engine/host/Devices.h"
#include "engine/scene/Scenes.h"
#include "game/gamestructure/GameStructureTypes.h"
#include "game/state/StateTypes.h"
#include "kits/Kits.h"

namespace kerbside {

void InstallGame(Engine& engine) {
    InstallDevices(engine);
    InstallKits(engine);
    RegisterStateTypes(engine.Types());
    RegisterGameStructureTypes(engine.Types());
}

void StartGame() { Scenes::Load("Boot"); }

}  // namespace kerbside
