#pragma once

namespace kerbside {

class Engine;

/// Registers the segmented control, the colour picker and the snap and magnify scrollers.
void InstallUiKit(Engine& engine);

}  // namespace kerbside
