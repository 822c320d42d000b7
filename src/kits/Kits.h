#pragma once

namespace kerbside {

class Engine;

/// Registers the components of every kit.
void InstallKits(Engine& engine);

}  // namespace kerbside
