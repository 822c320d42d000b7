/*
 * Gives the engine under test its devices first, then the kits.
 */
#include "kits/Kits.h"
#include "engine/host/Devices.h"
#include "support/Drivers.h"

namespace kerbside {

void InstallLayerUnderTest(Engine& engine) {
    InstallDevices(engine);
    InstallKits(engine);
}

}  // namespace kerbside
