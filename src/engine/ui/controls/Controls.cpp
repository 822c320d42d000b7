#include "engine/ui/controls/Controls.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace kerbside {

void InstallControls(Engine& engine) { InstallInput(engine); }

}  // namespace kerbside
