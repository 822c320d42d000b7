#include "game/Game.h"

namespace kerbside {

void InstallLayerUnderTest(Engine& engine) { InstallGame(engine); }

}  // namespace kerbside
