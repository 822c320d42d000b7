/*
 * Gives the engine under test its devices, without kits or game.
 */
#include "engine/host/Devices.h"
#include "support/Drivers.h"

namespace kerbside {

void InstallLayerUnderTest(Engine& engine) { InstallDevices(engine); }

}  // namespace kerbside
