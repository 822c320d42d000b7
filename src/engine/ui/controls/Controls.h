#pragma once

namespace kerbside {

class Engine;

/// Adds the input device and the pointer events that reach the UI, and registers the widgets.
void InstallControls(Engine& engine);

}  // namespace kerbside
