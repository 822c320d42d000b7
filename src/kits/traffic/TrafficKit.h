#pragma once

namespace kerbside {

class Engine;

/// Registers the lane traffic and path-following components.
void InstallTrafficKit(Engine& engine);

}  // namespace kerbside
