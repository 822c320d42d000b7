/*
 * Sets up the engine under test through the whole game's installer.
 */
#include "game/Game.h"
#include "support/Drivers.h"

namespace kerbside {

void InstallLayerUnderTest(Engine& engine) { InstallGame(engine); }

}  // namespace kerbside
