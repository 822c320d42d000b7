#pragma once

namespace kerbside {

class Engine;

/// Adds the web, alert and link devices and registers the video player.
void InstallPlatformServices(Engine& engine);

}  // namespace kerbside
