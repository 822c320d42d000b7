#pragma once

#include "engine/scene/Engine.h"

namespace kerbside {

/// Adds every device and registers its components. Throws StartupError when the game cannot run here.
void InstallDevices(Engine& engine);

/// The baked assets, which stand beside the running program.
std::filesystem::path ShippedAssets();

}  // namespace kerbside
