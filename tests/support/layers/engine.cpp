#include "engine/host/Devices.h"

namespace kerbside {

void InstallLayerUnderTest(Engine& engine) { InstallDevices(engine); }

}  // namespace kerbside
