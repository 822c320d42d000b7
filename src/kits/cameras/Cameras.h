#pragma once

namespace kerbside {

class Engine;

/// Registers the virtual cameras, the free-look rig, target groups and the camera brain.
void InstallCameras(Engine& engine);

}  // namespace kerbside
