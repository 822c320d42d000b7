#pragma once

namespace kerbside {

/// Under the leak checker, keeps the graphics libraries loaded for the whole run. SDL unloads them when its video
/// closes, and what they hold for the life of the process would then read as leaked.
bool KeepGraphicsDriversLoaded();

/// Every test program runs this before its first test.
inline const bool graphicsDriversKept = KeepGraphicsDriversLoaded();

}  // namespace kerbside
