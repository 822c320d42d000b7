#include "kits/Kits.h"

#include "kits/ui/KitUi.h"

namespace kerbside {

void InstallKits(Engine& engine) { InstallUiKit(engine); }

}  // namespace kerbside
