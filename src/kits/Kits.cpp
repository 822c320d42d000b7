#include "kits/Kits.h"

#include "kits/cameras/Cameras.h"

namespace kerbside {

void InstallKits(Engine& engine) { InstallCameras(engine); }

}  // namespace kerbside
