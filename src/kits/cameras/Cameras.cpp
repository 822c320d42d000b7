/*
 * Adds the brain, both kinds of virtual camera and the target group to the engine's type registry
 * in one call.
 */
#include "kits/cameras/Cameras.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "kits/cameras/CameraBrain.h"
#include "kits/cameras/FreeLookCamera.h"
#include "kits/cameras/TargetGroup.h"

namespace kerbside {

void InstallCameras(Engine& engine) { engine.Types().Add<CameraBrain, VirtualCamera, FreeLookCamera, TargetGroup>(); }

}  // namespace kerbside
